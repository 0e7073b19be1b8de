// The products page with a busy shop's 1,000 products: one search keystroke
// (filter plus table redraw) and opening the page, each also as a multiple of
// a plain JSON round trip of the same document in the same run. The table
// draws its first rows at once and the rest in later steps; the time until
// the last row is drawn is shown beside, without a target.
import { openBusyApp, jsonRoundTrip, median, medianInPage, report } from './support/page-bench.mjs';

const RUNS = 5;
const app = await openBusyApp();
const { page } = app;

const openProducts = () => document.querySelector('#nav .navbtn[data-page="products"]').click();
const typeSearch = (text) => {
  const search = document.getElementById('productSearch');
  search.value = text;
  search.dispatchEvent(new Event('input'));
};

// Milliseconds from an action until the table holds `rows` rows, laid out.
function untilComplete(action, arg, rows) {
  return page.evaluate(async ([source, value, count]) => {
    const run = new Function('arg', `return (${source})(arg);`);
    const t0 = performance.now();
    run(value);
    while (document.querySelectorAll('#productTable tbody tr').length < count) await new Promise((r) => setTimeout(r, 0));
    void document.body.offsetHeight;
    return performance.now() - t0;
  }, [action.toString(), arg, rows]);
}

async function medianUntilComplete(action, arg, rows) {
  const times = [];
  for (let i = 0; i < RUNS; i += 1) {
    times.push(await untilComplete(action, arg, rows));
  }
  return median(times);
}

const rows = [];
rows.push(['opening the products page', await medianInPage(page, openProducts), 100]);
rows.push(['  … until all 1000 rows are drawn', await medianUntilComplete(openProducts, undefined, 1000)]);

// Keystrokes of a search being typed, the widest first: a space matches all
// 1,000 products, "gl" about a third, "glass 1" a few dozen.
for (const text of [' ', 'gl', 'glass 1', 'glass 17']) {
  rows.push([`one keystroke, ${JSON.stringify(text)}`, await medianInPage(page, typeSearch, text), 16]);
}
rows.push(['  … " " until all 1000 rows are drawn', await medianUntilComplete(typeSearch, ' ', 1000)]);

const yardstick = await jsonRoundTrip(page);
console.log(`JSON.parse + JSON.stringify of the document: ${yardstick.toFixed(1)} ms`);
report(rows.map((row) => [row[0], row[1], row[2], yardstick]));
await app.close();
