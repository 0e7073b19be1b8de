// The business document lives in IndexedDB (a completed transaction survives
// a power cut) and is mirrored as text under DBKEY in local storage, which
// reaches the disk only lazily.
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

// The stored document text: the IndexedDB copy when there is one, else the
// local-storage copy, else null.
export async function readDocumentText() {
  const database = await openDatabase();
  const tx = database.transaction(STORE, 'readonly');
  const text = await request(tx.objectStore(STORE).get(RECORD));
  return typeof text === 'string' ? text : localStorage.getItem(DBKEY);
}

let mirrorText = null;

function writeMirror() {
  const text = mirrorText;
  mirrorText = null;
  if (text === null) return;
  try {
    localStorage.setItem(DBKEY, text);
  } catch {
    // The durable copy is written; a full local storage only leaves the mirror behind.
  }
}

// Writing several megabytes to local storage blocks the page for a while, so
// the mirror is written once the page is idle (the latest text only), and at
// the latest when the page goes away.
function mirrorWhenIdle(text) {
  const scheduled = mirrorText !== null;
  mirrorText = text;
  if (scheduled) return;
  addEventListener('pagehide', writeMirror);
  if ('requestIdleCallback' in window) requestIdleCallback(writeMirror, { timeout: 500 });
  else setTimeout(writeMirror, 0);
}

// Resolves once the text is durably stored; rejects when the database
// refuses it. The local-storage mirror follows after that.
export async function writeDocumentText(text) {
  const database = await openDatabase();
  await new Promise((resolve, reject) => {
    const tx = database.transaction(STORE, 'readwrite', { durability: 'strict' });
    tx.oncomplete = () => resolve();
    tx.onabort = () => reject(tx.error || new DOMException('The save was aborted', 'AbortError'));
    tx.onerror = (event) => event.preventDefault();
    tx.objectStore(STORE).put(text, RECORD);
  });
  mirrorWhenIdle(text);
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
