// Drawing the dashboard and the reports page over a busy shop's year, side by
// side with a JSON round trip of the same document as the yardstick.
import { jsonRoundTrip, medianInPage, openBusyApp, report } from './support/page-bench.mjs';

const TARGET_MS = 100;

function showPage(id) {
  document.querySelector(`#nav .navbtn[data-page="${id}"]`).click();
}

const app = await openBusyApp();
try {
  const { page, doc } = app;
  console.log(`busy shop: ${doc.products.length} products, ${doc.sales.length} sales, ${doc.expenses.length} expenses`);
  const yardstick = await jsonRoundTrip(page);
  const rows = [['JSON round trip of the document', yardstick, undefined, yardstick]];
  for (const [name, id] of [['draw the dashboard', 'dashboard'], ['draw the reports page', 'reports'], ['draw the dues page', 'dues']]) {
    rows.push([name, await medianInPage(page, showPage, id), TARGET_MS, yardstick]);
  }
  report(rows);
} finally {
  await app.close();
}
