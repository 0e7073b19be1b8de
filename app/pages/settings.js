import { pageHead, panel, notice, field, input } from '../markup.js';
import { state, bx, tr } from '../state.js';
import { commit } from '../shell.js';
import { esc } from '../html.js';

const SAVED = 'Saved';

export function settings() {
  const shop = state.db.settings;
  const config = window.KORVEL_CONFIG;
  const details = panel(
    `<div class="formgrid">${field(tr('shop'), input('setShop', 'text', shop.shop))}`
      + `${field(tr('phone'), input('setPhone', 'text', shop.phone))}`
      + `${field(tr('address'), input('setAddress', 'text', shop.address))}</div>`
      + `<button id="saveSettings" type="button" class="primary" style="margin-top:10px">${tr('save')}</button>`);
  const desktop = panel(
    notice('ইনস্টলার চালালে Desktop/Start Menu shortcut তৈরি হবে এবং অ্যাপ আলাদা উইন্ডোতে খুলবে।')
      + `<a class="primary" href="${esc(config.desktopDownload)}">⬇ ${tr('downloadDesktop')}</a>`
      + notice(`🔒 ${esc(config.dataPolicy)}`),
    'Windows Desktop');
  return pageHead(tr('settings'), bx('দোকানের তথ্য, ডেস্কটপ অ্যাপ ও ডেটা নীতি', 'Shop information, desktop app and data policy'))
    + `<div class="grid2">${details}${desktop}</div>`;
}

// Keeps the shop's details as typed; the page stays as it is.
async function saveSettings(main) {
  const value = (id) => main.querySelector(`#${id}`).value;
  const typed = { shop: value('setShop'), phone: value('setPhone'), address: value('setAddress') };
  if (await commit((db) => { db.settings = typed; }, { redraw: 'none' })) alert(SAVED);
}

export function bindSettings(main) {
  main.querySelector('#saveSettings').addEventListener('click', () => saveSettings(main));
}
