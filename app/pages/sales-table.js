import { esc } from '../html.js';
import { chip, table } from '../markup.js';
import { money, tr } from '../state.js';

// What is still owed on a sale; not a number when a field is missing.
export function saleDue(sale) {
  return sale.total - sale.paid;
}

export function saleRow(s) {
  const due = saleDue(s);
  return `<tr><td>${esc(s.id)}</td><td>${esc(s.date)}</td><td>${esc(s.customer)}</td><td>${esc(s.product)}</td><td>${esc(s.qty)}</td><td>${money(s.total)}</td><td>${money(s.paid)}</td><td>${chip(due > 0 ? 'low' : 'ok', money(due))}</td></tr>`;
}

export function salesTable(rows) {
  return table(['ID', tr('date'), tr('customer'), tr('name'), tr('qty'), tr('total'), tr('paid'), tr('due')],
    rows.map(saleRow).join(''));
}
