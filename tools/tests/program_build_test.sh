#!/usr/bin/env bash
# The program build (`make build`) configured as the root Makefile configures it: its `all`
# builds the frame, the registration tool and every deliverable it registers, and no test
# program, benchmark or server that is not registered.
set -euo pipefail
# Run apart from any make that runs the tests.
unset MAKEFLAGS MFLAGS MAKELEVEL
src=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The Makefile's own configure command for the program build, in a folder of this test.
configure=$(make -n -C "$src" build BUILD_DIR="$tmp" | sed -n '/^cmake -S/,/[^\\]$/p')
[ -n "$configure" ] || { echo "no configure command in make -n build"; exit 1; }
(cd "$src" && eval "$configure") >"$tmp/configure.log" 2>&1 || { cat "$tmp/configure.log"; exit 1; }
gen=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$tmp/release/CMakeCache.txt")
[ "$gen" = Ninja ] || { echo "the test reads Ninja's build plan; the folder has $gen"; exit 1; }

ninja -C "$tmp/release" -t commands all >"$tmp/commands"
built=$(grep -oE ' -o (bin|lib)/[^ ]+' "$tmp/commands" | sed 's/^ -o //' | sort -u)
registered=$(grep -oE ' register( [^ ]+\.so)+' "$tmp/commands" | tr ' ' '\n' | grep '\.so$' |
  sed "s|^$tmp/release/||" | sort -u)
# Resource libraries are loaded by file name, never registered.
resources=$(cd "$tmp/release" && ls resource_libraries 2>/dev/null | sed 's|^|lib/|' || true)
servers=$(grep -E '^lib/[^/]+\.so$' <<<"$built" | grep -v '^lib/lib' |
  grep -vxF -f <(echo "$resources") || true)
tests=$(cd "$tmp/release" && ctest -N | sed -n 's/^ *Test *#[0-9]*: //p')
benchmarks=$(xargs -r -n1 basename <"$tmp/release/bench/benchmarks.list" 2>/dev/null || true)

fail=0
for needed in bin/dtmframe bin/dtmreg; do
  grep -qx "$needed" <<<"$built" || { echo "all does not build $needed"; fail=1; }
done
[ -n "$registered" ] || { echo "all registers no deliverable"; fail=1; }
if [ "$servers" != "$registered" ]; then
  echo "the servers all builds differ from those it registers:"
  diff <(echo "$servers") <(echo "$registered") || true
  fail=1
fi
for program in $tests $benchmarks; do
  if grep -qx "bin/$program" <<<"$built"; then echo "all builds bin/$program"; fail=1; fi
done
[ -n "$tests" ] || { echo "the program build defines no test entry to compare with"; fail=1; }
[ -n "$benchmarks" ] || { echo "the program build lists no benchmark to compare with"; fail=1; }
exit $fail
