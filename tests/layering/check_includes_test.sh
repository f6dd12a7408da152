#!/usr/bin/env bash
# The include check run on fixture/, a small tree that breaks each of its
# rules once beside includes that keep them: it must fail and name exactly
# the files and lines of fixture.expected.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
actual="$(bash "$here/check_includes.sh" "$here/fixture")"
status=$?
if ! diff -u "$here/fixture.expected" - <<<"$actual"; then
  echo "check_includes.sh: the report on fixture/ differs from fixture.expected (above)"
  exit 1
fi
if [ "$status" -ne 1 ]; then
  echo "check_includes.sh: exit status $status on fixture/, expected 1"
  exit 1
fi
