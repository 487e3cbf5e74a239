#!/usr/bin/env bash
# scripts/build against a stand-in cmake on PATH that prints a given build
# output: a warning of the compiler, the linker or CMake, or a package CMake
# could not find, fails the build; a clean output passes, and the output is
# kept in <folder>/build-output.log.
# Usage: BuildTest.sh <path of scripts/build>
set -uo pipefail
build=$1
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
mkdir -p "$arbeit/bin"
# The stand-in prints $AUSGABE when it builds, and fails when $SCHEITERN is set.
cat >"$arbeit/bin/cmake" <<'STUB'
#!/bin/sh
echo "cmake $*" >>"$AUFRUFE"
if [ "$1" = --build ]; then
  printf '%b\n' "$AUSGABE"
  [ -z "$SCHEITERN" ]
else
  echo "-- Configuring done"
fi
STUB
chmod +x "$arbeit/bin/cmake"
bestanden=0
fehlgeschlagen=0

# name | build output | stand-in fails | expected exit code
faelle=(
  "sauber|[1/2] Building CXX object a.o\n[2/2] Linking CXX executable a||0"
  "compiler|../src/a.cpp:3:5: warning: unused variable 'x' [-Wunused-variable]||1"
  "linker|/usr/bin/ld: warning: b.o: missing .note.GNU-stack section||1"
  "cmake|CMake Warning (dev) at CMakeLists.txt:3 (project):||1"
  "paket|-- Could NOT find XKB (missing: XKB_LIBRARY XKB_INCLUDE_DIR)||1"
  "fehler|../src/a.cpp:3:5: error: 'x' was not declared|ja|1"
)
n=0
for fall in "${faelle[@]}"; do
  IFS='|' read -r name ausgabe scheitern code <<<"$fall"
  n=$((n + 1))
  ordner=$arbeit/b$n
  AUFRUFE=$arbeit/aufrufe$n AUSGABE=$ausgabe SCHEITERN=$scheitern PATH="$arbeit/bin:$PATH" \
    "$build" "$ordner" --target ziel -DX=1 >/dev/null 2>&1
  ergebnis=$?
  if [ "$ergebnis" -ne "$code" ]; then
    echo "FAILED: $name: exit code $ergebnis, expected $code"
    fehlgeschlagen=$((fehlgeschlagen + 1))
  else
    bestanden=$((bestanden + 1))
  fi
done
# The configure call carries warnings-as-errors and the caller's options, the
# build call the folder and the target; the log holds the build output.
erwartet="cmake -S . -B $arbeit/b1 -G Ninja -DQUORVANE_WERROR=ON -DX=1
cmake --build $arbeit/b1 -j $(nproc) --target ziel"
if [ "$(cat "$arbeit/aufrufe1")" = "$erwartet" ] &&
   grep -q "Linking CXX executable a" "$arbeit/b1/build-output.log"; then
  bestanden=$((bestanden + 1))
else
  echo "FAILED: calls or log: $(cat "$arbeit/aufrufe1")"
  fehlgeschlagen=$((fehlgeschlagen + 1))
fi
echo "$bestanden passed, $fehlgeschlagen failed"
[ "$fehlgeschlagen" -eq 0 ]
