import { esc } from '../html.js';
import { chip, field, input, modalHead, pageHead, panel, table } from '../markup.js';
import { commit, modal, onSubmit } from '../shell.js';
import { bx, state, tr } from '../state.js';
import { saveButton } from './add-form.js';
import { addedCutting, cuttingChipKind } from './ledger-records.js';
import { FOLD_ROWS, bindFold, foldedTable } from './row-fold.js';

function cuttingRow(c) {
  return `<tr><td>${esc(c.id)}</td><td>${esc(c.date)}</td><td>${esc(c.customer)}</td><td>${esc(c.job)}</td>`
    + `<td>${esc(c.width)}"</td><td>${esc(c.height)}"</td><td>${esc(c.qty)}</td><td>${esc(c.waste)}%</td>`
    + `<td>${chip(cuttingChipKind(c.status), esc(c.status))}</td></tr>`;
}

export function cuttingTable(jobs) {
  return table(['ID', tr('date'), tr('customer'), 'কাজ', 'প্রস্থ', 'উচ্চতা', tr('qty'), 'ওয়েস্টেজ %', 'স্ট্যাটাস'],
    jobs.map(cuttingRow).join(''));
}

export function cutting(shown = FOLD_ROWS) {
  return pageHead(tr('cutting'), bx('দরজা, জানালা ও পার্টিশনের মাপ/কাটিং কাজ', 'Door, window and partition measurements/cutting jobs'),
    `<button type="button" id="addCutting" class="primary">＋ ${tr('add')}</button>`)
    + panel(foldedTable(state.db.cuttings, shown, cuttingTable));
}

const CUT_FIELDS = [
  ['গ্রাহক', 'cc', 'text', 'required'],
  ['কাজ', 'cj', 'text', 'required placeholder="স্লাইডিং জানালা"'],
  ['প্রস্থ (ইঞ্চি)', 'cw', 'number', 'required'],
  ['উচ্চতা (ইঞ্চি)', 'ch', 'number', 'required'],
  ['পরিমাণ', 'cq', 'number', 'required'],
];

function cutForm() {
  const fields = CUT_FIELDS.map(([text, id, type, attrs]) => field(text, input(id, type, null, attrs))).join('')
    + field('ওয়েস্টেজ %', input('cws', 'number', 5));
  return `<form id="cutForm"><div class="formgrid">${fields}</div>${saveButton('সেইভ')}</form>`;
}

// Opens the add dialog; a saved job redraws the navigation too, so its badge
// follows the count.
export function cuttingModal() {
  const form = modal(modalHead('নতুন কাটিং কাজ') + cutForm()).querySelector('#cutForm');
  onSubmit(form, () => {
    const typed = (id) => form.querySelector(`#${id}`).value;
    return commit((db) => {
      db.cuttings.push(addedCutting(db.cuttings, {
        customer: typed('cc'), job: typed('cj'), width: typed('cw'), height: typed('ch'), qty: typed('cq'), waste: typed('cws'),
      }));
    }, { redraw: 'all' });
  });
}

export function bindCutting(main) {
  main.querySelector('#addCutting').addEventListener('click', cuttingModal);
  bindFold(main, cutting, bindCutting);
}
