#!/usr/bin/env bash
# Set-up and entry point: installs what the build needs (Debian 12), then plays, tests or benchmarks.
#   ./run.sh play     the game (a window; the headless demo where there is no display)
#   ./run.sh test     build from nothing under the sanitizers and run every test
#   ./run.sh bench    the benchmarks, on an optimised build
#   ./run.sh web      the browser build (WebAssembly), served on localhost
set -euo pipefail
cd "$(dirname "$0")"
tools/bootstrap.sh
target="${1:-play}"
shift || true
exec make --no-print-directory "$target" "$@"
