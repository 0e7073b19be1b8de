import { pageHead } from '../markup.js';
import { bx, tr } from '../state.js';

export function products() {
  return pageHead(tr('products'), bx('ছবি, সাইজ, কালার/ফিনিশ ও স্টকসহ পণ্য তালিকা', 'Products with image, size, finish and stock'));
}

export function bindProducts() {}
