import { pageHead } from '../markup.js';
import { bx, tr } from '../state.js';

export function backup() {
  return pageHead(tr('backup'), bx('ব্যবসার তথ্য আপনার ডিভাইসেই সংরক্ষিত', 'Business data is stored on your device'));
}

export function bindBackup() {}
