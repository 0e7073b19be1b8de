import { bx } from '../state.js';
import { latestRows } from './ledger-records.js';

// How many of the latest rows a long list draws at first: drawing thousands
// of table rows at once keeps the page from opening promptly.
export const FOLD_ROWS = 100;

function foldBar(total, shown, hidden) {
  const step = Math.min(FOLD_ROWS, hidden);
  return `<div class="toolbar"><small>${bx(`মোট ${total}টির মধ্যে সর্বশেষ ${shown}টি দেখানো হচ্ছে`, `Showing the latest ${shown} of ${total}`)}</small>`
    + `<button type="button" class="ghost" data-unfold="${shown + step}">${bx(`আগের ${step}টি দেখুন`, `Show ${step} earlier`)}</button>`
    + `<button type="button" class="ghost" data-unfold="${total}">${bx('সব দেখুন', 'Show all')}</button></div>`;
}

// A table over the latest `shown` records in document order; the older ones
// stay reachable through the bar above it.
export function foldedTable(records, shown, tableOf) {
  const { rows, hidden } = latestRows(records, shown);
  return (hidden ? foldBar(records.length, rows.length, hidden) : '') + tableOf(rows);
}

// Wires the bar's buttons to draw the page again (`build`, then `bind`) with
// more rows shown.
export function bindFold(main, build, bind) {
  for (const button of main.querySelectorAll('[data-unfold]')) {
    button.addEventListener('click', () => {
      main.innerHTML = build(Number(button.dataset.unfold));
      bind(main);
    });
  }
}
