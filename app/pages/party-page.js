import { esc } from '../html.js';
import { table } from '../markup.js';
import { money, tr } from '../state.js';
import { FOLD_ROWS } from './row-fold.js';
import { listPage } from './simple-crud.js';

// The fourth column: a customer's area when it has one, else the due (which
// suppliers, having no area, always show there).
function placeOrDue(party) {
  return party.area ? esc(party.area) : money(party.due);
}

export function partyTable(collection, records) {
  const customers = collection === 'customers';
  const headings = ['ID', tr(customers ? 'customer' : 'supplier'), tr('phone'), tr(customers ? 'area' : 'due'), tr('due')];
  const rows = records.map((p) => `<tr><td>${esc(p.id)}</td><td><b>${esc(p.name)}</b></td><td>${esc(p.phone)}</td><td>${placeOrDue(p)}</td><td>${money(p.due)}</td></tr>`);
  return table(headings, rows.join(''));
}

export function partyPage(collection, title, subtitle, records, shown = FOLD_ROWS) {
  return listPage(collection, title, subtitle, records, shown, (rows) => partyTable(collection, rows));
}
