#!/usr/bin/env bash
# A lab folder that lacks one of its pieces stops the configuration with a message that
# names the folder and the piece.
#   missing_piece.sh SOURCE_DIR WORK_DIR
. "$(dirname "$0")/source_copy.sh" "$@"

# Each case: what to break (run in the copy), then what the message must say.
check() {
    local name=$1 break=$2 expected=$3
    rm -rf labs/TP998_Essai assets/TP998_Essai labs/Essai
    copy_lab TP505_Interrupteurs TP998_Essai
    eval "$break"
    if cmake -S . -B "$work/build-$name" -G Ninja >"$work/$name.log" 2>&1; then
        fail "$name: the configuration went through"
    fi
    grep -qF "$expected" "$work/$name.log" || { cat "$work/$name.log"; fail "$name: no message '$expected'"; }
    echo "$name: $expected"
}
check no_register 'rm labs/TP998_Essai/register.cpp' "labs/TP998_Essai: no register.cpp"
check no_record 'rm labs/TP998_Essai/parametres.json' "labs/TP998_Essai: no parametres.json"
check no_function 'sed -i "s/^void lier(/void relier(/" labs/TP998_Essai/register.cpp' \
    "labs/TP998_Essai/register.cpp: does not define"
check other_namespace 'sed -i "s/namespace tp998/namespace tp505/" labs/TP998_Essai/register.cpp' \
    "labs/TP998_Essai/register.cpp: does not define"
check no_generator 'rm assets/TP998_Essai/generer.py' "labs/TP998_Essai: no assets/TP998_Essai/generer.py"
check no_artwork 'rm assets/TP998_Essai/*.json' "labs/TP998_Essai: no artwork in assets/TP998_Essai/"
check no_assets 'rm -r assets/TP998_Essai' "labs/TP998_Essai: no assets/TP998_Essai/generer.py"
check bad_name 'mv labs/TP998_Essai labs/Essai' "labs/Essai: a lab folder is named"
