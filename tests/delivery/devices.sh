#!/usr/bin/env bash
# Starts or stops the delivery tests' devices in DIR: the socat pair in DIR/pty and the private
# cupsd in DIR/cupsd.
set -euo pipefail
action=${1:?usage: devices.sh start|stop DIR}
dir=${2:?usage: devices.sh start|stop DIR}
here=$(dirname "$0")
case $action in
start)
  "$here/socat-pair.sh" start "$dir/pty"
  "$here/cupsd.sh" start "$dir/cupsd" || { "$here/socat-pair.sh" stop "$dir/pty"; exit 1; }
  ;;
stop)
  status=0
  "$here/socat-pair.sh" stop "$dir/pty" || status=1
  "$here/cupsd.sh" stop "$dir/cupsd" || status=1
  exit $status
  ;;
*)
  echo "usage: devices.sh start|stop DIR" >&2
  exit 2
  ;;
esac
