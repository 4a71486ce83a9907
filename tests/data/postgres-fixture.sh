#!/usr/bin/env bash
# A throwaway PostgreSQL cluster for the data tests.
#   postgres-fixture.sh start STATE_DIR   initdb in a fresh temporary folder, start the server on a
#                                         private socket, write STATE_DIR/postgres.env
#   postgres-fixture.sh stop STATE_DIR    stop that server by its pid and remove its folder
# postgres.env holds ZELKON_PG_HOST (the socket folder), ZELKON_PG_PORT, ZELKON_PG_PID, ZELKON_PG_DATA.
# PostgreSQL refuses to run as root, so as root the server runs as the user postgres.
set -euo pipefail
action=${1:?usage: postgres-fixture.sh start|stop STATE_DIR}
state=${2:?usage: postgres-fixture.sh start|stop STATE_DIR}
env_file="$state/postgres.env"

bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[ -n "$bindir" ] || { echo "PostgreSQL server binaries not found (install postgresql)" >&2; exit 1; }

as_owner() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

stop() {
  [ -f "$env_file" ] || return 0
  # shellcheck disable=SC1090
  source "$env_file"
  if [ -d "$ZELKON_PG_DATA" ]; then
    as_owner "$bindir/pg_ctl" -D "$ZELKON_PG_DATA" -m fast -w stop >/dev/null 2>&1 || true
  fi
  # Whatever pg_ctl left, the postmaster goes by its pid.
  if kill -0 "$ZELKON_PG_PID" 2>/dev/null; then
    kill -TERM "$ZELKON_PG_PID" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$ZELKON_PG_PID" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$ZELKON_PG_PID" 2>/dev/null || true
  fi
  rm -rf "$(dirname "$ZELKON_PG_DATA")"
  rm -f "$env_file"
}

case "$action" in
start)
  mkdir -p "$state"
  stop
  root=$(mktemp -d /tmp/zelkon-pg-XXXXXX)
  chmod 755 "$root"
  data="$root/data"
  if [ "$(id -u)" -eq 0 ]; then install -d -o postgres "$data"; chown postgres "$root"; else mkdir "$data"; fi
  as_owner "$bindir/initdb" -D "$data" -A trust -U postgres -E UTF8 --locale=C.UTF-8 >"$root/initdb.log" 2>&1 \
    || { cat "$root/initdb.log" >&2; exit 1; }
  port=5432
  # Socket only (no TCP listener): the private socket folder cannot clash with another server.
  as_owner "$bindir/pg_ctl" -D "$data" -l "$root/server.log" -w \
    -o "-k $root -p $port -c listen_addresses='' -c fsync=off -c synchronous_commit=off -c full_page_writes=off" \
    start >/dev/null || { cat "$root/server.log" >&2; exit 1; }
  pid=$(head -n 1 "$data/postmaster.pid")
  # The suite's user name, so that Database.ini needs no USER NAME.
  as_owner "$bindir/psql" -h "$root" -p "$port" -U postgres -d postgres -q \
    -c "CREATE ROLE \"QTXDBA\" LOGIN SUPERUSER PASSWORD 'plumbkite'" >/dev/null
  cat >"$env_file" <<ENV
ZELKON_PG_HOST=$root
ZELKON_PG_PORT=$port
ZELKON_PG_PID=$pid
ZELKON_PG_DATA=$data
ENV
  echo "PostgreSQL $pid on $root port $port"
  ;;
stop)
  stop
  ;;
*)
  echo "usage: postgres-fixture.sh start|stop STATE_DIR" >&2
  exit 2
  ;;
esac
