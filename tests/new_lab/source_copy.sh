# Sourced by the new-lab tests, with SOURCE_DIR WORK_DIR: leaves the shell in WORK_DIR/src,
# a copy of the source tree without its build trees, and gives them copy_lab.
set -euo pipefail
source=$1
work=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work/src"
tar -C "$source" --exclude=./build --exclude=./.git --exclude=__pycache__ -cf - . | tar -C "$work/src" -xf -
cd "$work/src"

# copy_lab FROM TO: both folders of lab FROM as lab TO, its namespace renamed.
copy_lab() {
    local from=${1%%[-_]*} to=${2%%[-_]*}
    cp -r "labs/$1" "labs/$2"
    cp -r "assets/$1" "assets/$2"
    sed -i -e "s/namespace ${from,,}/namespace ${to,,}/g" -e "s/${from,,}::/${to,,}::/g" "labs/$2"/*.cpp "labs/$2"/*.h
}
