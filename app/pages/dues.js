import { esc } from '../html.js';
import { pageHead, panel } from '../markup.js';
import { bx, money, state, tr } from '../state.js';
import { owing } from './report-values.js';
import { summaryRow } from './summary-row.js';

function duePanel(records, heading) {
  return panel(owing(records).map((r) => summaryRow(esc(r.name), money(r.due))).join(''), heading);
}

export function dues() {
  const db = state.db;
  return pageHead(tr('dues'), bx('গ্রাহক বাকি ও সরবরাহকারী পাওনা', 'Customer dues and supplier payables'))
    + `<div class="grid2">${duePanel(db.customers, tr('customers'))}${duePanel(db.suppliers, tr('suppliers'))}</div>`;
}
