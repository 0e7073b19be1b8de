import { esc } from '../html.js';
import { pageHead, panel, table } from '../markup.js';
import { money, tr } from '../state.js';
import { addButton } from './add-form.js';
import { FOLD_ROWS, foldedTable } from './row-fold.js';

const MONEY_COLUMNS = new Set(['total', 'amount']);

export function crudCell(record, key) {
  return MONEY_COLUMNS.has(key) ? money(record[key]) : esc(record[key]);
}

export function crudTable(records, columns) {
  const rows = records.map((r) => `<tr>${columns.map((key) => `<td>${crudCell(r, key)}</td>`).join('')}</tr>`);
  return table(columns.map((key) => tr(key)), rows.join(''));
}

// A list page over one collection: its head with the add button, then the
// latest `shown` records drawn by `tableOf`.
export function listPage(collection, title, subtitle, records, shown, tableOf) {
  return pageHead(title, subtitle, addButton(collection)) + panel(foldedTable(records, shown, tableOf));
}

export function simpleCrud(collection, title, subtitle, records, columns, shown = FOLD_ROWS) {
  return listPage(collection, title, subtitle, records, shown, (rows) => crudTable(rows, columns));
}
