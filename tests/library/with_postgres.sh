#!/bin/sh
# SPDX-FileCopyrightText: The Lumaro developers
# SPDX-License-Identifier: GPL-3.0-or-later

# with_postgres.sh COMMAND [ARG]...: runs COMMAND beside a throw-away PostgreSQL server.
#
# The cluster lives in a fresh temporary folder and listens only on a Unix socket there; as root
# it runs as nobody. COMMAND finds it through LUMARO_TEST_POSTGRES (a library URL of a role with
# a password, owner of its database), LUMARO_TEST_POSTGRES_ADMIN (the superuser's, for tests
# that make databases of their own) and PGPASSFILE, which holds both passwords as ~/.pgpass
# would. The server is stopped and the folder removed whatever happened. A server that cannot be
# started fails the run.
set -u

fail() {
    echo "with_postgres.sh: $*" >&2
    [ -f "$dir/server.log" ] && sed 's/^/    /' "$dir/server.log" >&2
    exit 1
}

bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[ -n "$bindir" ] && [ -x "$bindir/initdb" ] || {
    echo "with_postgres.sh: no PostgreSQL server installed (Debian's postgresql)" >&2
    exit 1
}
dir=$(mktemp -d /tmp/lumaro-pg.XXXXXX) || exit 1
as_server=""
if [ "$(id -u)" -eq 0 ]; then
    chown nobody:nogroup "$dir" || fail "cannot give $dir to nobody"
    as_server="setpriv --reuid=nobody --regid=nogroup --clear-groups --"
fi

cleanup() {
    if [ -f "$dir/data/postmaster.pid" ]; then
        (cd "$dir" && $as_server "$bindir/pg_ctl" -D "$dir/data" -m immediate -w stop) \
            >/dev/null 2>&1
    fi
    rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

admin_password="admin-$$-$(od -An -N8 -tx8 /dev/urandom | tr -d ' ')"
tech_password="tech-$$-$(od -An -N8 -tx8 /dev/urandom | tr -d ' ')"
printf '%s\n' "$admin_password" >"$dir/admin.pw"
chmod 600 "$dir/admin.pw"
[ -n "$as_server" ] && chown nobody:nogroup "$dir/admin.pw"

(cd "$dir" && $as_server "$bindir/initdb" -D "$dir/data" -U lumaro_admin --auth=scram-sha-256 \
    --pwfile="$dir/admin.pw" -E UTF8 --no-locale) >"$dir/initdb.log" 2>&1 ||
    { cat "$dir/initdb.log" >&2; fail "initdb failed"; }
rm -f "$dir/admin.pw"
(cd "$dir" && $as_server "$bindir/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
    -o "-k $dir -c listen_addresses=''" start) >/dev/null 2>&1 ||
    fail "the server did not start"

# libpq's password file: the socket folder is the host.
export PGPASSFILE="$dir/pgpass"
umask 077
printf '%s:5432:*:lumaro_admin:%s\n%s:5432:*:lumaro_tech:%s\n' \
    "$dir" "$admin_password" "$dir" "$tech_password" >"$PGPASSFILE"
psql() { "$bindir/psql" -X -q -v ON_ERROR_STOP=1 -h "$dir" -U lumaro_admin "$@"; }
psql -d postgres -c "CREATE ROLE lumaro_tech LOGIN CREATEDB PASSWORD '$tech_password'" &&
    psql -d postgres -c "CREATE DATABASE lumaro_library OWNER lumaro_tech" ||
    fail "could not make the test's role and database"

host=$(printf '%s' "$dir" | sed 's|/|%2F|g')
export LUMARO_TEST_POSTGRES="postgresql://lumaro_tech@$host/lumaro_library"
export LUMARO_TEST_POSTGRES_ADMIN="postgresql://lumaro_admin@$host/postgres"
export LUMARO_TEST_POSTGRES_BIN="$bindir"
"$@"
