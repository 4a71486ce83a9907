#!/usr/bin/env bash
# A private CUPS scheduler for the tests, in its own folder and on its own local socket.
#   cupsd.sh start DIR [LINE...]   config in DIR, socket DIR/cups.sock, process id in DIR/cupsd.pid;
#                                  each LINE is added to cupsd.conf ("MaxRequestSize 2k")
#   cupsd.sh stop DIR              stops that process by its id
# It needs root (as CI has); file: devices are allowed and nothing asks for authentication.
set -euo pipefail
action=${1:?usage: cupsd.sh start|stop DIR}
dir=${2:?usage: cupsd.sh start|stop DIR}
shift 2

# shellcheck source=pidfile.sh
source "$(dirname "$0")/pidfile.sh"

stop() { stop_pidfile "$dir/cupsd.pid"; }

case $action in
start)
  stop
  rm -rf "$dir"
  mkdir -p "$dir"/{cache,state,spool,tmp,ppd,out}
  chmod 0755 "$dir"
  chmod 0777 "$dir/out"
  cat > "$dir/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
  for line in "$@"; do echo "$line" >> "$dir/cupsd.conf"; done
  cat > "$dir/cups-files.conf" <<CONF
ServerRoot $dir
CacheDir $dir/cache
StateDir $dir/state
RequestRoot $dir/spool
TempDir $dir/tmp
ServerBin /usr/lib/cups
DataDir /usr/share/cups
ErrorLog $dir/error_log
AccessLog $dir/access_log
PageLog $dir/page_log
FileDevice Yes
Sandboxing Relaxed
CONF
  cp "$(dirname "$0")/raw.ppd" "$dir/raw.ppd"
  setsid /usr/sbin/cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" </dev/null >"$dir/cupsd.out" 2>&1 &
  echo $! > "$dir/cupsd.pid"
  for _ in $(seq 200); do
    [ -S "$dir/cups.sock" ] && exit 0
    running "$(cat "$dir/cupsd.pid")" || break
    sleep 0.05
  done
  echo "cupsd did not start:" >&2
  cat "$dir/cupsd.out" "$dir/error_log" >&2 2>/dev/null || true
  stop
  exit 1
  ;;
stop)
  stop
  ;;
*)
  echo "usage: cupsd.sh start|stop DIR" >&2
  exit 2
  ;;
esac
