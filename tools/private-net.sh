#!/bin/sh
# Runs a command in a network namespace of its own with only a loopback, so a
# test run can serve 127.0.0.1:19739 while the app or another run holds it
# outside. Where namespaces are not allowed, the command runs as it is.
set -eu
if unshare --net true 2>/dev/null; then
  exec unshare --net sh -c 'ip link set lo up && exec "$@"' private-net "$@"
fi
exec "$@"
