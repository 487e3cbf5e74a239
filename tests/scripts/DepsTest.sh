#!/usr/bin/env bash
# scripts/deps against stand-ins on PATH: dpkg-query (reports the packages in
# $FEHLT as not installed), id (uid from $UID_TEST), apt-get and, where a case
# wants one, sudo (both record their calls). PATH holds only the stand-ins and
# grep, so the machine's own sudo, apt-get and dpkg-query are never reached.
# Usage: DepsTest.sh <path of scripts/deps>
set -uo pipefail
deps=$1
bash=$(command -v bash)
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
bestanden=0
fehlgeschlagen=0

# Stand-ins in $arbeit/<case>/bin; calls recorded in $arbeit/<case>/aufrufe.
einrichten() {  # case name, "sudo" for a working sudo, "sudo-nein" for a refusing one
  local bin=$arbeit/$1/bin
  mkdir -p "$bin"
  ln -s "$(command -v grep)" "$bin/grep"
  cat >"$bin/dpkg-query" <<'STUB'
#!/bin/sh
pkg=$3
for f in $FEHLT; do
  if [ "$f" = "$pkg" ]; then echo "dpkg-query: no packages found matching $pkg" >&2; exit 1; fi
done
printf 'install ok installed'
STUB
  printf '#!/bin/sh\n[ "$1" = -u ] && echo "$UID_TEST"\n' >"$bin/id"
  printf '#!/bin/sh\necho "apt-get $*" >>"%s"\n' "$arbeit/$1/aufrufe" >"$bin/apt-get"
  case ${2:-} in
    sudo) printf '#!/bin/sh\necho "sudo" >>"%s"\nexec "$@"\n' "$arbeit/$1/aufrufe" >"$bin/sudo" ;;
    sudo-nein)
      printf '#!/bin/sh\necho "sudo: a password is required" >&2\nexit 1\n' >"$bin/sudo" ;;
  esac
  chmod +x "$bin"/*
}

pruefen() {  # name, condition text, command...
  local name=$1 was=$2
  shift 2
  if "$@"; then
    bestanden=$((bestanden + 1))
  else
    echo "FAILED: $name: $was"
    fehlgeschlagen=$((fehlgeschlagen + 1))
  fi
}

# Cases: name | uid | sudo stand-in | missing packages | expected exit code |
# text expected in the output (empty: no output) | expected recorded calls
# ("-" for none; lines joined by ";").
faelle=(
  "ohne-sudo-fehlt-eins|1000||qt6-serialport-dev|1|su -c 'apt-get update && apt-get install -y --no-install-recommends qt6-serialport-dev'|-"
  "ohne-sudo-fehlen-zwei|1000||cmake clang|1|missing: cmake clang|-"
  "ohne-sudo-nichts-fehlt|1000|||0||-"
  "sudo-verweigert|1000|sudo-nein|libxkbcommon-dev|1|missing: libxkbcommon-dev|-"
  "mit-sudo|1000|sudo|libxkbcommon-dev|0||sudo;apt-get update;sudo;apt-get install -y --no-install-recommends libxkbcommon-dev"
  "als-root|0||qt6-base-dev|0||apt-get update;apt-get install -y --no-install-recommends qt6-base-dev"
  "als-root-nichts-fehlt|0|||0||-"
)
for fall in "${faelle[@]}"; do
  IFS='|' read -r name uid sudo fehlt code text aufrufe <<<"$fall"
  einrichten "$name" "$sudo"
  ausgabe=$(PATH="$arbeit/$name/bin" FEHLT="$fehlt" UID_TEST="$uid" "$bash" "$deps" 2>&1)
  ergebnis=$?
  pruefen "$name" "exit code $ergebnis, expected $code" [ "$ergebnis" -eq "$code" ]
  if [ -n "$text" ]; then
    pruefen "$name" "output lacks \"$text\": $ausgabe" grep -qF -- "$text" <<<"$ausgabe"
  elif [ "$code" -eq 0 ]; then
    pruefen "$name" "unexpected output: $ausgabe" [ -z "$ausgabe" ]
  fi
  # Each missing package is named.
  for p in $fehlt; do
    [ "$code" -eq 0 ] || pruefen "$name" "output lacks $p" grep -qF -- "$p" <<<"$ausgabe"
  done
  if [ "$aufrufe" = "-" ]; then
    pruefen "$name" "changed something: $(cat "$arbeit/$name/aufrufe" 2>/dev/null)" \
      [ ! -e "$arbeit/$name/aufrufe" ]
  else
    erwartet=$(tr ';' '\n' <<<"$aufrufe")
    pruefen "$name" "calls: $(cat "$arbeit/$name/aufrufe" 2>/dev/null)" \
      [ "$(cat "$arbeit/$name/aufrufe" 2>/dev/null)" = "$erwartet" ]
  fi
done

echo "$bestanden passed, $fehlgeschlagen failed"
[ "$fehlgeschlagen" -eq 0 ]
