import { esc } from '../html.js';
import { field, input, modalHead, options } from '../markup.js';
import { state, tr, bx } from '../state.js';
import { newId } from '../ids.js';
import { closeModal, commit, modal, onSubmit } from '../shell.js';
import { PRODUCT_CATEGORIES, categoryKey, newProduct, productFromFields, putProduct } from './product-records.js';
import { pictureFromFile } from './picture.js';

// The dialog's fields: the product's member and the input that holds it.
const FORM_FIELDS = [
  ['nameBn', 'pbn'], ['nameEn', 'pen'], ['category', 'pcat'], ['company', 'pcompany'],
  ['code', 'pcode'], ['unit', 'punit'], ['size', 'psize'], ['color', 'pcolor'],
  ['qty', 'pqty'], ['buy', 'pbuy'], ['sell', 'psell'], ['note', 'pnote'],
];

// A category's label; one of the shop's own shows as it is stored.
export function categoryLabel(category) {
  return categoryKey(category) ? tr(category) : esc(category);
}

function productForm(p) {
  const categories = categoryKey(p.category) ? PRODUCT_CATEGORIES : [...PRODUCT_CATEGORIES, p.category];
  const fields = [
    field('বাংলা নাম', input('pbn', 'text', p.nameBn, 'required')),
    field('English Name', input('pen', 'text', p.nameEn, 'required')),
    field(tr('category'), `<select id="pcat">${options(categories, categoryLabel, p.category)}</select>`),
    field(tr('company'), input('pcompany', 'text', p.company)),
    field(tr('code'), input('pcode', 'text', p.code)),
    field(tr('unit'), input('punit', 'text', p.unit)),
    field(tr('size'), input('psize', 'text', p.size)),
    field(tr('color'), input('pcolor', 'text', p.color)),
    field(tr('qty'), input('pqty', 'number', p.qty)),
    field(tr('buy'), input('pbuy', 'number', p.buy)),
    field(tr('price'), input('psell', 'number', p.sell)),
    field(tr('note'), input('pnote', 'text', p.note)),
    field(tr('image'), `${input('pimg', 'file', null, 'accept="image/*"')}<img id="imgprev" class="previewimg" src="${esc(p.image)}" alt="">`),
  ];
  return `<form id="productForm"><div class="formgrid">${fields.join('')}</div>
<div class="toolbar" style="margin-top:14px"><button type="submit" class="primary">${tr('save')}</button><button type="button" class="ghost close2">${tr('cancel')}</button></div></form>`;
}

// Opens the dialog that adds a product (given nothing) or edits the given
// one. The product itself is not touched until the form is saved.
export function productModal(product) {
  const p = product ?? newProduct(newId('P', state.db.products));
  const box = modal(modalHead(p.nameBn ? tr('edit') : tr('addProduct')) + productForm(p));
  const form = box.querySelector('#productForm');
  const chooser = form.querySelector('#pimg');
  const preview = form.querySelector('#imgprev');
  let picture = p.image;
  let choosing = Promise.resolve();

  form.querySelector('.close2').addEventListener('click', closeModal);
  chooser.addEventListener('change', () => {
    const file = chooser.files[0];
    if (!file) return;
    choosing = choosing.then(() => pictureFromFile(file)).then((url) => {
      picture = url;
      preview.src = url;
    }, () => {
      chooser.value = '';
      alert(bx('এই ফাইলটি ছবি হিসেবে খোলা যায়নি। পণ্যের আগের ছবিই থাকল।',
        'This file could not be opened as a picture. The product keeps its picture.'));
    });
  });
  onSubmit(form, async () => {
    await choosing;
    const fields = Object.fromEntries(FORM_FIELDS.map(([key, id]) => [key, form.querySelector(`#${id}`).value]));
    const saved = productFromFields(p, fields, picture);
    await commit((db) => putProduct(db, saved));
  });
}
