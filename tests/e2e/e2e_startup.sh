#!/usr/bin/env bash
# The real program starts on a virtual X server, maps its window "Спектры" where the main window
# belongs, and the screen shows the strip picture in Picture1 and Label5's light cyan.
# Usage: bash tests/e2e/e2e_startup.sh path/to/spectra
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"
strip=$here/../../assets/strip.png
[ -f "$strip" ] || e2e_fail "no strip picture at $strip"

# The places come from the program's own tables (e2e_load_places): the client area, Label5 and
# the strip's drawing area.
e2e_load_places "$1"
read -r client_left client_top client_width client_height <<<"$(e2e_places_value SCREEN_Form5)"
read -r label5_left label5_top label5_width label5_height \
    <<<"$(e2e_places_value SCREEN_Form5_Label5)"
# Its caption is centred in the top two lines; the lower left part is bare background.
label5_x=$((label5_left + 6))
label5_y=$((label5_top + label5_height * 2 / 3))

e2e_start_xvfb
e2e_start_program "$1"
window=$(e2e_wait_window "Спектры")
geometry=$(e2e_window_geometry "$window")
e2e_check "main window client area at $client_left, $client_top, $client_width x $client_height" \
    test "$geometry" = "$client_left $client_top $client_width $client_height"
[ "$E2E_FAILURES" -eq 0 ] || e2e_fail "window geometry is '$geometry'; the places below rely on it"

# Mapped is not yet painted.
e2e_wait_colour "$label5_x" "$label5_y" 0xC0 0xFF 0xFF 0
e2e_wait_still
shot=$E2E_TMP/startup.ppm
e2e_screenshot "$shot"

e2e_expect_colour "Label5 lower left" "$shot" "$label5_x" "$label5_y" 0xC0 0xFF 0xFF
e2e_expect_colour "Label5 bottom right" "$shot" $((label5_left + label5_width - 4)) \
    $((label5_top + label5_height - 4)) 0xC0 0xFF 0xFF
e2e_expect_colour "left of Label5 is the form" "$shot" $((label5_left - 3)) "$label5_y" \
    0xE0 0xE0 0xE0 2

# Picture pixels: the band's row 45 across the spectrum, its pale top, the blend below it, the
# black lower part and both ends of the picture. The X server shows the picture's own colours.
for point in "0 45" "40 45" "120 45" "200 45" "300 45" "377 45" "460 45" "560 45" "680 45" \
    "754 45" "300 0" "300 1" "500 8" "250 93" "400 97" "400 150" "754 182" "0 0"; do
    read -r col row <<<"$point"
    read -r r g b <<<"$(e2e_pixel "$strip" "$col" "$row")"
    read -r x y <<<"$(e2e_strip_point "$col" "$row")"
    e2e_expect_colour "strip ($col, $row)" "$shot" "$x" "$y" "$r" "$g" "$b" 2
done

e2e_check "the program still runs" e2e_program_running
e2e_finish
