#!/usr/bin/env bash
# Builds the game for the browser: the web libraries once (tools/web-deps.sh), then the program with
# emscripten in build/web-cmake, and the page in build/web/: index.html, pelorin.js, pelorin.wasm and
# pelorin.data (the resources), each also gzip-compressed beside it for the server (web/serve.mjs).
#   tools/web-build.sh [Release|Debug]
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
type="${1:-Release}"
jobs="${WEB_JOBS:-$(($(nproc) < 4 ? $(nproc) : 4))}"

cache=$(WEB_JOBS="$jobs" tools/web-deps.sh)
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
emcmake cmake -S . -B build/web-cmake -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE="$type" \
  -DPELORIN_WEB_CACHE="$cache" "${launcher[@]}" >/dev/null
cmake --build build/web-cmake -j "$jobs" --target pelorin

site=build/web
mkdir -p "$site"
cp web/index.html "$site/"
for f in pelorin.js pelorin.wasm pelorin.data; do
  cp "build/web-cmake/app/$f" "$site/$f"
done
for f in index.html pelorin.js pelorin.wasm pelorin.data; do
  gzip -9 -n -c "$site/$f" >"$site/$f.gz"
done
total=0
for f in pelorin.js pelorin.wasm pelorin.data; do
  total=$((total + $(stat -c %s "$site/$f.gz")))
done
echo "web build: $site (download $((total / 1024)) KiB compressed: pelorin.js, .wasm and .data)"
