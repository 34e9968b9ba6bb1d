#!/usr/bin/env bash
# A lab that uses a misspelt name: the scenario runner and the monkey fail naming the lab's
# file, its line and the path; a run that stands for the pupil's window goes on and says each
# place once on standard error.
# Usage: misspelt_lab.sh PROGRAM TESTS_DIR WORK_DIR
set -u
program=$1
tests=$2
work=$3
rm -rf "$work" && mkdir -p "$work"
failures=0
lab=tests/fixture/misspelt.cpp
start=$(grep -n '"btGO"' "$tests/fixture/misspelt.cpp" | cut -d: -f1)
tick=$(grep -n '"panneau.afichage"' "$tests/fixture/misspelt.cpp" | cut -d: -f1)
said_start="$lab:$start: used 'btGO' under 'misspelt', which does not exist"
said_tick="$lab:$tick: used 'panneau.afichage' under 'misspelt', which does not exist (no 'afichage' in 'panneau')"

# check WHAT CODE WANT_CODE OUTPUT LINE COUNT: LINE occurs COUNT times in OUTPUT, and the code is right.
check() {
    local what=$1 code=$2 want=$3 out=$4 line=$5 count=$6
    local got
    got=$(grep -cxF -- "$line" <<<"$out")
    if [ "$code" != "$want" ] || [ "$got" != "$count" ]; then
        echo "FAIL: $what -> exit $code (want $want), '$line' $got time(s) (want $count); output:"
        sed 's/^/    /' <<<"$out" | head -n 10
        failures=$((failures + 1))
    fi
}

script="$tests/cli/misspelt.txt"
out=$(timeout 60 "$program" --script "$script" --output-dir "$work" 2>/dev/null)
code=$?
check "script" $code 1 "$out" "$script:2: $said_start" 1
check "script" $code 1 "$out" "$script:3: $said_tick" 1
check "script" $code 1 "$out" "1 passed, 2 failed" 1

out=$(timeout 60 "$program" --monkey 200 --seed 1 --open misspelt 2>&1 >/dev/null)
code=$?
check "monkey" $code 1 "$out" "paillasse: the monkey used 2 missing child(ren):" 1
check "monkey" $code 1 "$out" "  $said_tick" 1

out=$(timeout 60 "$program" --screenshot "$work/misspelt.png" --open misspelt 2>&1 >/dev/null)
code=$?
check "window" $code 0 "$out" "paillasse: $said_start" 1
check "window" $code 0 "$out" "paillasse: $said_tick" 1

[ "$failures" = 0 ] && echo "misspelt lab: all cases pass"
exit $((failures > 0))
