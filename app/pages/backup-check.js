import { COLLECTIONS } from '../document.js';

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

function isRecord(value) {
  return value !== null && typeof value === 'object' && !Array.isArray(value);
}

export function backupFileName(date) {
  return `${FILE_PREFIX}${date}.json`;
}

export function backupText(doc) {
  return JSON.stringify(doc, null, 2);
}

function recordProblem(name, record, index) {
  if (!isRecord(record)) return `${name}[${index}] is not a record`;
  const wrong = NUMBER_FIELDS[name].find((f) => f in record && typeof record[f] !== 'number');
  return wrong ? `${name}[${index}].${wrong} is not a number` : '';
}

// Why a parsed value cannot replace the business document, or '' when it can:
// every member must be there and of its kind, since a restored document is
// saved whole and every page draws from it.
export function backupProblem(value) {
  if (!isRecord(value)) return 'not an object';
  for (const name of COLLECTIONS) {
    if (!(name in value)) return `${name} is missing`;
    const records = value[name];
    if (!Array.isArray(records)) return `${name} is not a list`;
    for (let i = 0; i < records.length; i += 1) {
      const problem = recordProblem(name, records[i], i);
      if (problem) return problem;
    }
  }
  if (!('settings' in value)) return 'settings is missing';
  if (!isRecord(value.settings)) return 'settings is not an object';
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
