#!/usr/bin/env bash
# tools/bootstrap against stand-ins of the package manager on PATH: it installs non-interactively
# (the lists brought up to date first), waits while another process holds the package manager's
# lock, saying what it waits for, then installs only what is still missing, and gives up once its
# wait is used up. The stand-in `sleep` takes no time: each pause is a step of the other process.
set -euo pipefail
src=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
bin="$tmp/bin"
state="$tmp/state"
mkdir -p "$bin"

# Installed is every package the bootstrap asks for except those listed in state/missing.
cat >"$bin/dpkg-query" <<'EOF'
#!/usr/bin/env bash
for p; do :; done
grep -qx "$p" "$STATE/missing" && exit 1
printf 'install ok installed'
EOF
# Refuses as apt-get refuses while state/held names a lock the call takes (the lists' for an
# update, dpkg's for an install) and its holder; else updates or installs, refusing the packages
# listed in state/unavailable. Every call goes into state/log.
cat >"$bin/apt-get" <<'EOF'
#!/usr/bin/env bash
echo "apt-get $* (DEBIAN_FRONTEND=$DEBIAN_FRONTEND LC_ALL=$LC_ALL)" >>"$STATE/log"
read -r lock holder <"$STATE/held" || true
if { [ "$1" = update ] && [[ $lock == /var/lib/apt/lists/* ]]; } ||
  { [ "$1" != update ] && [[ $lock == /var/lib/dpkg/* ]]; }; then
  echo "E: Could not get lock $lock. It is held by process $holder" >&2
  echo "N: Be aware that removing the lock file is not a solution and may break your system." >&2
  exit 100
fi
[ "$1" = update ] && exit 0
for p; do
  case $p in -*|install) continue ;; esac
  if grep -qx "$p" "$STATE/unavailable"; then
    echo "E: Unable to locate package $p" >&2
    exit 100
  fi
  sed -i "/^$p\$/d" "$STATE/missing"
done
EOF
# A pause of the bootstrap: the other process goes on by one step. state/steps holds, one a
# line, the packages it has installed when that step ends ("-" none); after its last step it
# lets the lock go.
cat >"$bin/sleep" <<'EOF'
#!/usr/bin/env bash
echo "sleep $*" >>"$STATE/log"
step=$(head -n1 "$STATE/steps")
sed -i 1d "$STATE/steps"
for p in $step; do [ "$p" = - ] || sed -i "/^$p\$/d" "$STATE/missing"; done
[ -s "$STATE/steps" ] || : >"$STATE/held"
EOF
printf '#!/usr/bin/env bash\nexec "$@"\n' >"$bin/sudo"
chmod +x "$bin"/*

fail=0
# run NAME MISSING HELD STEPS UNAVAILABLE STATUS [WAIT_LIMIT]: runs the bootstrap with the
# packages MISSING, the lock HELD ("LOCK HOLDER", or empty) for the other process's STEPS
# (separated by ";") and the packages UNAVAILABLE; expects STATUS, then checks the calls against
# standard input and the output against the lines of the file "$tmp/expected-output".
run() {
  local name=$1 status=0
  rm -rf "$state"
  mkdir -p "$state"
  tr ' ' '\n' <<<"$2" | sed '/^$/d' >"$state/missing"
  printf '%s' "$3" >"$state/held"
  tr ';' '\n' <<<"$4" | sed '/^$/d' >"$state/steps"
  tr ' ' '\n' <<<"$5" | sed '/^$/d' >"$state/unavailable"
  : >"$state/log"
  STATE=$state PATH="$bin:$PATH" BOOTSTRAP_LOCK_WAIT=${7:-900} \
    "$src/tools/bootstrap" >"$tmp/out" 2>&1 || status=$?
  if [ "$status" -ne "$6" ]; then
    echo "$name: exit status $status, expected $6"
    fail=1
  fi
  if ! diff -u - "$state/log" >"$tmp/diff"; then
    echo "$name: package manager calls differ (- expected, + seen):"
    cat "$tmp/diff"
    fail=1
  fi
  while IFS= read -r line; do
    if ! grep -qxF -- "$line" "$tmp/out"; then
      echo "$name: no line \"$line\" in the output:"
      cat "$tmp/out"
      fail=1
    fi
  done <"$tmp/expected-output"
}
env='(DEBIAN_FRONTEND=noninteractive LC_ALL=C)'
lists='/var/lib/apt/lists/lock 4242 (apt-get)'
frontend='/var/lib/dpkg/lock-frontend 4242 (apt-get)'

: >"$tmp/expected-output"
run "everything there" "" "" "" "" 0 </dev/null

echo "bootstrap: installing clang lld ccache" >"$tmp/expected-output"
run "a fresh machine" "clang lld ccache" "" "" "" 0 <<EOF
apt-get update -q $env
apt-get install -y -q --no-install-recommends ccache $env
apt-get install -y -q --no-install-recommends clang lld $env
EOF

cat >"$tmp/expected-output" <<'EOF'
bootstrap: waiting for the package manager's lock, held by another process (Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)); 0 of 900 s waited
bootstrap: waiting for the package manager's lock, held by another process (Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)); 5 of 900 s waited
EOF
run "a second bootstrap while the first installs everything" \
  "clang lld ccache" "$lists" "-;clang lld ccache" "" 0 <<EOF
apt-get update -q $env
sleep 5
apt-get update -q $env
sleep 5
EOF

cat >"$tmp/expected-output" <<'EOF'
bootstrap: installing clang lld ccache
bootstrap: waiting for the package manager's lock, held by another process (Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)); 0 of 900 s waited
bootstrap: installing lld
EOF
run "the lock taken between the lists and the packages" \
  "clang lld ccache" "$frontend" "clang ccache" "" 0 <<EOF
apt-get update -q $env
apt-get install -y -q --no-install-recommends ccache $env
sleep 5
apt-get install -y -q --no-install-recommends lld $env
EOF

cat >"$tmp/expected-output" <<'EOF'
bootstrap: waiting for the package manager's lock, held by another process (Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)); 10 of 15 s waited
bootstrap: the package manager's lock is still held after 15 s (Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)); giving up: run tools/bootstrap again once the other process has finished
EOF
run "a lock never let go" "clang" "$frontend" "-;-;-;-" "" 1 15 <<EOF
apt-get update -q $env
apt-get install -y -q --no-install-recommends clang $env
sleep 5
apt-get install -y -q --no-install-recommends clang $env
sleep 5
apt-get install -y -q --no-install-recommends clang $env
sleep 5
apt-get install -y -q --no-install-recommends clang $env
EOF

cat >"$tmp/expected-output" <<'EOF'
E: Unable to locate package ccache
bootstrap: optional package ccache could not be installed; going on without it
E: Unable to locate package lld
EOF
run "packages the archive lacks" "lld ccache" "" "" "lld ccache" 100 <<EOF
apt-get update -q $env
apt-get install -y -q --no-install-recommends ccache $env
apt-get install -y -q --no-install-recommends lld $env
EOF

exit $fail
