import { pageHead } from '../markup.js';
import { bx, tr } from '../state.js';

export function settings() {
  return pageHead(tr('settings'), bx('দোকানের তথ্য, ডেস্কটপ অ্যাপ ও ডেটা নীতি', 'Shop information, desktop app and data policy'));
}

export function bindSettings() {}
