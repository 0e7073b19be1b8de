// Opening the long list pages of the busy shop and adding one sale, against
// the target of 100 ms each. The list pages draw their latest rows first; the
// sales page drawn whole is measured beside them, as is a JSON round trip of
// the document, so the ratios compare across machines.
import { openBusyApp, medianInPage, median, jsonRoundTrip, report } from './support/page-bench.mjs';
import { FOLD_ROWS } from '../app/pages/row-fold.js';

const TARGET = 100;

const openPage = (id) => document.querySelector(`#nav .navbtn[data-page="${id}"]`).click();
const showAll = () => [...document.querySelectorAll('#main [data-unfold]')].at(-1).click();

// From the form's submit to the sales page drawn again with the new sale;
// the dialog closes once the document is saved, just before the redraw.
function addSale(page) {
  return page.evaluate(() => new Promise((resolve) => {
    document.querySelector('#main [data-addsimple="sales"]').click();
    const values = { customer: 'বেঞ্চ গ্রাহক', product: 'গ্লাস 2', qty: '10', total: '1150', paid: '1000' };
    for (const [key, value] of Object.entries(values)) document.getElementById(`f_${key}`).value = value;
    let saved = 0;
    const closed = new MutationObserver(() => {
      closed.disconnect();
      saved = performance.now() - t0;
    });
    const redrawn = new MutationObserver(() => {
      redrawn.disconnect();
      void document.body.offsetHeight;
      resolve({ saved, total: performance.now() - t0 });
    });
    closed.observe(document.getElementById('modalRoot'), { childList: true });
    redrawn.observe(document.getElementById('main'), { childList: true });
    const t0 = performance.now();
    document.getElementById('simpleForm').requestSubmit();
  }));
}

const app = await openBusyApp();
try {
  const { page } = app;
  const yardstick = await jsonRoundTrip(page);
  const opened = {};
  for (const id of ['sales', 'purchase', 'cutting', 'expenses', 'customers']) {
    opened[id] = await medianInPage(page, openPage, id);
  }

  const whole = [];
  for (let i = 0; i < 3; i += 1) {
    await page.evaluate(openPage, 'sales');
    whole.push(await medianInPage(page, showAll, undefined, 1));
  }

  await page.evaluate(openPage, 'sales');
  const adds = [];
  // A moment apart, as a user adds them: each save's local-storage mirror is
  // written while the page is idle afterwards.
  for (let i = 0; i < 7; i += 1) {
    await page.waitForTimeout(1000);
    adds.push(await addSale(page));
  }
  const added = median(adds.map((a) => a.total));
  const saved = median(adds.map((a) => a.saved));

  const latest = `latest ${FOLD_ROWS} drawn`;
  report([
    ['JSON round trip of the document (yardstick)', yardstick],
    [`open sales (10,000; ${latest})`, opened.sales, TARGET, yardstick],
    [`open purchases (3,000; ${latest})`, opened.purchase, TARGET, yardstick],
    [`open cutting jobs (1,000; ${latest})`, opened.cutting, TARGET, yardstick],
    [`open expenses (3,000; ${latest})`, opened.expenses, TARGET, yardstick],
    [`open customers (500; ${latest})`, opened.customers, TARGET, yardstick],
    ['add one sale (submit to redrawn page)', added, TARGET, yardstick],
    ['  of which saving the whole document', saved, undefined, yardstick],
    ['sales drawn whole ("Show all", 10,000 rows)', median(whole), undefined, yardstick],
  ]);
  console.log(`drawing the latest ${FOLD_ROWS} rows opens sales ${(median(whole) / opened.sales).toFixed(1)} × faster than drawing all 10,000`);
} finally {
  await app.close();
}
