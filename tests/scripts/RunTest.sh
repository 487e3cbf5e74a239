#!/usr/bin/env bash
# scripts/run in a copy of the project's layout with stand-ins: scripts/deps,
# cmake and the program record their calls. Without a graphical session the
# command says so in one line and installs, builds and starts nothing; with
# one (or with a Qt platform chosen) it installs the run command's packages,
# builds only the program and starts it with the arguments given.
# Usage: RunTest.sh <path of scripts/run>
set -uo pipefail
run=$1
bash=$(command -v bash)
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
# shellcheck source=Pruefhilfe.sh
. "$(dirname "$0")/Pruefhilfe.sh"

# A project copy: scripts/run itself, stand-ins for scripts/deps and the
# program, cmake on PATH; each records "<what> <arguments>" in aufrufe.
einrichten() {  # case name
  local p=$arbeit/$1
  mkdir -p "$p/scripts" "$p/bin" "$p/build/src/app"
  cp "$run" "$p/scripts/run"
  for stub in "$p/scripts/deps:deps" "$p/bin/cmake:cmake" "$p/build/src/app/quorvane:quorvane"; do
    printf '#!/bin/sh\necho "%s $*" >>"%s"\n' "${stub##*:}" "$p/aufrufe" >"${stub%%:*}"
    chmod +x "${stub%%:*}"
  done
  ln -s "$(command -v dirname)" "$p/bin/dirname"
  ln -s "$(command -v nproc)" "$p/bin/nproc"
}

ohne_anzeige="scripts/run: Quorvane braucht eine grafische Sitzung / needs a graphical session (DISPLAY, WAYLAND_DISPLAY) - oder/or: xvfb-run ./scripts/run"
gebaut="deps run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_TESTS=OFF -DQUORVANE_BENCH=OFF
cmake --build build -j $(nproc) --target quorvane"

# Cases: name | DISPLAY | WAYLAND_DISPLAY | QT_QPA_PLATFORM | expected exit
# code | expected output ("-" none) | expected calls ("-" none).
faelle=(
  "ohne-anzeige||||1|$ohne_anzeige|-"
  "x11|:0|||0|-|$gebaut
quorvane -x datei.kor"
  "wayland||wayland-0||0|-|$gebaut
quorvane -x datei.kor"
  "plattform-gewaehlt|||offscreen|0|-|$gebaut
quorvane -x datei.kor"
)
for fall in "${faelle[@]}"; do
  IFS='|' read -r -d '' name anzeige wayland plattform code text aufrufe <<<"$fall"
  aufrufe=${aufrufe%$'\n'}
  einrichten "$name"
  p=$arbeit/$name
  ausgabe=$(env -i PATH="$p/bin" DISPLAY="$anzeige" WAYLAND_DISPLAY="$wayland" \
                QT_QPA_PLATFORM="$plattform" "$bash" "$p/scripts/run" -x datei.kor 2>&1)
  ergebnis=$?
  pruefen "$name" "exit code $ergebnis, expected $code" [ "$ergebnis" -eq "$code" ]
  if [ "$text" = - ]; then
    pruefen "$name" "unexpected output: $ausgabe" [ -z "$ausgabe" ]
  else
    pruefen "$name" "output: $ausgabe" [ "$ausgabe" = "$text" ]
    pruefen "$name" "output is not one line" [ "$(wc -l <<<"$ausgabe")" -eq 1 ]
  fi
  if [ "$aufrufe" = - ]; then
    pruefen "$name" "ran something: $(cat "$p/aufrufe" 2>/dev/null)" [ ! -e "$p/aufrufe" ]
  else
    pruefen "$name" "calls: $(cat "$p/aufrufe" 2>/dev/null)" [ "$(cat "$p/aufrufe" 2>/dev/null)" = "$aufrufe" ]
  fi
done

ergebnis
