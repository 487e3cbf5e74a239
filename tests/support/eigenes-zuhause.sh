#!/bin/sh
# Runs a test command with a home of its own, as the test main gives every
# GoogleTest binary: HOME, the XDG base folders (config, cache, data, the
# runtime folder with mode 0700) and the system-wide XDG config folders
# point to new empty folders, removed when the command has ended. So no
# test reads or writes what the user's home holds.
# Usage: eigenes-zuhause.sh <command> [arguments...]
set -eu
wurzel=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-test-XXXXXX")
trap 'rm -rf "$wurzel"' EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
mkdir -p "$wurzel/zuhause/.config" "$wurzel/zuhause/.cache" "$wurzel/zuhause/.local/share" \
  "$wurzel/xdg-system"
mkdir -m 0700 "$wurzel/laufzeit"
HOME=$wurzel/zuhause
XDG_CONFIG_HOME=$HOME/.config
XDG_CACHE_HOME=$HOME/.cache
XDG_DATA_HOME=$HOME/.local/share
XDG_CONFIG_DIRS=$wurzel/xdg-system
XDG_RUNTIME_DIR=$wurzel/laufzeit
export HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_CONFIG_DIRS XDG_RUNTIME_DIR
"$@"
