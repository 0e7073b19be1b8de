import { buildSample } from './seed.js';
import { clone, readStoredText } from './document.js';
import { today } from './dates.js';
import { DBKEY, keepUnreadable, readDocumentText, writeDocumentText } from './storage.js';

// The text of the last completed save (or of the stored document loaded at
// start); null while the seed document has never been saved.
let savedText = null;
let sample = null;

async function storedText() {
  try {
    return await readDocumentText();
  } catch {
    return localStorage.getItem(DBKEY);
  }
}

// The document to start from: the stored one, else a copy of the seed. A
// stored text that cannot be the document is kept aside under its own key
// before any save can overwrite it.
export async function loadDB() {
  sample = buildSample(today());
  const text = await storedText();
  const { doc, problem } = readStoredText(text, sample);
  if (problem) {
    try {
      keepUnreadable(text);
    } catch {
      // Local storage is full: the unreadable copy stays where it was until the next save.
    }
  }
  savedText = doc ? text : null;
  return doc ?? clone(sample);
}

// Stores the whole document; resolves only once it is durably written.
export async function saveDB(doc) {
  const text = JSON.stringify(doc);
  await writeDocumentText(text);
  savedText = text;
}

// A fresh copy of the document as it was last saved, to undo a change whose
// save failed.
export function lastSavedDB() {
  return savedText === null ? clone(sample) : readStoredText(savedText, sample).doc;
}
