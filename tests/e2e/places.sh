# shellcheck shell=bash
# The one source of places and lines for the scripts: spectra_places (tests/places/), built beside
# the program, makes both windows from the program's own tables as the program does and prints
# every control's place, the strips' drawing areas and frames, the line catalogue and the quiz
# mixtures, as shell assignments (its head names each). tests/e2e/lib.sh sources this file and
# builds its helpers on it; a script that needs nothing else of lib.sh may source it alone.

# places_print PROGRAM [ARGUMENT...]: prints the places of PROGRAM started with those ARGUMENTs,
# from the spectra_places beside it.
places_print() {
    local tool
    tool=$(dirname "$1")/spectra_places
    if [ ! -x "$tool" ]; then
        printf '%s\n' "no $tool beside the program: build it with" \
            "cmake --build $(dirname "$1") --target spectra_places" >&2
        return 1
    fi
    shift
    "$tool" "$@"
}

# places_load PROGRAM [ARGUMENT...]: the same as variables of the calling shell.
places_load() {
    local text
    text=$(places_print "$@") || return 1
    eval "$text"
}
