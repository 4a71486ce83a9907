#!/usr/bin/env bash
# A private X server for the tests that need the real window system (what the X11 platform puts
# into a window's title).
#   xvfb.sh start DIR   starts Xvfb on a free display; the display name goes to DIR/display, the
#                       process id to DIR/xvfb.pid
#   xvfb.sh stop DIR    stops that process by its id
set -euo pipefail
action=${1:?usage: xvfb.sh start|stop DIR}
dir=${2:?usage: xvfb.sh start|stop DIR}

# shellcheck source=../delivery/pidfile.sh
source "$(dirname "$0")/../delivery/pidfile.sh"

stop() { stop_pidfile "$dir/xvfb.pid"; rm -f "$dir/display"; }

case $action in
start)
  stop
  mkdir -p "$dir"
  # -displayfd: Xvfb picks a free display number and writes it to the descriptor once it listens.
  setsid Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$dir/display.tmp" </dev/null >"$dir/xvfb.out" 2>&1 &
  echo $! > "$dir/xvfb.pid"
  for _ in $(seq 200); do
    if [ -s "$dir/display.tmp" ]; then
      echo ":$(tr -d '[:space:]' < "$dir/display.tmp")" > "$dir/display"
      rm -f "$dir/display.tmp"
      exit 0
    fi
    running "$(cat "$dir/xvfb.pid")" || break
    sleep 0.05
  done
  echo "Xvfb did not start:" >&2
  cat "$dir/xvfb.out" >&2 || true
  stop
  exit 1
  ;;
stop)
  stop
  ;;
*)
  echo "usage: xvfb.sh start|stop DIR" >&2
  exit 2
  ;;
esac
