import { bx, state, tr } from '../state.js';
import { bindAddButtons } from './add-form.js';
import { partyPage } from './party-page.js';
import { FOLD_ROWS, bindFold } from './row-fold.js';
import { salesTable } from './sales-table.js';
import { listPage, simpleCrud } from './simple-crud.js';

// Each page takes how many of its latest rows to draw.
export const purchase = (shown) => simpleCrud('purchases', tr('purchase'),
  bx('সরবরাহকারী থেকে অ্যালুমিনিয়াম, গ্লাস ও ফিটিংস ক্রয়', 'Purchase aluminium, glass and fittings from suppliers'),
  state.db.purchases, ['date', 'supplier', 'product', 'qty', 'total'], shown);

export const sales = (shown = FOLD_ROWS) => listPage('sales', tr('sales'),
  bx('বিক্রি, পরিশোধ ও বাকি হিসাব', 'Sales, payment and due accounts'), state.db.sales, shown, salesTable);

export const customers = (shown) => partyPage('customers', tr('customers'),
  bx('গ্রাহকের যোগাযোগ ও বাকি', 'Customer contact and dues'), state.db.customers, shown);

export const suppliers = (shown) => partyPage('suppliers', tr('suppliers'),
  bx('সরবরাহকারীর যোগাযোগ ও পাওনা', 'Supplier contact and payable'), state.db.suppliers, shown);

export const expenses = (shown) => simpleCrud('expenses', tr('expenses'),
  bx('দোকান, পরিবহন, কাটিং ও অন্যান্য খরচ', 'Shop, transport, cutting and other expenses'),
  state.db.expenses, ['date', 'category', 'note', 'amount'], shown);

const LEDGER_PAGES = { purchase, sales, customers, suppliers, expenses };

export function bindLedger(main) {
  bindAddButtons(main);
  bindFold(main, LEDGER_PAGES[state.page], bindLedger);
}
