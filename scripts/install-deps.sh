#!/usr/bin/env bash
# Installs every Debian package the game, its tests and its tools need.
# Quick when everything is present: apt-get runs only for what is missing.
set -euo pipefail

PACKAGES=(
    build-essential cmake ninja-build pkg-config clang lld libclang-rt-14-dev clang-format clang-tidy
    libsdl2-dev libsdl2-ttf-dev libepoxy-dev libsqlite3-dev sqlite3
    nlohmann-json3-dev librecast-dev libstb-dev fonts-dejavu-core
    libgtest-dev libgmock-dev libbenchmark-dev
    libegl-mesa0 libgl1-mesa-dri
    xvfb xauth xdg-utils locales
)

missing=()
for pkg in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done

if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" </dev/null
fi

# The number-format tests run under a locale that writes decimal commas.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    if [ -f /etc/locale.gen ]; then
        "${SUDO[@]}" sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
        grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | "${SUDO[@]}" tee -a /etc/locale.gen >/dev/null
        "${SUDO[@]}" locale-gen >/dev/null
    fi
fi
