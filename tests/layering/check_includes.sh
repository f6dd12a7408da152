#!/usr/bin/env bash
# Checks that the program's #include "..." lines keep to the layering:
#   app/ tools/ bench/  ->  monitor/ hid/  ->  runtime/ resources/  ->  platform/
# A file includes from its own layer and the ones below it, by a path from
# the project's root. A view of the runtime (runtime/qt/, runtime/win32/)
# and a HID backend (platform/hidraw/, platform/sim/) are included only by
# their own files and by the programs, which wire a view and a bus together:
# the runtime's model, the window and the rest of the platform never see them.
#
#   check_includes.sh ROOT
#
# Prints each include that breaks this as FILE:LINE (FILE from ROOT) and
# exits 1; exits 0 when there is none. tests/ is free to include anything.
set -euo pipefail
root="$1"
folders=(app tools bench monitor hid runtime resources platform)
plugins=(runtime/qt runtime/win32 platform/hidraw platform/sim)

# The layer of a top folder, 1 the highest; empty for a folder in none.
layer() {
  case "$1" in
    app | tools | bench) echo 1 ;;
    monitor | hid) echo 2 ;;
    runtime | resources) echo 3 ;;
    platform) echo 4 ;;
  esac
}

# The view or backend folder a path lies in, if any.
plugin_of() {
  local p
  for p in "${plugins[@]}"; do
    if [[ "$1" == "$p"/* ]]; then echo "$p"; return; fi
  done
}

plugin_kind() {
  case "$1" in
    runtime/*) echo "a view of the runtime" ;;
    *) echo "a HID backend" ;;
  esac
}

# Why FILE may not include INCLUDED; nothing when it may.
objection() {
  local file="$1" included="$2" from to target_plugin
  if [ ! -f "$root/$included" ]; then
    echo "not a path from the project's root"
    return
  fi
  from="$(layer "${file%%/*}")"
  to="$(layer "${included%%/*}")"
  if [ -z "$to" ]; then
    echo "${included%%/*}/ is outside the program"
  elif [ "$to" -lt "$from" ]; then
    echo "${included%%/*}/ is a layer above ${file%%/*}/"
  fi
  target_plugin="$(plugin_of "$included")"
  if [ -n "$target_plugin" ] && [ "$from" -ne 1 ] && [ "$(plugin_of "$file")" != "$target_plugin" ]; then
    echo "$target_plugin/ is $(plugin_kind "$target_plugin"), which only its own files and app/ tools/ bench/ include"
  fi
}

present=()
for dir in "${folders[@]}"; do
  [ -d "$root/$dir" ] && present+=("$dir")
done
[ ${#present[@]} -gt 0 ] || { echo "check_includes: no program folders under $root" >&2; exit 2; }

violations=0
while IFS=: read -r file line text; do
  included="${text#*\"}"
  included="${included%%\"*}"
  while IFS= read -r why; do
    [ -n "$why" ] || continue
    echo "$file:$line: #include \"$included\": $why"
    violations=$((violations + 1))
  done < <(objection "$file" "$included")
done < <(cd "$root" && find "${present[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) | LC_ALL=C sort |
         xargs grep -Hn -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' || true)

if [ "$violations" -gt 0 ]; then
  echo "$violations include(s) against the layering: app/ tools/ bench/ -> monitor/ hid/ -> runtime/ resources/ -> platform/"
  exit 1
fi
