#!/bin/bash
# Installs the built program into a temporary root as a package would (prefix /usr), checks the
# files and their desktop integration with the freedesktop validators, then builds the Debian
# package and checks its contents and control data against that install.
# Usage: install_test.sh <build dir> <source dir>
set -u
# Matching Cyrillic letters needs a UTF-8 locale.
export LC_ALL=C.UTF-8
build=$1
source=$2
app_id=org.example.spectra
sizes="16 32 48 64 128 256"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

for tool in desktop-file-validate appstreamcli cpack dpkg-deb python3 readelf; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing"; exit 1; }
done

DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 \
    || { cat "$work/install.log"; echo "FAIL: cmake --install"; exit 1; }

[ -x "$root/usr/bin/spectra" ] || fail "usr/bin/spectra is missing or not executable"
desktop=$root/usr/share/applications/spectra.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
[ -f "$desktop" ] || fail "the desktop entry is missing"
[ -f "$metainfo" ] || fail "the metainfo file is missing"

# Each icon is the generator's picture of that size, at the size its folder names.
png_size() {
    python3 -c 'import struct, sys
data = open(sys.argv[1], "rb").read(24)
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
print("%dx%d" % struct.unpack(">II", data[16:24]))' "$1"
}
for size in $sizes; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/spectra.png
    if [ ! -f "$icon" ]; then
        fail "icon ${size}x${size} is missing"
        continue
    fi
    actual=$(png_size "$icon")
    [ "$actual" = "${size}x${size}" ] || fail "icon in ${size}x${size} is $actual"
    cmp -s "$icon" "$source/assets/icon$size.png" || fail "icon $size differs from assets/"
done

if [ -f "$desktop" ]; then
    # The validator exits with 0 on warnings and hints; the entry must draw none.
    validation=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate"
    [ -z "$validation" ] || fail "desktop-file-validate reports: $validation"
    # A key of a group (the entry's own, [Desktop Entry], unless another is named).
    entry() {
        awk -v key="$1" -v group="${2:-Desktop Entry}" '
            /^\[/ { inside = ($0 == "[" group "]") }
            inside && index($0, key "=") == 1 { print substr($0, length(key) + 2) }' "$desktop"
    }
    [ "$(entry Name)" = "Спектры" ] || fail "desktop Name is '$(entry Name)'"
    [ "$(entry Type)" = "Application" ] || fail "desktop Type is '$(entry Type)'"
    # One main category (Education), so that the menu lists the program once, under Education.
    [ "$(entry Categories)" = "Education;Physics;" ] \
        || fail "desktop Categories are '$(entry Categories)'"
    # The comment is for Russian readers: it must be in Cyrillic.
    entry Comment | grep -qP '\p{Cyrillic}' \
        || fail "desktop Comment '$(entry Comment)' is not Russian"
    # What the menu starts and shows must be what was installed.
    [ -x "$root/usr/bin/$(entry Exec)" ] || fail "Exec=$(entry Exec) is not in usr/bin"
    [ -f "$root/usr/share/icons/hicolor/48x48/apps/$(entry Icon).png" ] \
        || fail "Icon=$(entry Icon) is not in the hicolor theme"
    # The menu's second way in: the program full screen, for a projector.
    [ "$(entry Actions)" = "fullscreen;" ] || fail "desktop Actions are '$(entry Actions)'"
    action="Desktop Action fullscreen"
    [ "$(entry Name "$action")" = "Спектры на весь экран" ] \
        || fail "the full-screen action's Name is '$(entry Name "$action")'"
    [ "$(entry Exec "$action")" = "spectra --fullscreen" ] \
        || fail "the full-screen action's Exec is '$(entry Exec "$action")'"
fi

# The program has no public page, so its metainfo names no homepage. appstream 1.0 warns of that
# (url-homepage-missing) and allows the warning to be lowered for a component that has none;
# 0.16 knows no such check and refuses to lower an unknown one. Any other warning fails.
validate_metainfo() {
    local out status=0
    out=$(appstreamcli validate --no-net --override=url-homepage-missing=info "$1" 2>&1) || status=$?
    if ((status != 0)) && grep -q "'url-homepage-missing' is not recognized" <<<"$out"; then
        status=0
        out=$(appstreamcli validate --no-net "$1" 2>&1) || status=$?
    fi
    printf '%s\n' "$out"
    return "$status"
}

if [ -f "$metainfo" ]; then
    validate_metainfo "$metainfo" || fail "appstreamcli validate"
    grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo id is not $app_id"
    launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
    [ -f "$root/usr/share/applications/$launchable" ] \
        || fail "metainfo launchable '$launchable' is not an installed desktop entry"
    release=$(sed -n 's:.*<release version="\([^"]*\)".*:\1:p' "$metainfo" | head -n 1)
fi

# The package: the same files as the install, and dependencies that bring in Qt and the font.
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package") \
    >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }
debs=("$work"/package/spectra_*.deb)
deb=${debs[0]}
if [ ! -f "$deb" ]; then
    cat "$work/cpack.log"
    echo "FAIL: cpack made no spectra_*.deb"
    exit 1
fi

(cd "$root" && find . -type f | sed 's:^\./::' | sort) >"$work/installed.txt"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's:^\./::' | sort >"$work/packaged.txt"
diff -u "$work/installed.txt" "$work/packaged.txt" \
    || fail "the package's files differ from the install's (- install, + package)"
dpkg-deb -c "$deb" | awk '$6 == "./usr/bin/spectra" { print $1 }' | grep -q '^-rwxr-xr-x$' \
    || fail "usr/bin/spectra is not -rwxr-xr-x in the package"

field() { dpkg-deb -f "$deb" "$1"; }
dpkg-deb -I "$deb" >"$work/info.txt" || fail "dpkg-deb -I"
grep -q '^ Package: spectra$' "$work/info.txt" || fail "dpkg-deb -I shows no 'Package: spectra'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] \
    || fail "package architecture is '$(field Architecture)'"
[ "$(field Version)" = "${release:-none}" ] \
    || fail "package version '$(field Version)' is not the metainfo's release '${release:-none}'"
# What the installed program needs, as this system names it: the package that holds each Qt
# library it links (Debian 13 calls Qt's core library libqt6core6t64), each at least the Qt
# version built against, then those of the X platform plugin and the font.
names() { tr ',' '\n' | sed 's/^ *//; s/ .*//'; }
owner() { dpkg-query -S "$1" 2>/dev/null | sed -n '1s/:.*//p'; }
depends=$(field Depends)
needed=()
for library in $(readelf -d "$root/usr/bin/spectra" | sed -n 's/.*(NEEDED).*\[\(libQt6.*\)\]/\1/p'); do
    package=$(owner "/usr/lib/*/$library")
    [ -n "$package" ] || { fail "no package holds $library"; continue; }
    needed+=("$package")
    qt=$(dpkg-query -W -f='${Version}' "$package" | sed 's/^[0-9]*://; s/^\([0-9]*\.[0-9]*\).*/\1/')
    echo "$depends" | tr ',' '\n' | sed 's/^ *//' | grep -qxF "$package (>= $qt)" \
        || fail "Depends lacks $package (>= $qt): $depends"
done
((${#needed[@]} == 3)) || fail "the program links ${#needed[@]} Qt libraries, not 3"
plugin=$(find /usr/lib -path '*/qt6/plugins/platforms/libqxcb.so' -print -quit)
font=$(find /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation \
    -name LiberationSans-Regular.ttf -print -quit 2>/dev/null)
for file in "$plugin" "$font"; do
    package=$(owner "$file")
    [ -n "$package" ] || { fail "no package holds '$file'"; continue; }
    needed+=("$package")
done
for package in "${needed[@]}" libc6 libstdc++6; do
    echo "$depends" | names | grep -qx "$package" || fail "Depends lacks $package: $depends"
done
# On a Wayland desktop the program runs through XWayland; natively only where no X server is.
# The save dialog speaks Russian with Qt's translations.
recommends=$(field Recommends)
suggests=$(field Suggests)
for package in xwayland qt6-translations-l10n; do
    echo "$recommends" | names | grep -qx "$package" \
        || fail "Recommends lacks $package: '$recommends'"
done
echo "$suggests" | names | grep -qx qt6-wayland \
    || fail "Suggests lacks qt6-wayland: '$suggests'"
# Every package named must be one Debian has (a typo in Depends would make the package
# uninstallable, one in Recommends would quietly bring nothing).
if command -v apt-cache >/dev/null && apt-cache show libc6 >/dev/null 2>&1; then
    for kind in Depends Recommends Suggests; do
        for package in $(field "$kind" | names); do
            apt-cache show "$package" >/dev/null 2>&1 || fail "$kind names unknown '$package'"
        done
    done
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "install and package: all checks passed"
