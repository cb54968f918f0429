#!/usr/bin/env bash
# Installs what the build needs (Debian packages, only those missing),
# then configures and builds. Qt 6 by default; OSTREL_QT_MAJOR=5 for Qt 5.15.
# The build goes to build/qt6 or build/qt5.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
major=${OSTREL_QT_MAJOR:-6}

packages=(cmake g++ make libsqlite3-dev)
case "$major" in
    6) packages+=(qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libgl-dev qt6-translations-l10n) ;;
    5) packages+=(qtbase5-dev qtbase5-dev-tools libqt5sql5-sqlite qt5-style-plugins qttranslations5-l10n) ;;
    *) echo "OSTREL_QT_MAJOR must be 5 or 6" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=""
    [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
    $sudo_cmd apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build="$root/build/qt$major"
cmake -S "$root" -B "$build" -DOSTREL_QT_MAJOR="$major" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"
