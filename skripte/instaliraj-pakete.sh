#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Idempotent: apt-get runs only
# when a package is missing, and `apt-get update` only once in that case.
set -euo pipefail

PAKETI=(
  g++ cmake make pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libzip-dev libxml2-dev libuemf-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-translations-l10n libqt6svg6
  fonts-liberation2 fonts-dejavu-core fonts-dejavu
  libreoffice-writer-nogui libreoffice-math poppler-utils jing python3-docx pandoc unzip
  desktop-file-utils shared-mime-info xdg-utils
  clang libclang-rt-14-dev clang-format
)

nedostaju=()
for p in "${PAKETI[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    nedostaju+=("$p")
  fi
done

if [ ${#nedostaju[@]} -eq 0 ]; then
  exit 0
fi

echo "Instaliram: ${nedostaju[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${nedostaju[@]}"
