#!/usr/bin/env bash
# Bad command lines and bad scenario files: each must fail with a message that names the fault.
# Usage: bad_input.sh PROGRAM WORK_DIR
set -u
program=$1
work=$2
rm -rf "$work" && mkdir -p "$work/a-folder"
failures=0

# expect CODE MESSAGE -- ARGS...: the program exits with CODE and prints MESSAGE; it reads
# $input on standard input, and runs as $run (the program by default).
expect() {
    local code=$1 message=$2
    shift 3
    local out got
    out=$(printf '%s' "${input:-}" | timeout 60 ${run:-"$program"} "$@" 2>&1)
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
expect 0 "TP507_mvtVideo" -- --help
expect 2 "--open: no lab is named 'Nope'" -- --screenshot "$work/x.png" --open Nope
expect 2 "--system goes with --set-teacher-password" -- --system
expect 2 "-platform needs a value" -- -platform
expect 0 "" -- -platform offscreen --screenshot "$work/qt-option.png"

# Settings: the school's file and a pupil's own, in folders of the test's own.
export XDG_CONFIG_HOME=$work/home XDG_CONFIG_DIRS=$work/etc
mkdir -p "$work/home/paillasse"
truncate -s 3G "$work/home/paillasse/paillasse.conf"
expect 0 "paillasse.conf is larger than 64 KiB; it is not used" -- --screenshot "$work/x.png"
for host in 0x7f.1 2130706433 0 0177.0.0.1 "[::1]"; do
    printf '[site]\nhost=%s\n' "$host" >"$work/home/paillasse/paillasse.conf"
    expect 0 "the web site's host '$host' is not a valid host name" -- --screenshot "$work/x.png"
done
rm "$work/home/paillasse/paillasse.conf"
# The school's file as root writes it; a pupil is nobody, or the user running the tests.
pupil=$program
if [ "$(id -u)" = 0 ]; then
    input=$'abc\n' expect 0 "teacher password stored in $work/etc/paillasse/paillasse.conf" -- --set-teacher-password --system
    pupil="setpriv --reuid=65534 --regid=65534 --clear-groups $program"
    $pupil --help >/dev/null 2>&1 || pupil=""  # the build tree is not open to others
else
    XDG_CONFIG_HOME=$work/school input=$'abc\n' expect 0 "teacher password stored" -- --set-teacher-password
    mkdir -p "$work/etc/paillasse" && cp "$work/school/paillasse/paillasse.conf" "$work/etc/paillasse/"
fi
input=$'xyz\n' expect 1 "holds the teacher password; a user's own file cannot replace it" -- --set-teacher-password
[ ! -e "$work/home/paillasse/paillasse.conf" ] || { echo "FAIL: a pupil's own password was written"; failures=$((failures + 1)); }
# A desktop session's own configuration folder first: the school's file is still found.
XDG_CONFIG_DIRS=$work/session:$work/etc input=$'xyz\n' \
    expect 1 "$work/etc/paillasse/paillasse.conf holds the teacher password" -- --set-teacher-password
if [ -n "$pupil" ]; then
    run=$pupil input=$'abc\n' expect 1 "only root can write the school's settings file" -- --set-teacher-password --system
else
    echo "skipped: no other user can run $program, so a pupil's --system is not tried"
fi

# A program away from the build tree reads only the artwork installed with it, never the
# source tree's; artwork that does not load is a failure, not a blank picture.
mkdir -p "$work/installed/bin" "$work/installed/share/paillasse/launcher"
ln -f "$program" "$work/installed/bin/paillasse" 2>/dev/null || cp "$program" "$work/installed/bin/paillasse"
run=$work/installed/bin/paillasse expect 1 "the launcher's artwork did not load" -- --screenshot "$work/blank.png"
run=$work/installed/bin/paillasse expect 1 "the launcher's artwork did not load" -- --monkey 10
printf 'screenshot from-script.png\n' >"$work/blank.txt"
run=$work/installed/bin/paillasse expect 1 "the launcher's artwork did not load" -- --script "$work/blank.txt" --output-dir "$work"
rm -r "$work/installed/share"
run=$work/installed/bin/paillasse expect 1 "no artwork found" -- --screenshot "$work/blank.png"
[ ! -e "$work/blank.png" ] || { echo "FAIL: a blank picture was written"; failures=$((failures + 1)); }
unset XDG_CONFIG_HOME XDG_CONFIG_DIRS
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
expect controls visible|expect controls reachable
expect texts big|expect texts readable [PATH]
expect texts readable nowhere|no object 'nowhere'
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
