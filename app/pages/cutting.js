import { pageHead } from '../markup.js';
import { bx, tr } from '../state.js';

export function cutting() {
  return pageHead(tr('cutting'), bx('দরজা, জানালা ও পার্টিশনের মাপ/কাটিং কাজ', 'Door, window and partition measurements/cutting jobs'));
}

export function bindCutting() {}
