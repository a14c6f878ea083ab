#!/usr/bin/env bash
# Installs the build into a fresh prefix and asks the desktop's own tools about
# it: the entry is valid, a .mnu file has Menuvell's type, and the entry is the
# program registered to open it.
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$prefix/install.log" 2>&1 \
  || { cat "$prefix/install.log"; fail "cmake --install"; }
entry="$prefix/share/applications/menuvell.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate $entry"

# As a desktop sees the installation: its programs on the path, its data beside
# the system's, and nothing of the user's.
export PATH="$prefix/bin:$PATH" XDG_DATA_DIRS="$prefix/share:/usr/share" XDG_DATA_HOME="$prefix/home"
type=application/x-menuvell-menu
for name in Sample.mnu SAMPLE.MNU; do
  cp "$(dirname "$0")/../examples/Sample.mnu" "$prefix/$name"
  found="$(gio info -a standard::content-type "$prefix/$name" | sed -n 's/^ *standard::content-type: //p')"
  [ "$found" = "$type" ] || fail "$name has the type '$found', not $type"
done
grep -qx "$type text/plain" "$prefix/share/mime/subclasses" || fail "$type is no kind of text/plain"
# Read whole before searching: grep -q leaving early would break the pipe.
handlers="$(gio mime "$type")"
grep -qx $'\tmenuvell.desktop' <<<"$handlers" || fail "menuvell.desktop is not registered for $type"

[ "$(menuvell --version)" = 'Menuvell 1.0.0' ] || fail "the installed program does not run"

# The entry's command, given a file for %f as the desktop gives it, opens that
# file: once open, the program lists it among its recent files.
examples="$(cd "$(dirname "$0")/../examples" && pwd)"
export XDG_CONFIG_HOME="$prefix/config" QT_QPA_PLATFORM=offscreen
settings="$XDG_CONFIG_HOME/Menuvell/Menuvell.conf"
mkdir -p "$(dirname "$settings")"
printf '[Setting]\nTC%%20Installation%%20Folder=%s/\n' "$examples" >"$settings"
file="$prefix/My Menu.mnu"
cp "$examples/Sample.mnu" "$file"
read -r -a command <<<"$(sed -n 's/^Exec=//p' "$entry")"
for i in "${!command[@]}"; do
  [ "${command[$i]}" = %f ] && command[$i]="$file"
done
"${command[@]}" &
program=$!
trap 'kill $program 2>/dev/null; rm -rf "$prefix"' EXIT
for _ in $(seq 1 200); do
  grep -qF "$file" "$settings" && break
  kill -0 $program 2>/dev/null || fail "the entry's command ended"
  sleep 0.1
done
grep -qF "$file" "$settings" || fail "the entry's command did not open $file"
echo "installed desktop integration: ok"
