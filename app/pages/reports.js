import { pageHead } from '../markup.js';
import { bx, tr } from '../state.js';

export function reports() {
  return pageHead(tr('reports'), bx('বিক্রি, স্টক ও লাভের সারাংশ', 'Sales, stock and profit summary'));
}
