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
set -u
runner=$1 dir=$2 name=$3 shot_check=${4:-}
script="$dir/$name.scn"
work=$(mktemp -d "${TMPDIR:-/tmp}/scenario-$name.XXXXXX")
# Qt wants a private runtime directory; without one it warns on stderr.
mkdir -m 700 "$work/xdg" && export XDG_RUNTIME_DIR="$work/xdg"
trap 'rm -rf "$work"' EXIT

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
# actual output's line of that key before comparing.
awk 'NR == FNR { if ($0 ~ /=\*$/) wild[substr($0, 1, length($0) - 1)] = 1; next }
     { eq = index($0, "="); if (eq > 0 && (substr($0, 1, eq) in wild)) $0 = substr($0, 1, eq) "*"; print }' \
    "$dir/$name.expected" "$work/stdout" >"$work/stdout.masked"

compare() {  # compare EXPECTED ACTUAL WHAT
    if ! cmp -s "$1" "$2"; then
        echo "--- $3 differs (expected -, actual +):"
        diff -u --label expected --label actual "$1" "$2" | head -n 200
        failed=1
    fi
}
compare "$dir/$name.expected" "$work/stdout.masked" "standard output"
if [ -f "$dir/$name.stderr" ]; then
    compare "$dir/$name.stderr" "$work/stderr" "standard error"
elif [ "$status" -ne 0 ] || [ -s "$work/stderr" ]; then
    echo "--- standard error:"
    head -n 50 "$work/stderr"
fi
if [ -f "$dir/$name.csv" ]; then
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
