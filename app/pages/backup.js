import { pageHead, panel, notice } from '../markup.js';
import { state, bx, tr } from '../state.js';
import { commit } from '../shell.js';
import { today } from '../dates.js';
import { backupFileName, backupText, readBackup } from './backup-check.js';

const RESTORED = 'Backup restored';
const INVALID = 'Invalid backup file';

export function backup() {
  const download = panel(
    notice('JSON ব্যাকআপ ফাইল ডাউনলোড করে নিরাপদ স্থানে রাখুন।')
      + `<button id="backupBtn" type="button" class="primary">⬇ ${tr('downloadBackup')}</button>`,
    tr('downloadBackup'));
  const restore = panel(
    notice('আগের ব্যাকআপ ফাইল নির্বাচন করলে বর্তমান লোকাল ডেটা প্রতিস্থাপিত হবে।')
      + '<input id="restoreFile" class="search" type="file" accept="application/json">',
    tr('restore'));
  return pageHead(tr('backup'), bx('ব্যবসার তথ্য আপনার ডিভাইসেই সংরক্ষিত', 'Business data is stored on your device'))
    + `<div class="grid2">${download}${restore}</div>`;
}

// Hands the whole document to the browser's download handling as a dated file.
export function downloadBackup() {
  const file = new Blob([backupText(state.db)], { type: 'application/json' });
  const url = URL.createObjectURL(file);
  const link = document.createElement('a');
  link.href = url;
  link.download = backupFileName(today());
  link.click();
  URL.revokeObjectURL(url);
}

async function fileText(file) {
  try {
    return await file.text();
  } catch {
    return null;
  }
}

// Replaces the whole document with a chosen backup file. A file that cannot
// be read or is not a whole business document changes nothing; an accepted
// one is announced only once it is saved.
export async function restoreBackup(file) {
  if (!file) return;
  const text = await fileText(file);
  const { doc } = text === null ? {} : readBackup(text);
  if (!doc) {
    alert(INVALID);
    return;
  }
  if (await commit(() => doc, { redraw: 'all' })) alert(RESTORED);
}

export function bindBackup(main) {
  main.querySelector('#backupBtn').addEventListener('click', downloadBackup);
  const chooser = main.querySelector('#restoreFile');
  chooser.addEventListener('change', () => restoreBackup(chooser.files[0]));
}
