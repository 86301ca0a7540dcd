#!/usr/bin/env bash
# Resident memory of the game in its window, scene by scene, under a virtual X server (Xvfb, xdotool):
# each scene of resources/build.json is opened with `pelorin play --scene <scene>` at 540x960, played for
# a few seconds by taps ahead of the agent, and its resident size (VmRSS) and peak (VmHWM) read from /proc.
#   tools/window_memory.sh [PROGRAM] [SECONDS]     (default: build/release/app/pelorin, 6 s per scene)
# Measure an optimised build: a sanitizer build's shadow memory counts several times the game's own.
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-build/release/app/pelorin}"
seconds="${2:-6}"
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "window_memory: $tool is missing (tools/bootstrap.sh tests)" >&2; exit 1; }
done
[ -x "$program" ] || { echo "window_memory: no program at $program (make build)" >&2; exit 1; }

work="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 720x1100x24 -nolisten tcp 3> "$work/display" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
# Xvfb writes the number of the display it took once it is ready.
for _ in $(seq 100); do
  display="$(head -1 "$work/display")"
  [ -n "$display" ] && break
  sleep 0.1
done
[ -n "$display" ] || { echo "window_memory: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"

kb() { awk -v k="$1" '$1 == k":" { print $2 }' "/proc/$2/status"; }
mapfile -t scenes < <(grep -o '"[A-Za-z_0-9]*"' resources/build.json | tr -d '"' | grep -v '^scenes$')
printf '%-10s %10s %10s\n' scene "RSS MiB" "peak MiB"
for scene in "${scenes[@]}"; do
  "$program" --memory --quiet play --scene "$scene" >/dev/null 2>&1 &
  game=$!
  window=""
  for _ in $(seq 100); do
    window="$(xdotool search --name '^Pelorin$' 2>/dev/null | head -1 || true)"
    [ -n "$window" ] && break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    echo "window_memory: $scene opened no window" >&2
    kill "$game" 2>/dev/null || true
    continue
  fi
  # The tutorial's tap, then a tap ahead of the agent every half second: cables fly, the agent swings.
  end=$((SECONDS + seconds))
  while [ $SECONDS -lt $end ]; do
    xdotool mousemove --window "$window" 400 300 click 1 2>/dev/null || true
    sleep 0.5
  done
  awk -v s="$scene" -v r="$(kb VmRSS "$game")" -v p="$(kb VmHWM "$game")" 'BEGIN { printf "%-10s %10.1f %10.1f\n", s, r / 1024, p / 1024 }'
  xdotool key --window "$window" Escape 2>/dev/null || kill "$game"
  wait "$game" || true
done
