import { daysBefore } from '../dates.js';
import { numberOf, sumOf } from './sums.js';
import { stockKind } from './product-records.js';

export const ALERT_ROWS = 5;
export const RECENT_ROWS = 5;
export const CHART_DAYS = 7;

// Short day names by weekday, Sunday first as Date counts them.
const DAY_NAMES = ['রবি', 'সোম', 'মঙ্গল', 'বুধ', 'বৃহ', 'শুক্র', 'শনি'];
const BENGALI_COUNT = new Intl.NumberFormat('bn-BD', { useGrouping: false });

export function datedOn(records, date) {
  return records.filter((r) => r.date === date);
}

// Products whose stock chip is not "ok", fewest first; equal stocks keep
// their document order.
export function lowProducts(products) {
  return products
    .filter((p) => stockKind(p.qty) !== 'ok')
    .sort((a, b) => Number(a.qty) - Number(b.qty));
}

export function latestSales(sales, count = RECENT_ROWS) {
  return sales.slice(-count).reverse();
}

// The figures of the dashboard's cards for the given local date.
export function dashboardValues(db, date) {
  const salesToday = datedOn(db.sales, date);
  const purchasesToday = datedOn(db.purchases, date);
  return {
    salesTotal: sumOf(salesToday, 'total'),
    salesCount: salesToday.length,
    purchasesTotal: sumOf(purchasesToday, 'total'),
    purchasesCount: purchasesToday.length,
    customerDue: sumOf(db.customers, 'due'),
    low: lowProducts(db.products),
    cuttingCount: db.cuttings.length,
  };
}

// "3টি চালান" in Bengali (Bengali digits), "3 invoices" in English.
export function countCaption(count, lang, bnWord, enSingular, enPlural) {
  if (lang === 'bn') return `${BENGALI_COUNT.format(count)}টি ${bnWord}`;
  return `${count} ${count === 1 ? enSingular : enPlural}`;
}

// The short Bengali name of a "YYYY-MM-DD" date's weekday.
export function dayName(date) {
  const [y, m, d] = date.split('-').map(Number);
  return DAY_NAMES[new Date(Date.UTC(y, m - 1, d)).getUTCDay()];
}

// The sales totals of the last seven local days, today last, each with its
// bar height as a whole percentage of the largest day (all zero when nothing
// was sold; a day whose total is below zero draws an empty bar).
export function salesWeek(sales, now = new Date()) {
  const dates = [];
  for (let back = CHART_DAYS - 1; back >= 0; back -= 1) dates.push(daysBefore(back, now));
  const totals = new Map(dates.map((d) => [d, 0]));
  for (const s of sales) {
    if (totals.has(s.date)) totals.set(s.date, totals.get(s.date) + numberOf(s.total));
  }
  const largest = Math.max(0, ...totals.values());
  return dates.map((date) => {
    const total = totals.get(date);
    const height = largest > 0 ? Math.round(Math.max(0, total) / largest * 100) : 0;
    return { date, day: dayName(date), total, height };
  });
}
