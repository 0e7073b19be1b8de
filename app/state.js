import { label, pick } from './labels.js';
import { formatMoney } from './format.js';

// What the page holds while it lives: the business document, the language and
// the page shown.
export const state = { db: null, lang: 'bn', page: 'dashboard' };

export const tr = (key) => label(state.lang, key);
export const bx = (bn, en) => pick(state.lang, bn, en);
export const money = (value) => formatMoney(value, state.lang);
export const productName = (p) => (state.lang === 'bn' ? p.nameBn : p.nameEn);
