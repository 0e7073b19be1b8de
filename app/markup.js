import { esc } from './html.js';

// Builders of the markup that every page shares. Titles, labels and fixed
// texts go in as they are; callers escape values from the document.

export function pageHead(title, subtitle, buttons = '') {
  return `<div class="pagehead"><div><h2>${title}</h2><p>${subtitle}</p></div><div class="toolbar">${buttons}</div></div>`;
}

export function stat(labelText, value, caption = '') {
  return `<div class="stat"><div class="label">${labelText}</div><div class="value">${value}</div><div class="sub">${caption}</div></div>`;
}

export function panel(content, heading = '') {
  return `<div class="panel">${heading ? `<h3>${heading}</h3>` : ''}${content}</div>`;
}

export function table(headings, rows) {
  return `<div class="tablewrap"><table><thead><tr>${headings.map((h) => `<th>${h}</th>`).join('')}</tr></thead><tbody>${rows}</tbody></table></div>`;
}

export function chip(kind, content) {
  return `<span class="status ${kind}">${content}</span>`;
}

export function notice(content) {
  return `<div class="notice">${content}</div>`;
}

export function modalHead(title) {
  return `<div class="modalhead"><h3>${title}</h3><button type="button" class="close">×</button></div>`;
}

export function field(labelText, control) {
  return `<div class="field"><label>${labelText}</label>${control}</div>`;
}

// An input whose value and attributes come escaped; `attrs` names boolean
// attributes such as "required".
export function input(id, type, value = '', attrs = '') {
  const shown = value === undefined || value === null ? '' : ` value="${esc(value)}"`;
  return `<input id="${id}" type="${type}"${shown}${attrs ? ' ' + attrs : ''}>`;
}

export function options(values, labelOf, selected) {
  return values.map((v) => `<option value="${esc(v)}"${v === selected ? ' selected' : ''}>${labelOf(v)}</option>`).join('');
}
