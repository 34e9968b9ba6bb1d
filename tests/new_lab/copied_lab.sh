#!/usr/bin/env bash
# The recipe of docs/architecture.md ("Adding a lab") followed on a copy of the source tree:
# the smallest lab copied under a new stem builds, is known to the program and opens from
# the catalogue topic it names, with nothing edited outside its two folders.
#   copied_lab.sh SOURCE_DIR WORK_DIR
. "$(dirname "$0")/source_copy.sh" "$@"

copy_lab TP305_LoiOhm TP999_Essai
# The copy places the kit's TP305 triangle as it is; it brings no copy of its own.
python3 - labs/TP999_Essai/parametres.json <<'DROP'
import json, sys
with open(sys.argv[1], encoding="utf-8") as f:
    record = json.load(f)
del record["triangle"]
with open(sys.argv[1], "w", encoding="utf-8") as f:
    json.dump(record, f, ensure_ascii=False, indent=2)
DROP
sed -i -e 's/"TP305"/"TP999"/g' -e 's/bt_ItemP305/bt_ItemP501/' -e 's/charger_TP305/charger_TP999/' \
    labs/TP999_Essai/*.cpp labs/TP999_Essai/*.h labs/TP999_Essai/parametres.json
sed -i 's/"TP305"/"TP999"/g' assets/TP999_Essai/*.json

# Unoptimised, without debug data: what is tested is that it builds and opens, and so it builds soonest.
cmake -S . -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE= >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log"; fail "the tree with the copied lab does not configure"; }
cmake --build "$work/build" --target paillasse -j "$(nproc)" >"$work/build.log" 2>&1 ||
    { tail -40 "$work/build.log"; fail "the tree with the copied lab does not build"; }
program=$work/build/app/paillasse

"$program" --help | sed -n '/^Labs/,/^Qt/p' | grep -qw TP999_Essai || fail "the program does not name TP999_Essai among its labs"

cat >"$work/copied_lab.txt" <<'SCRIPT'
click bt_ItemP500
expect alpha bt_ItemP501 1
click bt_ItemP501
tick 2
expect frame lanceurTP 8
expect frame TP999 1
click bt_TP1
tick 2
expect frame TP999 10
expect layout clean
SCRIPT
QT_QPA_PLATFORM=offscreen "$program" --script "$work/copied_lab.txt" --output-dir "$work/out" ||
    fail "the copied lab does not open from its topic"
echo "TP999_Essai, copied from TP305_LoiOhm, builds and opens from bt_ItemP501"
