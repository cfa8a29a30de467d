#!/usr/bin/env bash
# qel as a process: its output streams as the shell sees them, and the terminal demo that
# tools/setup run shows on a machine without a display.
#   qel_process_test.sh QEL SOURCE_DIR
set -uo pipefail
qel=$1
source_dir=$2
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

out=$("$qel" --version) && [[ $out == "qel 2.10" ]] || fail "--version printed '$out'"

err=$("$qel" dump --builtin 2>&1 >/dev/full)
status=$?
[[ $status -eq 1 ]] || fail "dump to /dev/full exited $status"
[[ $err == "qel: cannot write to standard output: No space left on device" ]] || fail "/dev/full: '$err'"

# With SIGPIPE ignored a reader that goes away is a write error, not a silent end.
err=$( { trap '' PIPE; "$qel" roll --count 100000 --seed 1 | head -c 1 >/dev/null; } 2>&1)
[[ $err == "qel: cannot write to standard output: Broken pipe" ]] || fail "closed pipe: '$err'"

demo=$(env -u DISPLAY -u WAYLAND_DISPLAY bash "$source_dir/tools/terminal-demo" "$qel")
status=$?
[[ $status -eq 0 ]] || fail "terminal demo exited $status"
for expected in "rolled:" "adjusted:" "races:" "classes:" "Starting gold:" "Saving Throws"; do
  [[ $demo == *"$expected"* ]] || fail "terminal demo lacks '$expected'"
done

exit $((failures > 0))
