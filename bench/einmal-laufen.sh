#!/bin/sh
# Runs a benchmark binary as a test entry (the test command runs every
# benchmark once, with a minimal time): inside tests/support/eigenes-
# zuhause.sh, which gives it a home of its own, and here a program folder
# (QUORVANE_HOME) and a temporary folder (TMPDIR) below that home, so no
# benchmark reads the user's settings and two benchmarks running side by
# side never share a file.
# Usage: eigenes-zuhause.sh sh einmal-laufen.sh <benchmark> [arguments...]
set -eu
QUORVANE_HOME=$HOME/programm
TMPDIR=$HOME/tmp
mkdir -p "$QUORVANE_HOME" "$TMPDIR"
export QUORVANE_HOME TMPDIR
exec "$@"
