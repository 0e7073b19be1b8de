import { spawn } from 'node:child_process';
import { connect } from 'node:net';
import { fileURLToPath } from 'node:url';

export const ROOT = fileURLToPath(new URL('../../../', import.meta.url));
export const LAUNCHER = process.env.VELAN_LAUNCHER || `${ROOT}build/velan-aluminium`;
export const APP_URL = 'http://127.0.0.1:19739/';

function portOpen(port) {
  return new Promise((resolve) => {
    const socket = connect(port, '127.0.0.1');
    socket.once('connect', () => { socket.destroy(); resolve(true); });
    socket.once('error', () => resolve(false));
  });
}

export async function waitForPort(port, open = true, timeoutMs = 10000) {
  const until = Date.now() + timeoutMs;
  while (Date.now() < until) {
    if (await portOpen(port) === open) return;
    await new Promise((r) => setTimeout(r, 25));
  }
  throw new Error(`port ${port} did not ${open ? 'open' : 'close'} in time`);
}

// Starts the real launcher serving without a browser window; stop() ends it
// and waits until the port is free again.
// A port still held by another run is waited for a while first.
export async function startLauncher(binary = LAUNCHER) {
  await waitForPort(19739, false, 180000);
  const child = spawn(binary, ['--no-browser'], { stdio: 'ignore' });
  await waitForPort(19739);
  return {
    child,
    async stop() {
      if (child.exitCode === null) {
        const exited = new Promise((r) => child.once('exit', r));
        child.kill('SIGTERM');
        await exited;
      }
      await waitForPort(19739, false);
    },
  };
}
