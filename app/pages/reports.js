import { pageHead, panel, stat } from '../markup.js';
import { bx, money, state, tr } from '../state.js';
import { reportValues } from './report-values.js';
import { summaryRow } from './summary-row.js';

function categoryRow(c) {
  return summaryRow(tr(c.category), `${c.qty} ইউনিট • ${money(c.value)}`);
}

export function reports() {
  const v = reportValues(state.db);
  return pageHead(tr('reports'), bx('বিক্রি, স্টক ও লাভের সারাংশ', 'Sales, stock and profit summary'))
    + `<div class="cards">${[
      stat(tr('salesReport'), money(v.salesTotal)),
      stat(tr('paid'), money(v.paidTotal)),
      stat(tr('inventoryValue'), money(v.stockValue)),
      stat('স্টক ক্রয়মূল্য', money(v.stockCost)),
      stat(tr('profit'), money(v.profit)),
    ].join('')}</div>`
    + panel(v.categories.map(categoryRow).join(''), 'ক্যাটাগরি অনুযায়ী স্টক');
}
