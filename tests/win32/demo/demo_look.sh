#!/usr/bin/env bash
# The README's Wine demo run as a user would, on no display of its own, then its screenshot checked by
# the test program: title-bar glyphs and the forms' face.
#   demo_look.sh EDITION win32_demo_look_tests.exe
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
edition=$1
checker=$2
# A folder and a screenshot of its own: a user's demo may run beside the tests.
dir="$root/build/wine-demo-look"
shot="$root/artifacts/wine-demo-look-$edition.png"
rm -f "$shot"
status=0
env -u DISPLAY QUORLIN_DEMO_DIR="$dir" QUORLIN_DEMO_SHOT="$shot" "$root/scripts/wine-demo" "$edition" || status=$?
# The demo's log is kept with the tests' artifacts, which outlive build/ on CI.
cp "$dir/wine-demo-$edition.log" "$root/artifacts/wine-demo-look-$edition.log" 2>/dev/null || true
[ "$status" -eq 0 ] || exit "$status"
[ -s "$shot" ] || { echo "no screenshot: $shot" >&2; exit 1; }
bmp=$(mktemp --suffix=.bmp)
trap 'rm -f "$bmp"' EXIT
/usr/bin/convert "$shot" -type TrueColor BMP3:"$bmp"
"$root/scripts/wine-run" "$checker" "$bmp"
