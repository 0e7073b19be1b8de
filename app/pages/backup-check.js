import { COLLECTIONS, documentProblem } from '../document.js';

const FILE_PREFIX = 'Korvel-Velan-Aluminium-Backup-';

// The fields of each collection's records that hold numbers; the pages do
// arithmetic on them, so a backup carrying text there is refused.
const NUMBER_FIELDS = {
  products: ['qty', 'buy', 'sell'],
  purchases: ['qty', 'total'],
  sales: ['qty', 'total', 'paid'],
  customers: ['due'],
  suppliers: ['due'],
  expenses: ['amount'],
  cuttings: ['width', 'height', 'qty', 'waste'],
};

export function backupFileName(date) {
  return `${FILE_PREFIX}${date}.json`;
}

export function backupText(doc) {
  return JSON.stringify(doc, null, 2);
}

function numberProblem(name, record, index) {
  const wrong = NUMBER_FIELDS[name].find((f) => f in record && typeof record[f] !== 'number');
  return wrong ? `${name}[${index}].${wrong} is not a number` : '';
}

// Why a parsed value cannot replace the business document, or '' when it can:
// every member must be there and of its kind, since a restored document is
// saved whole and every page draws from it.
export function backupProblem(value) {
  const shape = documentProblem(value, { whole: true });
  if (shape) return shape;
  for (const name of COLLECTIONS) {
    for (let i = 0; i < value[name].length; i += 1) {
      const problem = numberProblem(name, value[name][i], i);
      if (problem) return problem;
    }
  }
  return '';
}

// Reads a backup file's text: { doc } when it can be restored, else { problem }.
export function readBackup(text) {
  let value;
  try {
    value = JSON.parse(text);
  } catch {
    return { problem: 'not JSON' };
  }
  const problem = backupProblem(value);
  return problem ? { problem } : { doc: value };
}
