#!/usr/bin/env bash
# The installer under wine, as a school's administrator uses it, in a wine prefix of its own on a
# virtual X server: a silent install (/S) puts the program into Program Files\Спектры with the
# Start-menu entry "Спектры" for all users and the entry in Windows' list of installed programs;
# the entry leads to the installed program, which, started from there, shows its window and ends
# with status 0 by its close box; the silent uninstall (uninstall.exe /S) leaves
# nothing behind: no file, no folder, no Start-menu entry, no registry key or value naming it.
# Usage: bash tests/windows/installer_wine.sh path/to/spectra-VERSION-setup.exe \
#            path/to/debian/spectra   (its places are the Windows program's too)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/../e2e/lib.sh"
# shellcheck source=tests/windows/wine.sh
source "$here/wine.sh"
installer=$1
[ -f "$installer" ] || e2e_fail "no installer at '$installer' (scripts/build-windows makes it)"
e2e_load_places "$2"

export WINEPREFIX=$E2E_TMP/wine
export WINEDEBUG=-all
drive_c=$WINEPREFIX/drive_c
folder="$drive_c/Program Files/Спектры"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Спектры.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Spectra'

# wine_run COMMAND...: a Windows command to its end, its output in $E2E_TMP/wine.log.
wine_run() {
    wine "$@" >"$E2E_TMP/wine.log" 2>&1
}

# The registry value NAME of the uninstall key, as UTF-8 (reg writes UTF-16 to a file).
uninstall_value() {
    rm -f "$drive_c/key.reg"
    wine_run reg export "$uninstall_key" 'C:\key.reg' || return 1
    iconv -f UTF-16 -t UTF-8 "$drive_c/key.reg" | tr -d '\r' | sed -n "s/^\"$1\"=//p"
    rm -f "$drive_c/key.reg"
}

# Lines of the prefix's registry files that name the program, its folder or its entry; wine
# writes them out when its server ends. Non-ASCII letters are written there as \xNNNN.
registry_mentions() {
    wine_end_prefix "$WINEPREFIX"
    grep -hiF -e spectra.exe -e 'Uninstall\\\\Spectra' \
        -e '\x0421\x043f\x0435\x043a\x0442\x0440\x044b' \
        "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg" || true
}

e2e_start_xvfb
wine_make_prefix "$WINEPREFIX" || e2e_fail "cannot make a wine prefix"
e2e_check "a new prefix has no mention of the program" test -z "$(registry_mentions)"

# The silent install.
wine_run "$installer" /S || { cat "$E2E_TMP/wine.log" >&2; e2e_fail "the silent install failed"; }
WINEPREFIX=$WINEPREFIX wineserver --wait
for file in spectra.exe uninstall.exe Liberation-fonts-licence.txt; do
    e2e_check "Program Files\\Спектры\\$file is installed" test -f "$folder/$file"
done
e2e_check "the program installed is the one built" cmp -s "$folder/spectra.exe" \
    "$(dirname "$installer")/spectra.exe"
e2e_check "the Start-menu entry \"Спектры\" for all users" test -f "$shortcut"
e2e_check "Windows lists the program as \"Спектры\"" \
    test "$(uninstall_value DisplayName)" = '"Спектры"'
e2e_check "its silent uninstall command" \
    test "$(uninstall_value QuietUninstallString)" = '"\"C:\\Program Files\\Спектры\\uninstall.exe\" /S"'

# The Start-menu entry leads to the installed program: its target names the folder "Спектры" and
# spectra.exe in it (as UTF-16 in the link's item list). Wine itself cannot follow it here: in the
# C locale it writes the link's other copy of the path, in the ANSI code page, with "?" for the
# Cyrillic letters, and then follows that one.
hex_of() { od -An -tx1 -v | tr -d ' \n'; }
link=$(hex_of <"$shortcut")
for name in Спектры spectra.exe; do
    e2e_check "the Start-menu entry leads to $name" \
        grep -qF "$(printf '%s' "$name" | iconv -t UTF-16LE | hex_of)" <<<"$link"
done

# The program from where it was installed: the window "Спектры", ended by its close box.
E2E_PROGRAM_CLASS=$WINE_PROGRAM_CLASS
e2e_start_program "$(command -v wine)" "$folder/spectra.exe"
main=$(e2e_wait_window "Спектры" 60)
e2e_wait_still
e2e_screenshot "$E2E_TMP/installed.png"
read -r label5_x label5_y <<<"$(e2e_control_centre Label5)"
e2e_expect_colour "the main window is drawn (Label5's light cyan)" "$E2E_TMP/installed.png" \
    "$label5_x" $((label5_y + 30)) 0xC0 0xFF 0xFF
e2e_close_box "$main" || e2e_fail "could not send the close message"
e2e_wait_exit 20000
e2e_check "the close box ends it with status 0" test "$E2E_EXIT_STATUS" -eq 0
unset 'E2E_PIDS[-1]'
E2E_PROGRAM_PID=

# The silent uninstall: the uninstaller copies itself away and goes on from there; everything of
# the prefix has ended when the server has.
wine_run "$folder/uninstall.exe" /S ||
    { cat "$E2E_TMP/wine.log" >&2; e2e_fail "the silent uninstall failed"; }
WINEPREFIX=$WINEPREFIX wineserver --wait
e2e_check "Program Files\\Спектры is gone" test ! -e "$folder"
e2e_check "the Start-menu entry is gone" test ! -e "$shortcut"
e2e_check "the uninstall key is gone" bash -c "! wine reg query '$uninstall_key' >/dev/null 2>&1"
mentions=$(registry_mentions)
e2e_check "no registry key or value names the program${mentions:+: $mentions}" test -z "$mentions"
e2e_finish
