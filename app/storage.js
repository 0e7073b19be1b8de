// The business document lives in IndexedDB (a completed transaction survives
// a power cut) and is mirrored as JSON text under DBKEY in local storage,
// which reaches the disk only lazily.
export const DBKEY = 'korvel_velan_aluminium_business_v1';
export const UNREADABLE_KEY = 'korvel_velan_aluminium_business_v1_unreadable';
export const LANGKEY = 'korvel_velan_aluminium_lang';
export const THEMEKEY = 'korvel_velan_aluminium_theme';

const DATABASE = 'korvel_velan_aluminium';
const STORE = 'documents';
const RECORD = 'business';

let opening = null;

function request(req) {
  return new Promise((resolve, reject) => {
    req.onsuccess = () => resolve(req.result);
    req.onerror = () => reject(req.error);
  });
}

function openDatabase() {
  if (!opening) {
    const req = indexedDB.open(DATABASE, 1);
    req.onupgradeneeded = () => req.result.createObjectStore(STORE);
    opening = request(req);
    opening.catch(() => { opening = null; });
  }
  return opening;
}

// What is stored: the IndexedDB copy when there is one (the document itself,
// or its JSON text), else the local-storage text, else null.
export async function readStoredValue() {
  try {
    const database = await openDatabase();
    const value = await request(database.transaction(STORE, 'readonly').objectStore(STORE).get(RECORD));
    if (value !== undefined) return value;
  } catch {
    // No usable database: the local-storage copy is all there is.
  }
  return localStorage.getItem(DBKEY);
}

// Resolves once the document is durably stored; rejects when the database
// refuses it. The document is stored as it is (no JSON text), which keeps
// the page's part of a save short.
export async function writeDocument(doc) {
  const database = await openDatabase();
  await new Promise((resolve, reject) => {
    const tx = database.transaction(STORE, 'readwrite', { durability: 'strict' });
    tx.oncomplete = () => resolve();
    tx.onabort = () => reject(tx.error || new DOMException('The save was aborted', 'AbortError'));
    tx.onerror = (event) => event.preventDefault();
    tx.objectStore(STORE).put(doc, RECORD);
  });
}

// The mirror is best effort: the durable copy is already written, and a full
// local storage only leaves the mirror behind.
export function writeMirror(text) {
  try {
    localStorage.setItem(DBKEY, text);
  } catch {
    // See above.
  }
}

export function keepUnreadable(text) {
  localStorage.setItem(UNREADABLE_KEY, text);
}

export function readSetting(key) {
  return localStorage.getItem(key);
}

export function writeSetting(key, value) {
  localStorage.setItem(key, value);
}
