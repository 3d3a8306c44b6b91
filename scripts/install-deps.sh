#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and `make package` need, only when one is
# missing, so a fresh machine and a warm one take the same command.
set -euo pipefail
packages=(
    cmake make g++ ninja-build pkg-config
    qt6-base-dev qt6-svg-dev libgl-dev libgif-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation2 fonts-liberation fontconfig poppler-utils
    dpkg-dev desktop-file-utils appstream shared-mime-info
    clang libclang-rt-14-dev
    clang-format clang-tidy python3 ccache
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}. Run 'make' as root or install them with apt-get." >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
