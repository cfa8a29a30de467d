#!/usr/bin/env bash
# Installs a build into a fresh prefix and checks what a desktop needs from it: the three
# programs, the desktop entries pointing at installed programs and icons, the rules-file type the
# editor's entry claims, the AppStream files and the copyright file, and a manual page that renders
# without warnings.
#   install_tree_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >/dev/null

for program in tolvenar quillorn qel; do
  [[ -x $prefix/bin/$program ]] || fail "bin/$program is not installed"
done
"$prefix/bin/qel" --help >/dev/null || fail "the installed qel does not run"

share=$prefix/share
mime_xml=$share/mime/packages/qel-rules.xml
[[ -f $mime_xml ]] || fail "the rules-file type is not installed"
rules_type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$mime_xml")
character_xml=$share/mime/packages/qel-characters.xml
[[ -f $character_xml ]] || fail "the character and party file types are not installed"
character_types=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$character_xml" | tr '\n' ' ')
[[ $character_types == "application/x-qel-character application/x-qel-party " ]] ||
  fail "qel-characters.xml declares '$character_types'"

# The value of KEY in a desktop entry.
entry() { sed -n "s/^$2=//p" "$1"; }

# Desktop entries and AppStream files are named by reverse-DNS ids; the commands keep short names.
id_of() { echo "io.github.qel.${1^}"; }

for program in tolvenar quillorn; do
  desktop=$share/applications/$(id_of "$program").desktop
  if [[ ! -f $desktop ]]; then
    fail "$(id_of "$program").desktop is not installed"
    continue
  fi
  exec_line=$(entry "$desktop" Exec)
  [[ -x $prefix/bin/${exec_line%% *} ]] || fail "$program.desktop starts '${exec_line%% *}', which is not installed"
  icon=$(entry "$desktop" Icon)
  [[ -f $share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "$program.desktop shows icon '$icon', which is not installed"
done

# Each program is offered for its own files only: the editor for rules files, the generator for
# character files (never for rules files), each handed the file it is to open.
quillorn=$share/applications/$(id_of quillorn).desktop
tolvenar=$share/applications/$(id_of tolvenar).desktop
character_type=${character_types%% *}
[[ $(entry "$quillorn" Exec) == "quillorn %f" ]] || fail "quillorn.desktop does not pass the file to open"
[[ $(entry "$quillorn" MimeType) == "$rules_type;" ]] || fail "quillorn.desktop does not claim $rules_type"
[[ $(entry "$tolvenar" Exec) == "tolvenar %f" ]] || fail "tolvenar.desktop does not pass the file to open"
[[ $(entry "$tolvenar" MimeType) == "$character_type;" ]] || fail "tolvenar.desktop does not claim $character_type"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$tolvenar" "$quillorn" || fail "desktop-file-validate"
fi

# Software centres read the AppStream files; each must pass the validator and name the installed
# desktop entry and program, with no hint of the validator overridden.
for program in tolvenar quillorn; do
  id=$(id_of "$program")
  metainfo=$share/metainfo/$id.metainfo.xml
  if [[ ! -f $metainfo ]]; then
    fail "$id.metainfo.xml is not installed"
    continue
  fi
  grep -q "<id>$id</id>" "$metainfo" || fail "$id.metainfo.xml does not carry the id $id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "$id.metainfo.xml does not launch $id.desktop"
  grep -q "<binary>$program</binary>" "$metainfo" || fail "$id.metainfo.xml does not provide $program"
  if command -v appstreamcli >/dev/null; then
    report=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate $id.metainfo.xml: $report"
  fi
done
[[ -f $share/doc/qel/copyright ]] || fail "the copyright file is not installed in share/doc/qel"
for doc in character-file.md qel-character.schema.json; do
  [[ -f $share/doc/qel/$doc ]] || fail "$doc is not installed in share/doc/qel"
done

manual=$share/man/man1/qel.1.gz
[[ -f $manual ]] || manual=$share/man/man1/qel.1
if [[ ! -f $manual ]]; then
  fail "the qel manual page is not installed"
elif command -v man >/dev/null; then
  warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$manual" 2>&1 >/dev/null)
  [[ -z $warnings ]] || fail "the manual page renders with warnings: $warnings"
  for command in check dump convert roll odds sheet; do
    zcat -f "$manual" | grep -q "^\.SS \"qel $command" || fail "the manual page does not describe 'qel $command'"
    # Every option the command's own help names is in the manual too (written with escaped hyphens).
    for option in $("$prefix/bin/qel" "$command" --help | grep -o -- '--[a-z-]*' | sort -u); do
      zcat -f "$manual" | grep -qF -- "${option//-/\\-}" || fail "the manual page lacks 'qel $command $option'"
    done
  done
fi

if ((failures)); then
  exit 1
fi
echo "install tree ok"
