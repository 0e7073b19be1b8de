import { esc } from '../html.js';
import { notice, pageHead, panel, stat } from '../markup.js';
import { money, productName, state, tr } from '../state.js';
import { today } from '../dates.js';
import { salesTable } from './sales-table.js';
import { ALERT_ROWS, countCaption, dashboardValues, latestSales, salesWeek } from './dashboard-values.js';

function cards(v) {
  return `<div class="cards">${[
    stat(tr('todaySales'), money(v.salesTotal), countCaption(v.salesCount, state.lang, 'চালান', 'invoice', 'invoices')),
    stat(tr('todayPurchase'), money(v.purchasesTotal), countCaption(v.purchasesCount, state.lang, 'ক্রয়', 'purchase', 'purchases')),
    stat(tr('totalDue'), money(v.customerDue), 'গ্রাহক বকেয়া'),
    stat(tr('lowStock'), v.low.length, 'স্টক সতর্কতা'),
    stat(tr('cutting'), v.cuttingCount, 'চলতি কাজ'),
  ].join('')}</div>`;
}

function alertRow(p) {
  const line = [`${tr('stock')}: ${esc(p.qty)} ${esc(p.unit)}`, esc(p.size), esc(p.color)].join(' • ');
  return `<div class="alert"><img src="${esc(p.image)}" alt=""><div><b>${esc(productName(p))}</b><small>${line}</small></div></div>`;
}

function alerts(low) {
  if (!low.length) return notice('No alerts');
  return `<div class="alerts">${low.slice(0, ALERT_ROWS).map(alertRow).join('')}</div>`;
}

function chart(week) {
  const bars = week.map((d) =>
    `<div class="bar" style="height:${d.height}%" title="${esc(money(d.total))}"><span>${d.day}</span></div>`);
  return `<div class="mini-chart">${bars.join('')}</div>`;
}

export function dash() {
  const db = state.db;
  const v = dashboardValues(db, today());
  return pageHead(tr('dashboard'), tr('welcome'))
    + cards(v)
    + `<div class="grid2">${panel(salesTable(latestSales(db.sales)), tr('recentSales'))}${panel(alerts(v.low), tr('alerts'))}</div>`
    + `<div style="margin-top:12px">${panel(chart(salesWeek(db.sales)), tr('salesReport'))}</div>`;
}
