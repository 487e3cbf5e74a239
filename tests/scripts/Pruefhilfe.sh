# The checks of the set-up script tests (sourced): pruefen counts a passed
# or failed condition, ergebnis prints the counts and fails when one failed.
bestanden=0
fehlgeschlagen=0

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

ergebnis() {
  echo "$bestanden passed, $fehlgeschlagen failed"
  [ "$fehlgeschlagen" -eq 0 ]
}
