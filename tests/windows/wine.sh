# shellcheck shell=bash
# Wine for the checks of the Windows build: a prefix of their own, made and ended.

# wine_make_prefix PREFIX: a new 64-bit prefix in PREFIX (what was there is removed), set up in
# full before it returns, that says it is Windows 10 (wine's prefixes say Windows 7, on which the
# program does not run and its installer stops). Wine would offer to download its .NET and
# browser parts (Mono, Gecko), which no check needs: those DLLs are switched off while it is made.
# Nothing is shown on any display.
wine_make_prefix() {
    local prefix=$1
    command -v wine >/dev/null 2>&1 || { echo "wine not found (package wine)" >&2; return 1; }
    rm -rf "$prefix"
    mkdir -p "$(dirname "$prefix")"
    WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
        DISPLAY='' wineboot --init >"$prefix.log" 2>&1 || {
        cat "$prefix.log" >&2
        echo "wineboot failed in $prefix" >&2
        return 1
    }
    WINEPREFIX=$prefix WINEDEBUG=-all DISPLAY='' winecfg -v win10 >>"$prefix.log" 2>&1 || {
        cat "$prefix.log" >&2
        echo "winecfg could not make $prefix say Windows 10" >&2
        return 1
    }
    # wineboot returns before the programs it started have finished; the server ends with them.
    WINEPREFIX=$prefix wineserver --wait
    rm -f "$prefix.log"
}

# wine_end_prefix PREFIX: ends the wineserver of PREFIX and every wine process in it.
wine_end_prefix() {
    [ -d "$1" ] || return 0
    WINEPREFIX=$1 wineserver --kill 2>/dev/null || true
}

# The class wine gives a program's windows: the name of its .exe, not the application's name.
# Set E2E_PROGRAM_CLASS to it before the checks look for the Windows program's windows.
WINE_PROGRAM_CLASS='spectra\.exe'
