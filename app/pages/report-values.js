import { numberOf, sumOf } from './sums.js';
import { PRODUCT_CATEGORIES } from './product-records.js';

// Each product name (Bengali or English) to the first product carrying it.
function productsByName(products) {
  const byName = new Map();
  for (const p of products) {
    for (const name of [p.nameBn, p.nameEn]) {
      if (typeof name === 'string' && name !== '' && !byName.has(name)) byName.set(name, p);
    }
  }
  return byName;
}

function stockSum(products, price) {
  let sum = 0;
  for (const p of products) sum += numberOf(p[price]) * numberOf(p.qty);
  return sum;
}

// The margin of all sales at today's prices, less all expenses. A sale is
// priced by the product whose name it carries exactly; a sale naming no
// product adds nothing.
export function estimatedProfit(db) {
  const byName = productsByName(db.products);
  let margin = 0;
  for (const s of db.sales) {
    const p = byName.get(s.product);
    if (p) margin += (numberOf(p.sell) - numberOf(p.buy)) * numberOf(s.qty);
  }
  return margin - sumOf(db.expenses, 'amount');
}

// Stock quantity (units added as stored) and value at selling price per category.
export function stockByCategory(products) {
  return PRODUCT_CATEGORIES.map((category) => {
    const own = products.filter((p) => p.category === category);
    return { category, qty: sumOf(own, 'qty'), value: stockSum(own, 'sell') };
  });
}

export function reportValues(db) {
  return {
    salesTotal: sumOf(db.sales, 'total'),
    paidTotal: sumOf(db.sales, 'paid'),
    stockValue: stockSum(db.products, 'sell'),
    stockCost: stockSum(db.products, 'buy'),
    profit: estimatedProfit(db),
    categories: stockByCategory(db.products),
  };
}

// Customers or suppliers with something owed, in document order.
export function owing(records) {
  return records.filter((r) => numberOf(r.due) > 0);
}
