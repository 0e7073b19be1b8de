import { state } from './state.js';
import { loadDB } from './database.js';
import { NAVS } from './navs.js';
import { useNavs, wireShell, startClock, applyStoredTheme, setLang, storedLang } from './shell.js';
import { listenForInstallOffer, registerWorker } from './offline.js';

// Start-up. The theme goes on before anything is drawn, and the install offer
// is listened for before the document loads, since the browser may send it early.
async function start() {
  applyStoredTheme();
  listenForInstallOffer(document.getElementById('pwaInstallBtn'));
  useNavs(NAVS);
  state.db = await loadDB();
  state.lang = storedLang();
  state.page = 'dashboard';
  wireShell();
  startClock();
  setLang(state.lang);
  registerWorker();
}

start();
