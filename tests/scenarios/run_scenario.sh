#!/usr/bin/env bash
# Runs one acceptance scenario in a fresh directory and compares what it
# printed, its exit code and the CSV it left with the files beside it.
#   run_scenario.sh RUNNER DIR NAME [SHOT_CHECK]
# DIR/NAME.scn      the script; a line "# exit: N" gives the expected exit code
# DIR/NAME.expected its standard output; a line "KEY=*" matches any "KEY=..."
# DIR/NAME.stderr   (optional) its standard error
# DIR/NAME.csv      (optional) the data.csv it must leave; without it, none
# DIR/NAME.shots    (optional) checks of the pictures its `shot` lines saved,
#                   run by the SHOT_CHECK program in the scenario's directory
#
# With ACCELMON_UPDATE_GOLDENS=1 in the environment it writes what the run
# printed and left back to NAME.expected, NAME.stderr and NAME.csv instead of
# comparing them, so that `git diff` shows what changed: "KEY=*" lines stay
# wildcards, NAME.stderr is written when it exists or the run wrote to
# standard error, and NAME.csv is written or removed as the run left a
# data.csv or none. The exit code and the shots are still checked.
set -u
runner=$1 dir=$2 name=$3 shot_check=${4:-}
script="$dir/$name.scn"
update=0
[ "${ACCELMON_UPDATE_GOLDENS:-0}" = 1 ] && update=1
if ! work=$(mktemp -d "${TMPDIR:-/tmp}/scenario-$name.XXXXXX"); then
    echo "cannot make a scratch directory in ${TMPDIR:-/tmp}"
    exit 1
fi
trap 'rm -rf "$work"' EXIT
# Qt wants a private runtime directory; without one it warns on stderr.
mkdir -m 700 "$work/xdg" && export XDG_RUNTIME_DIR="$work/xdg"

expected_exit=$(sed -n 's/^#[[:space:]]*exit:[[:space:]]*\([0-9]\+\)[[:space:]]*$/\1/p' "$script" | head -n 1)
expected_exit=${expected_exit:-0}

(cd "$work" && "$runner" "$script" >stdout 2>stderr)
status=$?
failed=0

if [ "$status" -ne "$expected_exit" ]; then
    echo "exit code $status, expected $expected_exit"
    failed=1
fi

# Lines "KEY=*" of the expected output stand for any value: put "*" in the
# actual output's line of that key before comparing (or writing it back).
wildcards="$dir/$name.expected"
[ -f "$wildcards" ] || wildcards=/dev/null
awk 'NR == FNR { if ($0 ~ /=\*$/) wild[substr($0, 1, length($0) - 1)] = 1; next }
     { eq = index($0, "="); if (eq > 0 && (substr($0, 1, eq) in wild)) $0 = substr($0, 1, eq) "*"; print }' \
    "$wildcards" "$work/stdout" >"$work/stdout.masked"

compare() {  # compare EXPECTED ACTUAL WHAT
    if [ "$update" = 1 ]; then
        cmp -s "$1" "$2" || { cp "$2" "$1" && echo "updated $1"; }
    elif ! cmp -s "$1" "$2"; then
        echo "--- $3 differs (expected -, actual +):"
        diff -u --label expected --label actual "$1" "$2" | head -n 200
        failed=1
    fi
}
compare "$dir/$name.expected" "$work/stdout.masked" "standard output"
if [ -f "$dir/$name.stderr" ] || { [ "$update" = 1 ] && [ -s "$work/stderr" ]; }; then
    compare "$dir/$name.stderr" "$work/stderr" "standard error"
elif [ "$status" -ne 0 ] || [ -s "$work/stderr" ]; then
    echo "--- standard error:"
    head -n 50 "$work/stderr"
fi
if [ "$update" = 1 ]; then
    if [ -f "$work/data.csv" ]; then
        compare "$dir/$name.csv" "$work/data.csv" "data.csv"
    elif [ -f "$dir/$name.csv" ]; then
        rm "$dir/$name.csv" && echo "removed $dir/$name.csv: the run left no data.csv"
    fi
elif [ -f "$dir/$name.csv" ]; then
    if [ -f "$work/data.csv" ]; then
        compare "$dir/$name.csv" "$work/data.csv" "data.csv"
    else
        echo "no data.csv was left"
        failed=1
    fi
elif [ -e "$work/data.csv" ]; then
    echo "a data.csv was left, none expected:"
    head -n 20 "$work/data.csv"
    failed=1
fi
if [ -f "$dir/$name.shots" ]; then
    if [ -z "$shot_check" ]; then
        echo "$name.shots needs the shot_check program"
        failed=1
    elif ! (cd "$work" && "$shot_check" "$dir/$name.shots"); then
        echo "--- the shots differ from $name.shots"
        failed=1
    fi
fi
exit "$failed"
