#!/usr/bin/env bash
# A pseudo-terminal pair for the tests: DIR/line is the label printer's serial device and
# DIR/printer its other end, where the bytes arrive.
#   socat-pair.sh start DIR   process id in DIR/socat.pid
#   socat-pair.sh stop DIR    stops that process by its id
set -euo pipefail
action=${1:?usage: socat-pair.sh start|stop DIR}
dir=${2:?usage: socat-pair.sh start|stop DIR}

# shellcheck source=pidfile.sh
source "$(dirname "$0")/pidfile.sh"

stop() { stop_pidfile "$dir/socat.pid"; }

case $action in
start)
  stop
  mkdir -p "$dir"
  rm -f "$dir/line" "$dir/printer"
  setsid socat pty,raw,echo=0,link="$dir/line" pty,raw,echo=0,link="$dir/printer" \
    </dev/null >"$dir/socat.out" 2>&1 &
  echo $! > "$dir/socat.pid"
  for _ in $(seq 200); do
    [ -e "$dir/line" ] && [ -e "$dir/printer" ] && exit 0
    sleep 0.05
  done
  echo "socat did not start:" >&2
  cat "$dir/socat.out" >&2
  stop
  exit 1
  ;;
stop)
  stop
  ;;
*)
  echo "usage: socat-pair.sh start|stop DIR" >&2
  exit 2
  ;;
esac
