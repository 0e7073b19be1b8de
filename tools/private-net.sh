#!/bin/sh
# Runs a command in a network namespace of its own with only a loopback, so
# several test runs can each serve 127.0.0.1:19739 at the same time.
set -eu
exec unshare --net sh -c 'ip link set lo up && exec "$@"' private-net "$@"
