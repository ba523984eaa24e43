#!/usr/bin/env bash
# The pictures a learner takes for a report, in the real program under metacity, by real keys:
#   - with hydrogen's lines kept after "Стоп", Ctrl+C puts one clipboard entry that another
#     program reads both as a PNG, pixel for pixel the strip's canvas as the screen shows it, and
#     as UTF-8 text, the strip's description with the gas, the slit and the lines;
#   - Ctrl+S opens the save dialog; a path typed into it and Return write a PNG file of the same
#     pixels; Return alone saves under the name it suggests, in the home folder (the script's home
#     has no folder of pictures), a name that says the gas and the slit;
#   - Ctrl+Shift+S and Escape write nothing.
# Usage: bash tests/e2e/e2e_pictures.sh path/to/spectra
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"
# shellcheck source=tests/e2e/wm.sh
source "$here/wm.sh"
program=$1
command -v xclip >/dev/null 2>&1 || e2e_fail "no xclip (package xclip)"

e2e_load_places "$program"
# The canvas in the main window's client area, at 100 %: the drawing area.
read -r strip_dx strip_dy strip_w strip_h <<<"$(e2e_places_value STRIP_Form5_Picture1)"
click_control() {
    local dx dy
    read -r dx dy <<<"$(e2e_centre_in "$2")"
    e2e_click_in "$1" "$dx" "$dy"
}
# pixels_differing A B: how many pixels of the two pictures differ (ImageMagick's count).
pixels_differing() {
    compare -metric AE "$1" "$2" null: 2>&1 || true
}
# wait_file PATH: until PATH exists and has stayed the same size for 0.2 s.
# shellcheck disable=SC2317 # called through e2e_check
wait_file() {
    local start=$SECONDS size=
    while true; do
        if [ -f "$1" ] && [ "$(stat -c %s "$1")" = "$size" ]; then
            return 0
        fi
        size=$(stat -c %s "$1" 2>/dev/null || true)
        ((SECONDS - start < 10)) || return 1
        sleep 0.2
    done
}
# home_pictures: the PNG files in the home folder, one a line.
home_pictures() { find "$HOME" -maxdepth 1 -name '*.png' -printf '%f\n' | sort; }

e2e_start_xvfb
e2e_start_wm metacity
e2e_start_program "$program"
main=$(e2e_wait_window "Спектры")
e2e_wait_framed "$main"
e2e_focus "$main"
e2e_wait_still

# Hydrogen's lines, kept after "Стоп".
click_control "$main" Check1   # H
click_control "$main" Command3 # "Пуск"
sleep 0.3
click_control "$main" Command3 # "Стоп"
e2e_wait_still

# Ctrl+C: one entry, a picture and a text.
xdotool key ctrl+c
sleep 0.3
targets=$(xclip -selection clipboard -t TARGETS -o || true)
e2e_check "the clipboard offers a PNG picture (targets: ${targets//$'\n'/ })" \
    grep -qx image/png <<<"$targets"
e2e_check "the clipboard offers UTF-8 text" grep -qx UTF8_STRING <<<"$targets"
xclip -selection clipboard -t image/png -o >"$E2E_TMP/copied.png" || true
text=$(xclip -selection clipboard -t UTF8_STRING -o || true)
e2e_log "the copied text: $text"
e2e_check "the text names the gas and the slit" grep -q "^H; щель 0,3 мм\." <<<"$text"
e2e_check "the text names the red line" grep -q "656 нм" <<<"$text"

# The copied picture is the strip's canvas as the screen shows it.
read -r origin_x origin_y <<<"$(e2e_place "$main")"
e2e_screenshot "$E2E_TMP/screen.png"
convert "$E2E_TMP/screen.png" -crop "${strip_w}x${strip_h}+$((origin_x + strip_dx))+$((origin_y + strip_dy))" \
    +repage "$E2E_TMP/canvas.png"
size=$(identify -format '%wx%h' "$E2E_TMP/copied.png" 2>/dev/null || true)
e2e_check "the copied picture is ${strip_w}x${strip_h} (got $size)" \
    test "$size" = "${strip_w}x${strip_h}"
differing=$(pixels_differing "$E2E_TMP/copied.png" "$E2E_TMP/canvas.png")
e2e_check "the copied picture is the strip on the screen ($differing pixels differ)" \
    test "$differing" = 0

# Ctrl+S: the save dialog, a path typed into it, Return.
xdotool key ctrl+s
dialog=$(e2e_wait_window "Сохранить снимок")
e2e_wait_framed "$dialog"
sleep 0.5
e2e_screenshot "$E2E_TMP/dialog.png"
saved=$E2E_TMP/saved.png
xdotool key ctrl+a
xdotool type --delay 20 "$saved"
xdotool key Return
e2e_check "Return in the dialog wrote $saved" wait_file "$saved"
differing=$(pixels_differing "$saved" "$E2E_TMP/canvas.png")
e2e_check "the saved picture is the strip on the screen ($differing pixels differ)" \
    test "$differing" = 0
e2e_wait_window_gone "Сохранить снимок"

# Return alone: the name the dialog suggests, in the home folder.
e2e_check "no picture in the home folder yet" test -z "$(home_pictures)"
xdotool key ctrl+s
dialog=$(e2e_wait_window "Сохранить снимок")
e2e_wait_framed "$dialog"
sleep 0.5
xdotool key Return
e2e_wait_window_gone "Сохранить снимок"
sleep 0.5
suggested=$(home_pictures)
e2e_check "saved as the name suggests: \"$suggested\"" \
    grep -qE '^Спектр H, щель \.3 мм, [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}-[0-9]{2}\.png$' \
    <<<"$suggested"

# Ctrl+Shift+S, then Escape: nothing written.
xdotool key ctrl+shift+s
dialog=$(e2e_wait_window "Сохранить снимок")
e2e_wait_framed "$dialog"
sleep 0.5
xdotool key Escape
e2e_wait_window_gone "Сохранить снимок"
sleep 0.3
e2e_check "a cancelled save writes nothing" test "$(home_pictures)" = "$suggested"

e2e_wm_close "$main" || e2e_fail "could not ask metacity to close the main window"
e2e_wait_exit 5000
e2e_check "the program ends with status 0" test "$E2E_EXIT_STATUS" -eq 0
e2e_finish
