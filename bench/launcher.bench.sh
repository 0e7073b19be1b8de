#!/bin/sh
# Launcher benchmark: throughput against nginx serving the same files (same
# wrk threads and connections, keep-alive, one run), start-up time from exec
# to the first 200 answer, idle resident memory, and the size of the .exe.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
LAUNCHER="${VELAN_LAUNCHER:-$ROOT/build/velan-aluminium}"
WIN_EXE="$ROOT/build/windows/VelanAluminium.exe"
WEB="$ROOT/build/web"
PORT=19739
NGINX_PORT=19740
THREADS=2
CONNECTIONS=32
DURATION=${BENCH_DURATION:-3s}
ROUNDS=3
STARTS=20

TMP=$(mktemp -d)
LAUNCHER_PID=""
NGINX_PID=""
cleanup() {
  [ -n "$LAUNCHER_PID" ] && kill "$LAUNCHER_PID" 2>/dev/null || true
  [ -n "$NGINX_PID" ] && kill "$NGINX_PID" 2>/dev/null || true
  rm -rf "$TMP"
}
trap cleanup EXIT

if curl -s -o /dev/null --max-time 1 "http://127.0.0.1:$PORT/"; then
  echo "port $PORT is in use; stop whatever holds it first" >&2
  exit 1
fi

wait_for() {  # url
  i=0
  until curl -s -o /dev/null --max-time 1 "$1"; do
    i=$((i + 1)); [ $i -lt 200 ] || { echo "no answer from $1" >&2; exit 1; }
    sleep 0.05
  done
}

requests_per_second() {  # url
  wrk -t"$THREADS" -c"$CONNECTIONS" -d"$DURATION" "$1" | awk '/^Requests\/sec:/ { print $2 }'
}

# nginx with as many workers as the launcher has serving threads.
mkdir -p "$TMP/nginx/logs" "$TMP/nginx/temp"
cat > "$TMP/nginx/nginx.conf" <<CONF
worker_processes $THREADS;
user root;
daemon off;
pid $TMP/nginx/nginx.pid;
error_log $TMP/nginx/logs/error.log;
events { worker_connections 1024; }
http {
  include /etc/nginx/mime.types;
  access_log off;
  sendfile on;
  tcp_nopush on;
  keepalive_requests 1000000;
  client_body_temp_path $TMP/nginx/temp/body;
  proxy_temp_path $TMP/nginx/temp/proxy;
  fastcgi_temp_path $TMP/nginx/temp/fastcgi;
  server {
    listen 127.0.0.1:$NGINX_PORT;
    root $WEB;
  }
}
CONF
nginx -p "$TMP/nginx" -c "$TMP/nginx/nginx.conf" &
NGINX_PID=$!
"$LAUNCHER" --no-browser >/dev/null &
LAUNCHER_PID=$!
wait_for "http://127.0.0.1:$NGINX_PORT/"
wait_for "http://127.0.0.1:$PORT/"

# The two servers take turns, so a change in the machine's load hits both.
echo "throughput: wrk -t$THREADS -c$CONNECTIONS -d$DURATION x $ROUNDS rounds each, keep-alive, loopback"
for path in / /app.js; do
  ours=0; theirs=0; round=0
  while [ $round -lt $ROUNDS ]; do
    ours=$(awk -v t="$ours" -v r="$(requests_per_second "http://127.0.0.1:$PORT$path")" 'BEGIN { print t + r }')
    theirs=$(awk -v t="$theirs" -v r="$(requests_per_second "http://127.0.0.1:$NGINX_PORT$path")" 'BEGIN { print t + r }')
    round=$((round + 1))
  done
  awk -v p="$path" -v a="$ours" -v b="$theirs" -v n="$ROUNDS" \
    'BEGIN { printf "  %-8s launcher %8.0f req/s   nginx %8.0f req/s   launcher/nginx %.2f (target >= 1.0)\n", p, a / n, b / n, a / b }'
done
kill "$LAUNCHER_PID"; wait "$LAUNCHER_PID" 2>/dev/null || true; LAUNCHER_PID=""
kill "$NGINX_PID"; wait "$NGINX_PID" 2>/dev/null || true; NGINX_PID=""

# Start-up: from spawning the launcher to the first complete 200 answer of
# "/", polled over raw sockets so no tool start-up is counted.
node --input-type=module - "$LAUNCHER" "$STARTS" <<'JS'
import { spawn } from 'node:child_process';
import { connect } from 'node:net';
import { readFileSync } from 'node:fs';

const [launcher, runs] = [process.argv[2], Number(process.argv[3])];
const ask = () => new Promise((resolve) => {
  const socket = connect(19739, '127.0.0.1');
  let text = '';
  socket.on('connect', () => socket.write('GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n'));
  socket.on('data', (d) => { text += d; });
  socket.on('close', () => resolve(text.startsWith('HTTP/1.1 200')));
  socket.on('error', () => resolve(false));
});
const exited = (child) => new Promise((r) => child.once('exit', r));
const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
// What starting any program costs on this machine right now, for scale.
const baseline = [];
for (let i = 0; i < runs; i += 1) {
  const begin = process.hrtime.bigint();
  await exited(spawn('/bin/true', [], { stdio: 'ignore' }));
  baseline.push(Number(process.hrtime.bigint() - begin) / 1e6);
}
const times = [];
let rssKb = 0;
for (let i = 0; i < runs; i += 1) {
  const begin = process.hrtime.bigint();
  const child = spawn(launcher, ['--no-browser'], { stdio: 'ignore' });
  // Poll every millisecond: a busy loop would take the CPU from the launcher.
  while (!(await ask())) await new Promise((r) => setTimeout(r, 1));
  times.push(Number(process.hrtime.bigint() - begin) / 1e6);
  if (i === runs - 1) {
    await new Promise((r) => setTimeout(r, 1000));
    rssKb = Number(/VmRSS:\s+(\d+)/.exec(readFileSync(`/proc/${child.pid}/status`, 'utf8'))[1]);
  }
  const done = exited(child);
  child.kill('SIGTERM');
  await done;
}
times.sort((a, b) => a - b);
console.log(`start-up: exec to first 200 of "/": median ${median(times).toFixed(1)} ms, best ${times[0].toFixed(1)} ms, worst ${times.at(-1).toFixed(1)} ms over ${runs} starts (target <= 20 ms)`);
console.log(`  for scale: spawning /bin/true until it exits takes ${median(baseline).toFixed(1)} ms (median) on this machine now`);
console.log(`memory: idle resident set ${(rssKb / 1024).toFixed(1)} MB (target <= 8 MB)`);
JS

if [ -f "$WIN_EXE" ]; then
  size=$(stat -c %s "$WIN_EXE")
  awk -v s="$size" 'BEGIN { printf "windows: VelanAluminium.exe %.2f MB stripped (target <= 2 MB)\n", s / 1048576 }'
else
  echo "windows: $WIN_EXE not built (make windows)"
fi
