#!/usr/bin/env bash
# The root Makefile configures a build folder with the generator that folder was first
# configured with (CMake refuses another one), and a new folder with Ninja when it is there.
set -euo pipefail
# Run apart from any make that runs the tests.
unset MAKEFLAGS MFLAGS MAKELEVEL
src=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# A PATH without ninja: only the tools the Makefile itself calls while choosing.
mkdir -p "$tmp/bin-no-ninja"
for t in sh sed nproc; do ln -s "$(command -v "$t")" "$tmp/bin-no-ninja/$t"; done
make=$(command -v make)

fail=0
# cached generator | PATH            | expected generator
while IFS='|' read -r cached path expected; do
  build="$tmp/build-$RANDOM$RANDOM"
  if [ -n "$cached" ]; then
    mkdir -p "$build/ci" "$build/release"
    printf 'CMAKE_GENERATOR:INTERNAL=%s\n' "$cached" >"$build/ci/CMakeCache.txt"
    cp "$build/ci/CMakeCache.txt" "$build/release/CMakeCache.txt"
  fi
  [ "$path" = "no-ninja" ] && p="$tmp/bin-no-ninja" || p="$PATH"
  for target in test-build build; do
    out=$(PATH="$p" "$make" -n -C "$src" "$target" BUILD_DIR="$build")
    if ! grep -qF -- "-G \"$expected\"" <<<"$out"; then
      echo "make $target (cached '$cached', $path): expected -G \"$expected\" in:"
      echo "$out"
      fail=1
    fi
  done
done <<'CASES'
Unix Makefiles|with-ninja|Unix Makefiles
Ninja|no-ninja|Ninja
|with-ninja|Ninja
|no-ninja|Unix Makefiles
CASES
exit $fail
