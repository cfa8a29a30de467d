#!/usr/bin/env bash
# Starts each program as a file manager does when a rules file is opened with it: one argument,
# the file's full path, which may hold blanks and letters beyond ASCII. Quillorn opens the file and
# Tolvenar ignores its command line; either way the program must come up and stay up, and neither
# may change the file it was handed.
#   launch_test.sh RULES_FILE PROGRAM...
set -euo pipefail
fixture=$1
shift
work=$(mktemp -d)
pid=
cleanup() {
  [[ -n $pid ]] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export QT_QPA_PLATFORM=offscreen
folder="$work/Règles de la table"
mkdir -p "$folder"
rules="$folder/$(basename "$fixture")"
cp "$fixture" "$rules"
cd "$work"  # Tolvenar keeps its settings in the working folder

failures=0
for program in "$@"; do
  "$program" "$rules" >"$work/output" 2>&1 &
  pid=$!
  for _ in 1 2 3 4 5 6; do
    sleep 0.5
    kill -0 "$pid" 2>/dev/null || break
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    wait "$pid" 2>/dev/null || true
  else
    status=0
    wait "$pid" || status=$?
    echo "FAIL: $(basename "$program") ended (status $status) when handed $rules:" >&2
    cat "$work/output" >&2
    failures=$((failures + 1))
  fi
  pid=
  cmp -s "$fixture" "$rules" || { echo "FAIL: $(basename "$program") changed $rules" >&2; failures=$((failures + 1)); }
done
((failures == 0)) && echo "every program started with a rules file"
