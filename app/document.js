export const COLLECTIONS = ['products', 'purchases', 'sales', 'customers', 'suppliers', 'expenses', 'cuttings'];

export function clone(value) {
  return JSON.parse(JSON.stringify(value));
}

export function isRecord(value) {
  return value !== null && typeof value === 'object' && !Array.isArray(value);
}

// Why a parsed value cannot be the business document, or '' when it can.
// Members of the wrong kind never pass, since every page relies on them;
// missing members pass (they are filled in) unless `whole` asks for all.
export function documentProblem(value, { whole = false } = {}) {
  if (!isRecord(value)) return 'not an object';
  for (const name of COLLECTIONS) {
    if (!(name in value)) {
      if (whole) return `${name} is missing`;
      continue;
    }
    if (!Array.isArray(value[name])) return `${name} is not a list`;
    const at = value[name].findIndex((record) => !isRecord(record));
    if (at >= 0) return `${name}[${at}] is not a record`;
  }
  if (!('settings' in value)) return whole ? 'settings is missing' : '';
  if (!isRecord(value.settings)) return 'settings is not an object';
  return '';
}

// The document with every member in place: missing collections empty,
// missing settings from the seed. Members of its own beyond these are kept.
export function completeDocument(value, sample) {
  const doc = {};
  for (const name of COLLECTIONS) doc[name] = value[name] ?? [];
  doc.settings = { ...sample.settings, ...(value.settings ?? {}) };
  for (const [key, member] of Object.entries(value)) if (!(key in doc)) doc[key] = member;
  return doc;
}

// Reads a stored text: { doc } when it holds a usable document, { problem }
// when it does not, {} when there is nothing stored (no text, or a JSON value
// that is empty or false).
export function readStoredText(text, sample) {
  if (text === null || text === undefined) return {};
  let value;
  try {
    value = JSON.parse(text);
  } catch {
    return { problem: 'not JSON' };
  }
  if (!value) return {};
  const problem = documentProblem(value);
  return problem ? { problem } : { doc: completeDocument(value, sample) };
}
