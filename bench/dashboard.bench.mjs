// Drawing the dashboard and the reports page over a busy shop's year (the
// dues page for comparison), side by side with a JSON round trip of the same
// document as the yardstick.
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
  for (const [name, id, target] of [
    ['draw the dashboard', 'dashboard', TARGET_MS],
    ['draw the reports page', 'reports', TARGET_MS],
    ['draw the dues page (600 parties)', 'dues'],
  ]) {
    rows.push([name, await medianInPage(page, showPage, id), target, yardstick]);
  }
  report(rows);
} finally {
  await app.close();
}
