import { esc } from '../html.js';
import { chip, options, pageHead, panel, table } from '../markup.js';
import { state, tr, bx, money, productName } from '../state.js';
import { commit } from '../shell.js';
import { filterProducts } from './product-filter.js';
import { PRODUCT_CATEGORIES, removeProduct, stockKind } from './product-records.js';
import { categoryLabel, productModal } from './product-modal.js';

const GRID_CARDS = 6;
// A long table is drawn in steps so that a keystroke in the search field
// never waits for a thousand rows: at first more rows than a window shows,
// then as many again per task. A table replaced meanwhile stops its steps.
const ROWS_PER_STEP = 20;

function productCard(p) {
  return `<div class="product-card"><img src="${esc(p.image)}" alt=""><h4>${esc(productName(p))}</h4><p>${esc(p.size)} • ${esc(p.color)} • ${esc(p.qty)} ${esc(p.unit)}</p></div>`;
}

function productRow(p) {
  const id = esc(p.id);
  return `<tr><td><img class="product-thumb" src="${esc(p.image)}" alt=""></td>`
    + `<td><b>${esc(productName(p))}</b><br><small>${esc(p.note)}</small></td>`
    + `<td>${categoryLabel(p.category)}</td><td>${esc(p.company)}</td><td>${esc(p.code)}</td>`
    + `<td>${esc(p.size)}</td><td>${esc(p.color)}</td>`
    + `<td>${chip(stockKind(p.qty), `${esc(p.qty)} ${esc(p.unit)}`)}</td><td>${money(p.sell)}</td>`
    + `<td><button type="button" class="ghost editp" data-id="${id}">${tr('edit')}</button> `
    + `<button type="button" class="danger delp" data-id="${id}">${tr('delete')}</button></td></tr>`;
}

export function productTable(rows) {
  return table(['image', 'name', 'category', 'company', 'code', 'size', 'color', 'stock', 'price', 'action'].map(tr),
    rows.map(productRow).join(''));
}

function appendRowsLater(body, rows, start) {
  if (start >= rows.length) return;
  setTimeout(() => {
    if (!body.isConnected) return;
    body.insertAdjacentHTML('beforeend', rows.slice(start, start + ROWS_PER_STEP).map(productRow).join(''));
    appendRowsLater(body, rows, start + ROWS_PER_STEP);
  }, 0);
}

function drawTable(holder, rows) {
  holder.innerHTML = productTable(rows.slice(0, ROWS_PER_STEP));
  appendRowsLater(holder.querySelector('tbody'), rows, ROWS_PER_STEP);
}

export function products() {
  const list = state.db.products;
  const add = `<button type="button" id="addProduct" class="primary">＋ ${tr('addProduct')}</button>`;
  const tools = `<div class="toolbar"><input id="productSearch" type="search" class="search" placeholder="${tr('search')}">`
    + `<select id="catFilter" class="search" style="flex:0 0 200px">${options(['', ...PRODUCT_CATEGORIES], (c) => tr(c || 'all'), '')}</select></div>`;
  const grid = `<div class="product-grid">${list.slice(0, GRID_CARDS).map(productCard).join('')}</div>`;
  return pageHead(tr('products'), bx('ছবি, সাইজ, কালার/ফিনিশ ও স্টকসহ পণ্য তালিকা', 'Products with image, size, finish and stock'), add)
    + panel(`${tools}${grid}<div id="productTable">${productTable(list.slice(0, ROWS_PER_STEP))}</div>`);
}

function deleteProduct(id) {
  if (confirm('Delete product?')) commit((db) => removeProduct(db, id));
}

function editProduct(id) {
  const p = state.db.products.find((x) => x.id === id);
  if (p) productModal(p);
}

// Wires the page and draws the rest of the table. The table's buttons are
// handled where the table sits, so rows drawn later need no wiring.
export function bindProducts(main) {
  const search = main.querySelector('#productSearch');
  const category = main.querySelector('#catFilter');
  const holder = main.querySelector('#productTable');
  const redraw = () => drawTable(holder, filterProducts(state.db.products, search.value, category.value));
  main.querySelector('#addProduct').addEventListener('click', () => productModal());
  search.addEventListener('input', redraw);
  category.addEventListener('change', redraw);
  holder.addEventListener('click', (event) => {
    const button = event.target.closest('.editp, .delp');
    if (!button) return;
    if (button.classList.contains('editp')) editProduct(button.dataset.id);
    else deleteProduct(button.dataset.id);
  });
  appendRowsLater(holder.querySelector('tbody'), state.db.products, ROWS_PER_STEP);
}
