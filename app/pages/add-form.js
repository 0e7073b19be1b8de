import { field, input, modalHead } from '../markup.js';
import { commit, modal, onSubmit } from '../shell.js';
import { tr } from '../state.js';
import { ADD_FIELDS, addedRecord } from './ledger-records.js';

// The party forms label their name field like the party table's name column.
const NAME_LABELS = { customers: 'customer', suppliers: 'supplier' };

export function addButton(collection) {
  return `<button type="button" class="primary" data-addsimple="${collection}">＋ ${tr('add')}</button>`;
}

// A dialog form's submit button, set apart beneath its fields.
export function saveButton(text) {
  return `<button type="submit" class="primary" style="margin-top:12px">${text}</button>`;
}

function fieldLabel(collection, key) {
  return tr(key === 'name' ? NAME_LABELS[collection] : key);
}

export function simpleForm(collection) {
  const fields = ADD_FIELDS[collection]
    .map(([key, type]) => field(fieldLabel(collection, key), input(`f_${key}`, type, null, 'required')))
    .join('');
  return `<form id="simpleForm"><div class="formgrid">${fields}</div>${saveButton(tr('save'))}</form>`;
}

// Opens the add form of a collection; a saved record closes it and redraws
// the page.
export function simpleModal(collection) {
  const box = modal(modalHead(tr('add')) + simpleForm(collection));
  const form = box.querySelector('#simpleForm');
  onSubmit(form, () => {
    const valueOf = (key) => form.querySelector(`#f_${key}`).value;
    return commit((db) => {
      db[collection].push(addedRecord(collection, db[collection], valueOf));
    });
  });
}

export function bindAddButtons(main) {
  for (const button of main.querySelectorAll('[data-addsimple]')) {
    button.addEventListener('click', () => simpleModal(button.dataset.addsimple));
  }
}
