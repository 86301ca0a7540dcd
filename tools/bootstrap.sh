#!/usr/bin/env bash
# Installs the Debian 12 packages the build needs, once. Safe to run again: it only asks apt-get for
# what is missing, and runs apt-get update only when something is.
set -euo pipefail

packages=(
  build-essential make cmake ninja-build clang pkg-config
  libbullet-dev libsdl2-dev libepoxy-dev libegl-dev libegl1-mesa-dev libgl1-mesa-dri libgles-dev
  libglm-dev nlohmann-json3-dev libsqlite3-dev libimgui-dev libstb-dev fonts-dejavu-core
  libfmt-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev clang-format clang-tidy git
)
# `bootstrap.sh fuzz`: also libFuzzer and clang's sanitizer runtimes, for the fuzz targets (tools/fuzz.sh).
if [ "${1:-}" = "fuzz" ]; then
  packages+=(libclang-rt-14-dev)
fi
# `bootstrap.sh tests`: also the virtual X server and the X input tool that the window test plays with.
if [ "${1:-}" = "tests" ]; then
  packages+=(xvfb xdotool)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

line="apt-get update && apt-get install -y ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    exec sudo -n env DEBIAN_FRONTEND=noninteractive bash -c "$line"
  fi
  echo "pelorin: these build packages are missing: ${missing[*]}" >&2
  echo "pelorin: run this as root, then try again:" >&2
  echo "  sudo $line" >&2
  exit 1
fi

echo "pelorin: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${missing[@]}"
