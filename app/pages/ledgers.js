import { pageHead } from '../markup.js';
import { bx, tr } from '../state.js';

export const purchase = () => pageHead(tr('purchase'), bx('সরবরাহকারী থেকে অ্যালুমিনিয়াম, গ্লাস ও ফিটিংস ক্রয়', 'Purchase aluminium, glass and fittings from suppliers'));
export const sales = () => pageHead(tr('sales'), bx('বিক্রি, পরিশোধ ও বাকি হিসাব', 'Sales, payment and due accounts'));
export const customers = () => pageHead(tr('customers'), bx('গ্রাহকের যোগাযোগ ও বাকি', 'Customer contact and dues'));
export const suppliers = () => pageHead(tr('suppliers'), bx('সরবরাহকারীর যোগাযোগ ও পাওনা', 'Supplier contact and payable'));
export const expenses = () => pageHead(tr('expenses'), bx('দোকান, পরিবহন, কাটিং ও অন্যান্য খরচ', 'Shop, transport, cutting and other expenses'));

export function bindLedger() {}
