import { state, tr, bx } from './state.js';
import { saveDB } from './database.js';
import { LANGKEY, THEMEKEY, readSetting, writeSetting } from './storage.js';
import { formatClock } from './format.js';

const $ = (id) => document.getElementById(id);
let navs = [];

// The pages of the navigation, in display order: { id, glyph, build, bind }.
export function useNavs(list) {
  navs = list;
}

function currentNav() {
  return navs.find((n) => n.id === state.page) ?? navs[0];
}

export function renderNav() {
  $('nav').innerHTML = navs.map((n) => {
    const badge = n.id === 'cutting' ? `<span class="badge">${state.db.cuttings.length}</span>` : '';
    return `<button type="button" class="navbtn${n.id === state.page ? ' active' : ''}" data-page="${n.id}"><span class="ico">${n.glyph}</span><span>${tr(n.id)}</span>${badge}</button>`;
  }).join('');
  for (const button of $('nav').querySelectorAll('.navbtn')) {
    button.addEventListener('click', () => {
      state.page = button.dataset.page;
      renderNav();
      render();
      $('sidebar').classList.remove('show');
    });
  }
}

export function render() {
  $('main').innerHTML = currentNav().build();
  bindPage();
}

export function bindPage() {
  const bind = currentNav().bind;
  if (bind) bind($('main'));
}

export function modal(content) {
  const root = $('modalRoot');
  root.innerHTML = `<div class="modalback"><div class="modal">${content}</div></div>`;
  const close = root.querySelector('.close');
  if (close) close.addEventListener('click', closeModal);
  return root.querySelector('.modal');
}

export function closeModal() {
  $('modalRoot').innerHTML = '';
}

function saveFailureMessage(error) {
  const full = error && (error.name === 'QuotaExceededError'
    || /quota|space/i.test(String(error.message)));
  const why = full
    ? bx('ব্রাউজারের সংরক্ষণের জায়গা পূর্ণ।', "the browser's storage is full.")
    : bx(`ব্রাউজার তথ্য সংরক্ষণ করতে দেয়নি (${error && error.name || 'Error'})।`,
      `the browser refused to store the data (${error && error.name || 'Error'}).`);
  return bx('কিছুই সংরক্ষণ হয়নি: ', 'Nothing was saved: ') + why;
}

let queue = Promise.resolve();

// Applies a change to the document and saves it. The change receives the
// document and may return a replacement for it. Only a completed save closes
// the dialog and redraws ('page', 'all' with the navigation, or 'none'); a
// failed one puts the last saved document back, leaves any dialog as it is
// and tells the user. Resolves to whether the change was saved.
export function commit(change, { redraw = 'page' } = {}) {
  const run = async () => {
    const { doc, error } = await saveDB(state.db, change);
    state.db = doc;
    if (error) {
      alert(saveFailureMessage(error));
      return false;
    }
    closeModal();
    if (redraw === 'all') renderNav();
    if (redraw !== 'none') render();
    return true;
  };
  const result = queue.then(run);
  queue = result;
  return result;
}

// Wires a form's submit to an action, with the page staying put and a second
// submit ignored while the first is being saved.
export function onSubmit(form, action) {
  let busy = false;
  form.addEventListener('submit', async (event) => {
    event.preventDefault();
    if (busy) return;
    busy = true;
    try {
      await action(form);
    } finally {
      busy = false;
    }
  });
}

export function setLang(value) {
  state.lang = value;
  writeSetting(LANGKEY, value);
  for (const el of document.querySelectorAll('[data-lang]')) el.classList.toggle('active', el.dataset.lang === value);
  $('navTitle').textContent = tr('menu');
  const install = $('pwaInstallBtn');
  if (install) install.textContent = bx('＋ মোবাইল/PWA ইনস্টল', '＋ Install Mobile/PWA');
  $('windowTitle').textContent = bx('ভেলান অ্যালুমিনিয়াম — ড্যাশবোর্ড', 'Velan Aluminium — Dashboard');
  renderNav();
  render();
}

// The stored language; anything but English (nothing stored included) is Bengali.
export function storedLang() {
  return readSetting(LANGKEY) === 'en' ? 'en' : 'bn';
}

export function applyStoredTheme() {
  if (readSetting(THEMEKEY) === 'light') document.body.classList.add('light');
}

export function wireShell() {
  $('menuBtn').addEventListener('click', () => $('sidebar').classList.toggle('show'));
  $('themeBtn').addEventListener('click', () => {
    const light = document.body.classList.toggle('light');
    writeSetting(THEMEKEY, light ? 'light' : 'dark');
  });
  for (const button of document.querySelectorAll('.langbtn[data-lang]')) {
    button.addEventListener('click', () => setLang(button.dataset.lang));
  }
}

export function startClock() {
  setInterval(() => { $('clock').textContent = formatClock(new Date(), state.lang); }, 1000);
}
