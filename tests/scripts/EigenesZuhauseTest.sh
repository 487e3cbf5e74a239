#!/usr/bin/env bash
# tests/support/eigenes-zuhause.sh, the launcher of the test entries that are
# no GoogleTest binary: the command runs with a home of its own, a new empty
# folder that is gone afterwards, while the home of the user who started the
# tests stays as it was; the command's exit code is passed on.
# Usage: EigenesZuhauseTest.sh <path of eigenes-zuhause.sh>
set -uo pipefail
starter=$1
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
# shellcheck source=Pruefhilfe.sh
. "$(dirname "$0")/Pruefhilfe.sh"

# The user's home, with Qt's saved file-chooser settings in it.
nutzer=$arbeit/nutzer
mkdir -p "$nutzer/.config"
printf '[FileDialog]\nlastVisited=file:///home\n' >"$nutzer/.config/QtProject.conf"
vorher=$(cd "$nutzer" && find . -printf '%p %s %T@\n' | sort)

# What the command sees: its variables, whether its home is empty, and the
# mode of its runtime folder.
HOME=$nutzer XDG_CONFIG_HOME=$nutzer/.config XDG_RUNTIME_DIR=/nirgends \
  sh "$starter" sh -c '
    printf "%s\n" "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" \
      "$XDG_CONFIG_DIRS" "$XDG_RUNTIME_DIR"
    find "$HOME" -type f | wc -l
    stat -c "%a %u" "$XDG_RUNTIME_DIR"
    echo gesehen >"$XDG_CONFIG_HOME/QtProject.conf"' >"$arbeit/sicht"
mapfile -t sicht <"$arbeit/sicht"
zuhause=${sicht[0]:-}
# Whether the path $1 lies inside the folder $2, or not.
innerhalb() { [ -n "$1" ] && [ "${1#"$2"/}" != "$1" ]; }
ausserhalb() { [ -n "$1" ] && ! innerhalb "$1" "$2"; }
wurzel=$(dirname "$zuhause")

pruefen "neu" "the home is not the user's: $zuhause" [ "$zuhause" != "$nutzer" ]
pruefen "ausserhalb" "the home lies outside the user's: $zuhause" \
  ausserhalb "$zuhause" "$nutzer"
for i in 1 2 3 4 5; do
  pruefen "xdg$i" "XDG folder ${sicht[$i]:-} lies in the test's folder $wurzel" \
    innerhalb "${sicht[$i]:-}" "$wurzel"
done
pruefen "leer" "the home starts empty (${sicht[6]:-} files)" [ "${sicht[6]:-}" = 0 ]
pruefen "laufzeit" "the runtime folder is the user's alone: ${sicht[7]:-}" \
  [ "${sicht[7]:-}" = "700 $(id -u)" ]
pruefen "entfernt" "the test's folder is gone afterwards: $wurzel" [ ! -e "$wurzel" ]
nachher=$(cd "$nutzer" && find . -printf '%p %s %T@\n' | sort)
pruefen "unberuehrt" "the user's home is as it was" [ "$vorher" = "$nachher" ]

# The command's exit code is the launcher's.
sh "$starter" sh -c 'exit 3'
code=$?
pruefen "code" "the exit code 3 is passed on (got $code)" [ "$code" = 3 ]

ergebnis
