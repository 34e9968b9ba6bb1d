#!/usr/bin/env bash
# Bad command lines and bad scenario files: each must fail with a message that names the fault.
# Usage: bad_input.sh PROGRAM WORK_DIR
set -u
program=$1
work=$2
rm -rf "$work" && mkdir -p "$work/a-folder"
failures=0

# expect CODE MESSAGE -- ARGS...: the program exits with CODE and prints MESSAGE.
expect() {
    local code=$1 message=$2
    shift 3
    local out got
    out=$(timeout 60 "$program" "$@" 2>&1 </dev/null)
    got=$?
    if [ "$got" != "$code" ] || [[ "$out" != *"$message"* ]]; then
        echo "FAIL: paillasse $* -> exit $got (want $code), output:"
        echo "$out" | head -n 5 | sed 's/^/    /'
        echo "    (wanted: $message)"
        failures=$((failures + 1))
    fi
}

# Command-line options.
expect 2 "--monkey: '-1' is not a whole number" -- --monkey -1
expect 2 "--monkey: 'abc' is not a whole number" -- --monkey abc
expect 2 "--monkey needs a whole number" -- --monkey
expect 2 "--seed: 'abc' is not a whole number" -- --monkey 1 --seed abc
expect 2 "--seed: '99999999999999999999999' is not a whole number" -- --monkey 1 --seed 99999999999999999999999
expect 2 "unknown option '--bogus'" -- --bogus
expect 2 "unknown option 'stray'" -- stray
expect 2 "--open needs a value" -- --open
expect 2 "--script needs at least one file" -- --script
expect 1 "the folder $work/none does not exist" -- --screenshot "$work/none/x.png"
expect 0 "--output-dir DIR" -- --help
expect 1 "the monkey reached 1 of 15 screens (missed 2 3" -- --monkey 0 --open TP505_Interrupteurs

# Scenario files that hold nothing to run, or cannot be read.
: >"$work/empty.txt"
printf '# only a comment\n\n   # another\n' >"$work/comments.txt"
expect 1 "empty.txt: holds no command" -- --script "$work/empty.txt"
expect 1 "comments.txt: holds no command" -- --script "$work/comments.txt"
expect 1 "a-folder: is a folder, not a scenario file" -- --script "$work/a-folder"
expect 1 "missing.txt: cannot be read" -- --script "$work/missing.txt"
# Only regular files, of a bounded size: a pipe would block for ever, a device read without end.
mkfifo "$work/pipe"
truncate -s 2M "$work/huge.txt"
expect 1 "/dev/null: is not a regular file" -- --script /dev/null
expect 1 "/dev/urandom: is not a regular file" -- --script /dev/urandom
expect 1 "pipe: is not a regular file" -- --script "$work/pipe"
expect 1 "huge.txt: is over 1024 KB" -- --script "$work/huge.txt"

# One bad command each: the line and what is wrong with it.
while IFS='|' read -r line message; do
    printf 'tick\n%s\n' "$line" >"$work/line.txt"
    message=${message//'$work'/$work}
    expect 1 "line.txt:2: $message" -- --script "$work/line.txt" --output-dir "$work/out"
done <<'CASES'
seed abc|seed: 'abc' is not a whole number
seed 99999999999999999999|seed: '99999999999999999999' is not a whole number
seed -4|seed: '-4' is not a whole number
tick abc|tick: 'abc' is not a whole number from 0 to 1000000
tick -5|tick: '-5' is not a whole number from 0 to 1000000
tick 2.5|tick: '2.5' is not a whole number from 0 to 1000000
wait -3|wait: '-3' is not a number of milliseconds
wait soon|wait: 'soon' is not a number of milliseconds
setting foo bar|unknown setting 'foo'
setting host|setting NAME VALUE
setting OS_windows maybe|setting OS_windows: true or false, not 'maybe'
choose lanceurTP.x abc|choose: 'abc' is not a whole number
drag lanceurTP from lanceurTP|drag PATH to TARGET
expect index lanceurTP x|expect index: 'x' is not a whole number
screenshot no-folder/x.png|screenshot: the folder $work/out/no-folder does not exist
wait 10000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000|wait: '10000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000' is not a number of milliseconds
click @10000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000,5|bad point '@10000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000,5'
expect x lanceurTP 10000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000|x of lanceurTP: expected 10000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000, got 0
expect x lanceurTP ""|x of lanceurTP: expected , got 0
expect member lanceurTP:noBt ""|member lanceurTP:noBt: expected , got
tick 1 2|tick [N]
open fixture now|open STEM
click lanceurTP twice|click PATH
expect x lanceurTP 0 0|expect x PATH VALUE
expect layout clean now|expect layout VALUE
CASES

# Commands without expectations still run: a screenshot script passes, its picture in the output folder.
printf 'tick 3\nscreenshot start.png\n' >"$work/shot.txt"
expect 0 "0 passed, 0 failed" -- --script "$work/shot.txt" --output-dir "$work/made/here"
[ -s "$work/made/here/start.png" ] || { echo "FAIL: start.png was not written into the output folder"; failures=$((failures + 1)); }

if [ "$failures" -ne 0 ]; then
    echo "$failures bad-input case(s) failed"
    exit 1
fi
echo "every bad-input case failed as it should"
