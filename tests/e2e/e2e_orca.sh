#!/usr/bin/env bash
# What the screen reader Orca says, heard headless (tests/e2e/orca-speech: its own X server,
# buses and a speech-dispatcher that writes text): with the focus on the strip after a display of
# H and Na it speaks their lines, and a probe made with the strip's keyboard cursor on the 588 nm
# line speaks its wavelength and colour. The program's messages are notifications to Orca 43
# (Debian 12, Qt 6.4) and announcements to Orca 48 (Debian 13, Qt 6.8); the checks are on the
# program's words, which are the same on both.
# Usage: bash tests/e2e/e2e_orca.sh path/to/spectra
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=$1
[ -x "$program" ] || { echo "FAIL: no program at '$program'"; exit 1; }
# shellcheck source=tests/e2e/places.sh
source "$here/places.sh"
places_load "$program" || { echo "FAIL: no places for '$program'"; exit 1; }
# The instruction label, which has no handler, in the window's client area.
# shellcheck disable=SC2154 # set by places_load
read -r label1_x label1_y label1_w label1_h <<<"$PLACE_Form5_Label1"
fail=0
expect() { # WHAT TEXT: one check on what Orca said, anywhere in it
    if grep -qF -- "$2" "$said"; then
        echo "ok   $1"
    else
        echo "FAIL $1: no \"$2\" in what Orca said"
        fail=1
    fi
}
# True when Orca said UTTERANCE on its own, in the program's words: Orca 43 says a message as a
# notification ("notification 588 нм, жёлтый."), Orca 48 as an announcement ("588 нм, жёлтый"),
# so one word of Orca's own (lower-case, as Orca's English names a kind of object) may come
# before it, and a full stop may end it or not.
said_alone() {
    local line text want=${1%.}
    while IFS= read -r line; do
        [[ $line == "said: "* ]] || continue
        text=${line#said: }
        text=${text%.}
        [ "$text" = "$want" ] && return 0
        [[ ${text%% *} =~ ^[a-z]+$ ]] && [ "${text#* }" = "$want" ] && return 0
    done <"$said"
    return 1
}
heard() { # WHAT UTTERANCE: one check that Orca said UTTERANCE on its own
    if said_alone "$2"; then
        echo "ok   $1"
    else
        echo "FAIL $1: Orca did not say \"$2\" on its own"
        fail=1
    fi
}
said=$(mktemp)
trap 'rm -f "$said"' EXIT

# Tab order from the strip: H, He, Na, Ne, "Очистить", the slit, Hg ... "Смесь газов", "Пуск".
# The click lands on the instruction label, which has no handler: it only activates the window.
"$here/orca-speech" --lang C.UTF-8 -- "$program" >"$said" 2>&1 <<STEPS || fail=1
click $((label1_x + label1_w / 2)) $((label1_y + label1_h / 2))
say
key Tab space Tab Tab space
key --repeat 10 Tab
key space
wait 0.4
key space
key --repeat 13 shift+Tab
say
key Home
key --repeat 21 --delay 30 shift+Right
key space
say
STEPS
heard "the strip is named when it gets the focus" "Полоса спектра."
heard "then H and Na's lines, ascending, in whole nm" \
    "Линии излучения: 397, 410, 434, 486, 588, 590, 656 нм."
heard "the cursor's place is spoken as it moves" "588 нм, жёлтый"
heard "the keyboard probe on the 588 nm line is spoken" "Измерено: 588 нм, жёлтый."
expect "the program ended with Orca's end" "exit: "
if ((fail)); then
    echo "--- Orca said ---"
    cat "$said"
    exit 1
fi
echo "all checks passed"
