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
# shellcheck source=Pruefhilfe.sh
. "$(dirname "$0")/Pruefhilfe.sh"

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

# The packages of the two sets: what building and running the program needs
# (the run command), and what only the test command needs besides.
programm="cmake ninja-build g++ qt6-base-dev qt6-serialport-dev libxkbcommon-dev libxcb1-dev xdg-utils qt6-translations-l10n"
pruefung="libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev python3-ezdxf poppler-utils locales fonts-dejavu-core"
installiert="apt-get install -y --no-install-recommends"

# Cases: name | argument of scripts/deps | uid | sudo stand-in | missing
# packages | expected exit code | text expected in the output (empty: no
# output) | expected recorded calls ("-" for none; lines joined by ";").
faelle=(
  "ohne-sudo-fehlt-eins||1000||qt6-serialport-dev|1|su -c 'apt-get update && $installiert qt6-serialport-dev'|-"
  "ohne-sudo-fehlen-zwei||1000||cmake clang|1|missing: cmake clang|-"
  "ohne-sudo-nichts-fehlt||1000|||0||-"
  "sudo-verweigert||1000|sudo-nein|libxkbcommon-dev|1|missing: libxkbcommon-dev|-"
  "mit-sudo||1000|sudo|libxkbcommon-dev|0||sudo;apt-get update;sudo;$installiert libxkbcommon-dev"
  "als-root||0||qt6-base-dev|0||apt-get update;$installiert qt6-base-dev"
  "als-root-nichts-fehlt||0|||0||-"
  # The run command's set: the test-only packages are not its business.
  "run-nur-testpakete-fehlen|run|1000||$pruefung|0||-"
  "run-als-root|run|0||xdg-utils clang qt6-translations-l10n|0||apt-get update;$installiert xdg-utils qt6-translations-l10n"
  "run-ohne-sudo|run|1000||clang xdg-utils|1|su -c 'apt-get update && $installiert xdg-utils'|-"
  "run-alles-fehlt|run|0||$programm $pruefung|0||apt-get update;$installiert $programm"
  # The test command's set is everything, in the same order.
  "test-als-root|test|0||xdg-utils clang qt6-translations-l10n|0||apt-get update;$installiert xdg-utils qt6-translations-l10n clang"
  "test-alles-fehlt|test|0||$pruefung $programm|0||apt-get update;$installiert $programm $pruefung"
  "ohne-argument-wie-test||0||poppler-utils|0||apt-get update;$installiert poppler-utils"
  "unbekannte-menge|bau|0||cmake|2|unknown set \"bau\"|-"
)
for fall in "${faelle[@]}"; do
  IFS='|' read -r name argument uid sudo fehlt code text aufrufe <<<"$fall"
  einrichten "$name" "$sudo"
  argumente=()
  [ -n "$argument" ] && argumente=("$argument")
  ausgabe=$(PATH="$arbeit/$name/bin" FEHLT="$fehlt" UID_TEST="$uid" "$bash" "$deps" "${argumente[@]}" 2>&1)
  ergebnis=$?
  pruefen "$name" "exit code $ergebnis, expected $code" [ "$ergebnis" -eq "$code" ]
  if [ -n "$text" ]; then
    pruefen "$name" "output lacks \"$text\": $ausgabe" grep -qF -- "$text" <<<"$ausgabe"
  elif [ "$code" -eq 0 ]; then
    pruefen "$name" "unexpected output: $ausgabe" [ -z "$ausgabe" ]
  fi
  # Each missing package of the command's set is named, no other.
  menge="$programm"
  [ "$argument" = run ] || menge="$programm $pruefung"
  if [ "$code" -eq 1 ]; then
    for p in $fehlt; do
      if [[ " $menge " == *" $p "* ]]; then
        pruefen "$name" "output lacks $p" grep -qF -- "$p" <<<"$ausgabe"
      else
        pruefen "$name" "output names $p" [ "$(grep -cF -- "$p" <<<"$ausgabe")" -eq 0 ]
      fi
    done
  fi
  if [ "$aufrufe" = "-" ]; then
    pruefen "$name" "changed something: $(cat "$arbeit/$name/aufrufe" 2>/dev/null)" \
      [ ! -e "$arbeit/$name/aufrufe" ]
  else
    erwartet=$(tr ';' '\n' <<<"$aufrufe")
    pruefen "$name" "calls: $(cat "$arbeit/$name/aufrufe" 2>/dev/null)" \
      [ "$(cat "$arbeit/$name/aufrufe" 2>/dev/null)" = "$erwartet" ]
  fi
done

ergebnis
