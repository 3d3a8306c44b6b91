#!/usr/bin/env bash
# Builds the Debian package from a build tree, unpacks it into a scratch root and checks that
# what a desktop reads from it is valid and that the program runs from there.
#   checkpackage.sh unpack  BUILD_DIR SCRATCH VERSION APP_ID   package, unpack, check
#   checkpackage.sh version SCRATCH VERSION                   `lumo --version` of the unpacked program
set -euo pipefail

fail() {
    echo "checkpackage: $*" >&2
    exit 1
}

# The unpacked program is started without a display, so that a command it does not know
# ends with the display message instead of opening a window.
run_lumo() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/lumo" "$@"
}

unpack() {
    local build=$1 version=$3 id=$4
    rm -rf "$scratch"
    mkdir -p "$scratch"
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
        { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
    local deb
    deb=$(ls "$scratch"/lumo_*.deb)
    echo "package: $deb ($(du -k "$deb" | cut -f1) KiB)"

    [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version is not $version"
    local depends
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    for needed in libqt6widgets6 libqt6svg6 qt6-qpa-plugins; do
        [[ ", $depends," == *", $needed "* || ", $depends," == *", $needed,"* ]] ||
            fail "Depends lacks $needed"
    done

    dpkg -x "$deb" "$root"
    local share=$root/usr/share
    desktop-file-validate "$share/applications/$id.desktop"
    appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" >/dev/null ||
        appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" >&2
    grep -q "<release version=\"$version\"" "$share/metainfo/$id.metainfo.xml" ||
        fail "the metainfo's release is not $version"
    [ -s "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no application icon"
    [ -s "$share/icons/hicolor/scalable/mimetypes/application-x-korvel-document.svg" ] ||
        fail "no document icon"

    # What the system's triggers make of the files: ".kvl" names the document type, and the
    # type opens with the program.
    cp -r "$share/mime" "$scratch/mime"
    update-mime-database "$scratch/mime"
    grep -qx '[0-9]*:application/x-korvel-document:\*\.kvl' "$scratch/mime/globs2" ||
        fail "*.kvl is not registered as application/x-korvel-document"
    cp -r "$share/applications" "$scratch/applications"
    update-desktop-database "$scratch/applications"
    grep -qx "application/x-korvel-document=$id.desktop;" "$scratch/applications/mimeinfo.cache" ||
        fail "application/x-korvel-document does not open with $id.desktop"

    run_lumo --dump find >"$scratch/dump.txt" || fail "lumo --dump find failed"
    "$build/src/lumo" --dump find | cmp -s - "$scratch/dump.txt" ||
        fail "the unpacked program's storyboard differs from the build's"
}

version() {
    local expected="lumo $2" output
    output=$(run_lumo --version 2>"$scratch/version.err") ||
        fail "lumo --version failed: $(cat "$scratch/version.err")"
    [ "$output" = "$expected" ] || fail "lumo --version printed '$output', not '$expected'"
}

case ${1:-} in
unpack)
    scratch=$3
    root=$scratch/root
    unpack "$2" "$3" "$4" "$5"
    ;;
version)
    scratch=$2
    root=$scratch/root
    [ -x "$root/usr/bin/lumo" ] || fail "no unpacked program in $scratch"
    version "$2" "$3"
    ;;
*)
    fail "usage: checkpackage.sh unpack BUILD_DIR SCRATCH VERSION APP_ID | version SCRATCH VERSION"
    ;;
esac
