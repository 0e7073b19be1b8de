// Offline copy and install offer: the worker keeps the tree in the cache; the
// install button appears when the browser offers to install the app.
let offer = null;

export function listenForInstallOffer(button) {
  window.addEventListener('beforeinstallprompt', (event) => {
    event.preventDefault();
    offer = event;
    button.classList.remove('hidden');
  });
  button.addEventListener('click', async () => {
    if (!offer) return;
    const kept = offer;
    offer = null;
    try {
      await kept.prompt();
      await kept.userChoice;
    } finally {
      button.classList.add('hidden');
    }
  });
}

export function registerWorker() {
  if ('serviceWorker' in navigator && location.protocol.startsWith('http')) {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
}
