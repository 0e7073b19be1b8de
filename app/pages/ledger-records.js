import { today } from '../dates.js';
import { newId } from '../ids.js';

// The add form's fields per collection, in order: [record field, input type].
export const ADD_FIELDS = {
  sales: [['customer', 'text'], ['product', 'text'], ['qty', 'number'], ['total', 'number'], ['paid', 'number']],
  purchases: [['supplier', 'text'], ['product', 'text'], ['qty', 'number'], ['total', 'number']],
  customers: [['name', 'text'], ['phone', 'text'], ['area', 'text'], ['due', 'number']],
  suppliers: [['name', 'text'], ['phone', 'text'], ['due', 'number']],
  expenses: [['category', 'text'], ['note', 'text'], ['amount', 'number']],
};

export const CUTTING_WAITING = 'অপেক্ষমান';
export const CUTTING_DONE = 'সম্পন্ন';

// A record of the add form: identifier and date first, then the fields in
// form order, numbers converted and texts as typed. `valueOf(key)` gives the
// typed text of a field.
export function addedRecord(collection, records, valueOf, now = new Date()) {
  const record = {
    id: newId(collection[0].toUpperCase(), records, now.getTime()),
    date: today(now),
  };
  for (const [key, type] of ADD_FIELDS[collection]) {
    record[key] = type === 'number' ? Number(valueOf(key)) : valueOf(key);
  }
  return record;
}

// A new cutting job from the dialog's typed texts; an emptied wastage is 0.
export function addedCutting(records, typed, now = new Date()) {
  return {
    id: newId('CT-', records, now.getTime()),
    date: today(now),
    customer: typed.customer,
    job: typed.job,
    width: Number(typed.width),
    height: Number(typed.height),
    qty: Number(typed.qty),
    waste: Number(typed.waste),
    status: CUTTING_WAITING,
  };
}

export function cuttingChipKind(status) {
  return status === CUTTING_DONE ? 'ok' : 'low';
}

// The latest `shown` records in document order, and how many older ones are
// left folded away above them.
export function latestRows(records, shown) {
  const hidden = Math.max(0, records.length - shown);
  return { rows: records.slice(hidden), hidden };
}
