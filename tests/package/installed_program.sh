#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root, and runs the program from there
# as a school would: its own artwork, never the source tree's; a menu entry and a software
# centre description that their validators accept.
# Usage: installed_program.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd)
work=$build/installed-package
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

rm -rf "$work" "$build"/paillasse_*.deb && mkdir -p "$work"
(cd "$build" && cpack -G DEB >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }
deb=$(ls "$build"/paillasse_*.deb)
dpkg -x "$deb" "$work/root"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6core6 libqt6gui6 libqt6multimedia6 libcrypt1 fonts-dejavu-core; do
    [[ "$depends" == *"$lib"* ]] || fail "the package does not depend on $lib (Depends: $depends)"
done

desktop=$work/root/usr/share/applications/fr.paillasse.Paillasse.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the menu entry"
grep -qx 'Categories=Education;Science;Chemistry;Physics;' "$desktop" || fail "the menu entry's categories"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/fr.paillasse.Paillasse.metainfo.xml" >"$work/appstream.log" 2>&1 ||
    { cat "$work/appstream.log"; fail "appstreamcli refuses the metainfo"; }
[ -s "$work/root/usr/share/icons/hicolor/scalable/apps/fr.paillasse.Paillasse.svg" ] || fail "no icon in the hicolor theme"
[ -s "$work/root/usr/lib/paillasse/libpaillasse_audio.so" ] || fail "no sound module where the program looks for it"

# Moved elsewhere whole, as a package manager could place it; run from a folder away from
# the sources, with a home of its own.
mv "$work/root" "$work/moved"
program=$work/moved/usr/bin/paillasse
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CONFIG_DIRS=$work/etc
export TMPDIR=$work/tmp XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$TMPDIR" && mkdir -m 700 -p "$XDG_RUNTIME_DIR"
cd "$work"

"$program" --screenshot "$work/lab.png" --open TP305_LoiOhm >"$work/screenshot.log" 2>&1 ||
    { cat "$work/screenshot.log"; fail "the installed program took no picture of TP305_LoiOhm"; }
python3 - "$work/lab.png" <<'PY' || fail "the picture of TP305_LoiOhm is blank"
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
pos, idat = 8, b""
while pos < len(data):
    size, kind = struct.unpack(">I4s", data[pos:pos + 8])
    if kind == b"IDAT":
        idat += data[pos + 8:pos + 8 + size]
    pos += 12 + size
# A blank picture holds a handful of byte values whatever the row filters; a lab, hundreds.
sys.exit(0 if len(set(zlib.decompress(idat))) > 64 else 1)
PY

stems=$("$program" --help | sed -n '/^Labs/,/^Qt/p' | sed '1d;$d')
: >"$work/every-lab.txt"
for stem in $stems; do
    printf 'open %s\ntick 5\nexpect layout clean\nclick bt_Initialiser\ntick 2\nexpect exists bt_Professeur true\n' "$stem" >>"$work/every-lab.txt"
done
source=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
folders=$(cd "$source/labs" && ls -d */ | wc -l)
[ "$(wc -w <<<"$stems")" = "$folders" ] || fail "the program names $(wc -w <<<"$stems") labs, not the $folders lab folders"
"$program" --script "$work/every-lab.txt" --output-dir "$work/out" >"$work/every-lab.log" 2>&1 ||
    { tail -n 20 "$work/every-lab.log"; fail "a lab does not open in the installed program"; }

# The program alone, without the artwork installed with it: it must not fall back on the
# source tree, and says so instead of writing a blank picture.
mkdir -p "$work/lonely/bin" && cp "$program" "$work/lonely/bin/"
out=$("$work/lonely/bin/paillasse" --screenshot "$work/lonely.png" 2>&1)
[ $? = 1 ] && [[ "$out" == *"no artwork found"* ]] || fail "without its artwork: $out"
[ ! -e "$work/lonely.png" ] || fail "without its artwork, a picture was written"

if [ "$failures" -ne 0 ]; then
    echo "$failures installed-program check(s) failed"
    exit 1
fi
echo "the package installs and runs on its own: $(basename "$deb")"
