# shellcheck shell=bash
# Shared by scripts/run and scripts/test: install what is missing, configure once, build.
# Source it; it sets SPECTRA_ROOT (the repository) and SPECTRA_BUILD (the build folder).

SPECTRA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# A separate build folder can be chosen, e.g. SPECTRA_BUILD=/tmp/build-mine scripts/test.
SPECTRA_BUILD=${SPECTRA_BUILD:-$SPECTRA_ROOT/build}

say() { printf '%s\n' "$*" >&2; }
die() { say "error: $*"; exit 1; }

# spectra_packages LIST...: the packages of scripts/packages-LIST.txt for each LIST (run: what
# building and running need; test: what the tests add), without comments and blank lines.
spectra_packages() {
    local list
    for list in "$@"; do
        [ -f "$SPECTRA_ROOT/scripts/packages-$list.txt" ] || die "no package list '$list'"
        sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$SPECTRA_ROOT/scripts/packages-$list.txt"
    done
}

# missing_packages LIST...: prints the listed packages that are not installed; one dpkg-query for
# all keeps a re-run fast.
missing_packages() {
    local -a wanted
    mapfile -t wanted < <(spectra_packages "$@")
    local installed
    # Packages dpkg has never seen make dpkg-query exit 1 (fatal under set -e and pipefail);
    # they are simply not listed.
    installed=$({ dpkg-query -W -f='${Package} ${db:Status-Abbrev}\n' "${wanted[@]}" 2>/dev/null ||
        true; } | awk '$2 == "ii" { print $1 }')
    local p
    for p in "${wanted[@]}"; do
        grep -qxF -- "$p" <<<"$installed" || printf '%s\n' "$p"
    done
}

# Root runs apt-get itself; anyone else goes through sudo.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        die "need root or sudo to run: $*"
    fi
}

# ensure_packages LIST...: installs what those lists name and the system lacks.
ensure_packages() {
    command -v dpkg-query >/dev/null 2>&1 || die "this needs a Debian system (dpkg-query not found)"
    local -a missing
    mapfile -t missing < <(missing_packages "$@")
    [ "${#missing[@]}" -eq 0 ] && return 0
    say "Installing missing packages: ${missing[*]}"
    # env keeps the setting across sudo, which resets the environment.
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q ||
        die "apt-get update failed"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        "${missing[@]}" || die "apt-get install failed"
    mapfile -t missing < <(missing_packages "$@")
    [ "${#missing[@]}" -eq 0 ] || die "still not installed: ${missing[*]}"
}

# Configures only a fresh build folder; later the build re-runs CMake itself when a list changes.
# A folder configured before, with whatever generator, is kept as it is.
# Arguments are extra CMake settings for a fresh folder.
ensure_configured() {
    if [ ! -f "$SPECTRA_BUILD/CMakeCache.txt" ]; then
        say "Configuring in $SPECTRA_BUILD"
        cmake -S "$SPECTRA_ROOT" -B "$SPECTRA_BUILD" -G Ninja "$@" || die "configuring failed"
    fi
}

# build_all [CMAKE_SETTING...]: everything, with what the tests need installed, in a build folder
# configured with the settings if it is new.
build_all() {
    ensure_packages run test
    ensure_configured "$@"
    cmake --build "$SPECTRA_BUILD" || die "build failed"
}

# build_target TARGET...: only those targets (and what they need), with only what building and
# running need installed, configuring a new folder with no extra settings. Build options are not
# configure settings: `cmake -B ... --target` fails.
build_target() {
    ensure_packages run
    ensure_configured
    cmake --build "$SPECTRA_BUILD" --target "$@" || die "build failed"
}

# The C++ files of the repository, NUL-separated: in a git checkout the tracked ones and the new
# ones git does not ignore, otherwise every one outside the build folders.
cxx_files() {
    if git -C "$SPECTRA_ROOT" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git -C "$SPECTRA_ROOT" ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h'
    else
        (cd "$SPECTRA_ROOT" && find . -path './build*' -prune -o -type f \
            \( -name '*.cpp' -o -name '*.h' \) -printf '%P\0')
    fi
}

# Fails, naming them, when any C++ file differs from what clang-format makes of it with the
# house format file (.clang-format, which clang-format 14 of Debian 12 and 19 of Debian 13 read
# alike).
check_format() {
    command -v clang-format >/dev/null 2>&1 || die "clang-format not found (package clang-format)"
    local -a files unformatted
    mapfile -d '' -t files < <(cxx_files)
    [ "${#files[@]}" -eq 0 ] && return 0
    # --dry-run reports "<file>:<line>:<col>: error: code should be clang-formatted" per change.
    mapfile -t unformatted < <(cd "$SPECTRA_ROOT" &&
        { clang-format --style=file --dry-run --Werror "${files[@]}" 2>&1 || true; } |
        sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)
    if [ "${#unformatted[@]}" -gt 0 ]; then
        say "Not in the house format (.clang-format): ${unformatted[*]}"
        say "Format them with: clang-format --style=file -i ${unformatted[*]}"
        die "format check failed"
    fi
}

# Number of parallel jobs for the tests.
job_count() {
    nproc 2>/dev/null || echo 2
}
