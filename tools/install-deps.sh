#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks need,
# and any packages named as arguments, asking apt only for what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qtbase5-dev qtbase5-private-dev qttools5-dev qttools5-dev-tools libqt5svg5-dev libqt5opengl5-dev
  libboost-dev libboost-date-time-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  liblcms2-dev libpixman-1-dev
  xvfb xauth libgl1-mesa-dri
  python3
  xdotool openbox libxcb1-dev
  qttranslations5-l10n fonts-noto-cjk
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
