// A row of a summary panel: a name in bold and, at the row's right end, its
// figure. Callers escape values from the document.
export function summaryRow(name, figure) {
  return `<div class="alert"><b>${name}</b><span>${figure}</span></div>`;
}
