#!/usr/bin/env bash
# Starts each program as a file manager does when a file is opened with it: one argument, the
# file's full path, which may hold blanks and letters beyond ASCII. The program must come up and
# stay up, and must not change the file it was handed.
#   launch_test.sh [--opens-character] FILE PROGRAM...
# Handed a rules file, Quillorn opens it and Tolvenar ignores its command line. With
# --opens-character the file is a character file, and each program must also have opened it: once
# stopped as a desktop stops it, its state folder lists the file among the recent character files
# and holds the character among those shown.
set -euo pipefail
opens_character=false
if [[ $1 == --opens-character ]]; then
  opens_character=true
  shift
fi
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
# A home of the test's own: the documents folder, and the state folder that keeps recent files.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_STATE_HOME="$work/home/.local/state"
mkdir -p "$HOME"
folder="$work/Règles de la table"
mkdir -p "$folder"
file="$folder/$(basename "$fixture")"
cp -p "$fixture" "$file"
cd "$work"  # Tolvenar keeps its settings in the working folder

# True when the program's history lists the file as recently opened and holds the character by
# its name: the file was read and the character shown.
opened() {
  python3 - "$XDG_STATE_HOME/qel/history.json" "$1" "$2" <<'PY'
import json, sys
history_path, path, name = sys.argv[1:]
try:
    history = json.load(open(history_path, encoding="utf-8"))
except OSError:
    sys.exit(1)
shown = [c["name"] for kept in history["rules_histories"] for c in kept["characters"]]
sys.exit(0 if path in history["recent_character_files"] and name in shown else 1)
PY
}

failures=0
for program in "$@"; do
  rm -rf "$XDG_STATE_HOME"
  "$program" "$file" >"$work/output" 2>&1 &
  pid=$!
  for _ in 1 2 3 4 5 6; do
    sleep 0.5
    kill -0 "$pid" 2>/dev/null || break
  done
  if kill -0 "$pid" 2>/dev/null; then
    # SIGTERM is how a desktop session ends a program: it closes as if the window were closed.
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null || true
    if $opens_character; then
      name=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))["name"])' "$fixture")
      opened "$file" "$name" || {
        echo "FAIL: $(basename "$program") did not open $file:" >&2
        cat "$work/output" >&2
        failures=$((failures + 1))
      }
    fi
  else
    status=0
    wait "$pid" || status=$?
    echo "FAIL: $(basename "$program") ended (status $status) when handed $file:" >&2
    cat "$work/output" >&2
    failures=$((failures + 1))
  fi
  pid=
  cmp -s "$fixture" "$file" || { echo "FAIL: $(basename "$program") changed $file" >&2; failures=$((failures + 1)); }
  [[ $(stat -c %Y "$fixture") == $(stat -c %Y "$file") ]] ||
    { echo "FAIL: $(basename "$program") touched $file" >&2; failures=$((failures + 1)); }
done
((failures == 0)) && echo "every program started with $(basename "$fixture")"
