import { pageHead } from '../markup.js';
import { tr } from '../state.js';

export function dash() {
  return pageHead(tr('dashboard'), tr('welcome'));
}
