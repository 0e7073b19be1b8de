import { buildSample } from './seed.js';
import { clone, completeDocument, documentProblem, readStoredText } from './document.js';
import { today } from './dates.js';
import { keepUnreadable, readStoredValue, writeDocument, writeMirror } from './storage.js';

let sample = null;
// True from a change's first edit until it is saved or undone: the document
// in memory may then hold what is not stored.
let changing = false;
// The saved document waiting to be mirrored as text, or null.
let mirrorDoc = null;

// A stored value (the document itself, or JSON text, or nothing) read as
// { doc }, { problem } or {} for nothing stored.
function readStored(value) {
  if (value === null || value === undefined || typeof value === 'string') return readStoredText(value ?? null, sample);
  const problem = documentProblem(value);
  return problem ? { problem } : { doc: completeDocument(value, sample) };
}

// The document to start from: the stored one, else a copy of the seed. A
// stored document that cannot be used is kept aside under its own key before
// any save can overwrite it.
export async function loadDB() {
  sample = buildSample(today());
  const value = await readStoredValue();
  const { doc, problem } = readStored(value);
  if (problem) {
    try {
      keepUnreadable(typeof value === 'string' ? value : JSON.stringify(value));
    } catch {
      // Local storage is full: the unreadable copy stays where it was until the next save.
    }
  }
  return doc ?? clone(sample);
}

// The document as it was last saved (or loaded), read back from storage.
async function lastSavedDB() {
  return readStored(await readStoredValue()).doc ?? clone(sample);
}

function whenIdle(task) {
  if ('requestIdleCallback' in window) requestIdleCallback(task, { timeout: 500 });
  else setTimeout(task, 0);
}

// Turning several megabytes into text and writing them to local storage
// blocks the page for a while, so the mirror is written when the page is
// idle (the latest saved document only), and at the latest when it goes away.
function flushMirror() {
  if (mirrorDoc === null) return;
  if (changing) {
    whenIdle(flushMirror);
    return;
  }
  const doc = mirrorDoc;
  mirrorDoc = null;
  writeMirror(JSON.stringify(doc));
}

function mirrorWhenIdle(doc) {
  const scheduled = mirrorDoc !== null;
  mirrorDoc = doc;
  if (scheduled) return;
  addEventListener('pagehide', flushMirror);
  whenIdle(flushMirror);
}

// Applies a change to the document (it edits the document, or returns a
// replacement) and stores the result whole. Gives { doc } once it is durably
// saved, or { doc, error } with the last saved document when the change or
// its save failed.
export async function saveDB(current, change) {
  changing = true;
  try {
    const doc = change(current) || current;
    await writeDocument(doc);
    mirrorWhenIdle(doc);
    return { doc };
  } catch (error) {
    return { doc: await lastSavedDB(), error };
  } finally {
    changing = false;
  }
}
