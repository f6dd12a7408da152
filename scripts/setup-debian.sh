#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
#   scripts/setup-debian.sh          everything the tests need
#   scripts/setup-debian.sh --app    only what building and running the program needs
set -euo pipefail

app_packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  fonts-ipafont-gothic fonts-liberation2
)
test_packages=(
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth x11-utils imagemagick
  # the 32-bit Windows build and its tests under Wine
  g++-mingw-w64-i686 wine wine32:i386 fonts-wine xdotool
  # the hidraw backend against a real kernel in a VM
  qemu-system-x86 linux-image-amd64 busybox-static cpio kmod xz-utils zstd
)

packages=("${app_packages[@]}")
[ "${1:-}" = "--app" ] || packages+=("${test_packages[@]}")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
case " ${missing[*]} " in
  *:i386*) dpkg --print-foreign-architectures | grep -qx i386 || "${as_root[@]}" dpkg --add-architecture i386 ;;
esac
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
