# Sourced by the fixture scripts: a background process known by the id in a pid file.

running() { # a process that has ended but was not reaped yet counts as stopped
  local state
  state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 1
  [ -n "$state" ] && [ "$state" != Z ]
}

# Stops the process whose id is in FILE (TERM, then KILL after 5 s) and removes FILE.
stop_pidfile() {
  [ -f "$1" ] || return 0
  local pid
  pid=$(cat "$1")
  if running "$pid"; then
    kill "$pid"
    for _ in $(seq 100); do running "$pid" || break; sleep 0.05; done
    running "$pid" && kill -9 "$pid"
  fi
  rm -f "$1"
}
