// Opening the long list pages of the busy shop and adding one sale, against
// the target of 100 ms each. The sales page draws its latest rows first; the
// same page drawn whole is measured beside it, as is a JSON round trip of
// the document, so the ratios compare across machines.
import { openBusyApp, medianInPage, median, jsonRoundTrip, report } from './support/page-bench.mjs';

const TARGET = 100;

const openPage = (id) => document.querySelector(`#nav .navbtn[data-page="${id}"]`).click();
const showAll = () => [...document.querySelectorAll('#main [data-unfold]')].at(-1).click();

// From the form's submit to the sales page drawn again with the new sale.
function addSale(page) {
  return page.evaluate(() => new Promise((resolve) => {
    document.querySelector('#main [data-addsimple="sales"]').click();
    const values = { customer: 'বেঞ্চ গ্রাহক', product: 'গ্লাস 2', qty: '10', total: '1150', paid: '1000' };
    for (const [key, value] of Object.entries(values)) document.getElementById(`f_${key}`).value = value;
    const main = document.getElementById('main');
    const observer = new MutationObserver(() => {
      observer.disconnect();
      void document.body.offsetHeight;
      resolve(performance.now() - t0);
    });
    observer.observe(main, { childList: true });
    const t0 = performance.now();
    document.getElementById('simpleForm').requestSubmit();
  }));
}

const app = await openBusyApp();
try {
  const { page } = app;
  const yardstick = await jsonRoundTrip(page);
  const sales = await medianInPage(page, openPage, 'sales');
  const purchases = await medianInPage(page, openPage, 'purchase');
  const cutting = await medianInPage(page, openPage, 'cutting');
  const expenses = await medianInPage(page, openPage, 'expenses');
  const customers = await medianInPage(page, openPage, 'customers');

  const whole = [];
  for (let i = 0; i < 3; i += 1) {
    await page.evaluate(openPage, 'sales');
    whole.push(await medianInPage(page, showAll, undefined, 1));
  }

  await page.evaluate(openPage, 'sales');
  const adds = [];
  for (let i = 0; i < 7; i += 1) adds.push(await addSale(page));

  report([
    ['JSON round trip of the document (yardstick)', yardstick],
    ['open sales (10,000; latest 300 drawn)', sales, TARGET, yardstick],
    ['open purchases (3,000; latest 300 drawn)', purchases, TARGET, yardstick],
    ['open cutting jobs (1,000; latest 300 drawn)', cutting, TARGET, yardstick],
    ['open expenses (3,000; latest 300 drawn)', expenses, TARGET, yardstick],
    ['open customers (500; latest 300 drawn)', customers, TARGET, yardstick],
    ['add one sale (submit to redrawn page)', median(adds), TARGET, yardstick],
    ['sales drawn whole ("Show all", 10,000 rows)', median(whole), undefined, yardstick],
  ]);
  console.log(`drawing the latest rows first opens sales ${(median(whole) / sales).toFixed(1)} × faster than drawing every row`);
} finally {
  await app.close();
}
