import { pageHead } from '../markup.js';
import { bx, tr } from '../state.js';

export function dues() {
  return pageHead(tr('dues'), bx('গ্রাহক বাকি ও সরবরাহকারী পাওনা', 'Customer dues and supplier payables'));
}
