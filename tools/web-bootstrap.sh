#!/usr/bin/env bash
# Installs what the browser build needs, once: emscripten, Chromium for the browser test, tclsh and
# dpkg-dev for the source packages, Debian's source lines (deb-src) so that apt-get source finds SDL2,
# Bullet and SQLite, and the test's node packages (web/package-lock.json) in web/node_modules.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(emscripten chromium tcl dpkg-dev fonts-dejavu-core nodejs)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then missing+=("$p"); fi
done

sudo_=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo_=(sudo -n)
  else
    echo "pelorin: the web build needs root once for apt-get (emscripten, chromium, deb-src lines); run this as root" >&2
    exit 1
  fi
fi

# Source lines next to the binary ones, so apt-get source works.
needs_update=0
if ! apt-get indextargets 2>/dev/null | grep -q 'Created-By: Sources'; then
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    "${sudo_[@]}" sed -i 's/^Types: deb$/Types: deb deb-src/' "$f"
  done
  if [ -f /etc/apt/sources.list ] && grep -q '^deb ' /etc/apt/sources.list && ! grep -q '^deb-src ' /etc/apt/sources.list; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | "${sudo_[@]}" tee -a /etc/apt/sources.list >/dev/null
  fi
  needs_update=1
fi
if [ ${#missing[@]} -gt 0 ] || [ $needs_update -eq 1 ]; then
  echo "pelorin: installing for the web build: ${missing[*]:-(source lists)}"
  "${sudo_[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
fi
if [ ${#missing[@]} -gt 0 ]; then
  "${sudo_[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The browser test's packages, exactly as the lock file has them.
if [ ! -d web/node_modules/puppeteer-core ]; then
  (cd web && npm ci --no-audit --no-fund)
fi
