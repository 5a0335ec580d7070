#!/usr/bin/env bash
# The window program as a shell starts it: help and version without a display, the exit status
# without one, an unknown argument with and without one, and a start that ends after the first
# paint.
# Usage: command_line_test.sh PROGRAM VERSION
set -uo pipefail
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passed=0

# check NAME STATUS STDOUT-PATTERN STDERR-PATTERN -- COMMAND...: runs COMMAND without a display
# (what it needs it sets itself) and compares its exit status and both outputs (extended regular
# expressions over the whole output; "" for an empty one).
check() {
  local name=$1 status=$2 out=$3 err=$4
  shift 5
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work" XDG_RUNTIME_DIR="$work" \
    timeout 60 "$@" >"$work/out" 2>"$work/err"
  local got=$?
  local problems=()
  [ "$got" = "$status" ] || problems+=("exit status $got, expected $status")
  matches "$work/out" "$out" || problems+=("standard output does not match /$out/")
  matches "$work/err" "$err" || problems+=("standard error does not match /$err/")
  if [ ${#problems[@]} -eq 0 ]; then
    passed=$((passed + 1))
  else
    failures=$((failures + 1))
    echo "FAIL $name: ${problems[*]}"
    echo "--- standard output:"; cat "$work/out"
    echo "--- standard error:"; cat "$work/err"
  fi
}

matches() {
  if [ -z "$2" ]; then [ ! -s "$1" ]; else { tr '\n' '\036' <"$1"; echo; } | grep -Eq "^($2)$"; fi
}

# Patterns see the output as one line, each newline turned into \036.
nl=$'\036'
usage="usage: quaternionen \[--quit-after-first-paint\] \[QT-OPTION\.\.\.\]$nl"
no_display="quaternionen: no display: DISPLAY and WAYLAND_DISPLAY are not set\..*"

check help 0 "$usage.*--quit-after-first-paint$nl.*Exit status:.*" "" -- "$program" --help
check help-short 0 "$usage.*" "" -- "$program" -h
check help-after-qt-option 0 "$usage.*" "" -- "$program" -platform xcb --help
check version 0 "quaternionen $version$nl" "" -- "$program" --version
check version-unwritable 1 "" "" -- sh -c '"$0" --version >/dev/full' "$program"
check no-display 1 "" "$no_display" -- "$program"
check no-display-xcb-chosen 1 "" "$no_display" -- env QT_QPA_PLATFORM=xcb "$program"
check no-display-wayland-or-xcb 1 "" "$no_display" -- env "QT_QPA_PLATFORM=wayland;xcb" "$program"
check no-display-platform-option 1 "" "$no_display" -- env QT_QPA_PLATFORM=offscreen "$program" -platform xcb
check quit-after-first-paint 0 "" ".*" -- env QT_QPA_PLATFORM=offscreen "$program" --quit-after-first-paint
check quit-after-first-paint-platform-option 0 "" ".*" -- "$program" -platform offscreen --quit-after-first-paint
check quit-after-first-paint-scaled 0 "" ".*" -- \
  env QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 "$program" --quit-after-first-paint
check unknown-argument 2 "" ".*quaternionen: unknown argument '--bogus'$nl$usage.*" -- \
  "$program" -platform offscreen --bogus
# An unknown argument is a usage error before the display is looked for; Qt's own options are not.
check unknown-argument-without-display 2 "" "quaternionen: unknown argument '-v'$nl$usage.*" -- "$program" -v
check unknown-argument-after-qt-options 2 "" "quaternionen: unknown argument 'extra'$nl$usage.*" -- \
  "$program" -style fusion --reverse -stylesheet=none.qss extra
check qt-options-without-display 1 "" "$no_display" -- "$program" -style fusion --reverse -qwindowtitle Titel

echo "$passed passed, $failures failed"
[ "$failures" = 0 ]
