#!/usr/bin/env bash
# Pictures of every level of the build for docs/: each level at its start, in play (the first enemy
# hooked, or half way to the win) and in its win window, drawn by the headless renderer, and
# docs/levels.md showing them.
#
#   tools/make_screenshots.sh            every level of resources/build.json
#   tools/make_screenshots.sh Level_2    some of them (docs/levels.md still lists every level)
#
# The win comes from the level's own input script (resources/input/Level_NRun.json): a first run finds
# the frame of the win, a second stops WIN_DELAY frames later, with the win window open and before the
# claim. The program is $PELORIN, else the first of build/release, build/*-rel and build/* that has one.
# Exits non-zero, naming the level, when a run fails or a script does not win.
set -euo pipefail
cd "$(dirname "$0")/.."

WIDTH=${WIDTH:-270}
HEIGHT=${HEIGHT:-480}
START_FRAMES=${START_FRAMES:-30}
WIN_DELAY=${WIN_DELAY:-150}
MOST_FRAMES=${MOST_FRAMES:-6000}
OUT=docs/levels

if [[ -z "${PELORIN:-}" ]]; then
  for candidate in build/release/app/pelorin build/*-rel/app/pelorin build/*/app/pelorin; do
    if [[ -x "$candidate" ]]; then PELORIN=$candidate; break; fi
  done
fi
if [[ -z "${PELORIN:-}" || ! -x "$PELORIN" ]]; then
  echo "make_screenshots: no pelorin program; build one or set PELORIN" >&2
  exit 1
fi

mapfile -t ALL < <(python3 -c 'import json; print("\n".join(s for s in json.load(open("resources/build.json"))["scenes"] if s.startswith("Level_")))')
if (($# > 0)); then LEVELS=("$@"); else LEVELS=("${ALL[@]}"); fi
mkdir -p "$OUT"

run() {  # scene frames screenshot [script]
  local args=(--memory --quiet run --headless --scene "$1" --frames "$2" --width "$WIDTH" --height "$HEIGHT")
  [[ -n "${4:-}" ]] && args+=(--script "$4")
  [[ -n "$3" ]] && args+=(--screenshot "$3")
  "$PELORIN" "${args[@]}"
}

for level in "${LEVELS[@]}"; do
  run "$level" "$START_FRAMES" "$OUT/$level-start.png" >/dev/null || { echo "make_screenshots: $level: the start run failed" >&2; exit 1; }
  script=resources/input/${level}Run.json
  if [[ ! -f "$script" ]]; then
    echo "make_screenshots: $level has no input script ($script): no win picture" >&2
    rm -f "$OUT/$level-play.png" "$OUT/$level-win.png"
    continue
  fi
  # The first run's story names the frame of each state; the win's window opens a moment after it.
  story=$(run "$level" "$MOST_FRAMES" "" "$script") || true
  win=$(awk '/state WinState/ {print $2; exit}' <<<"$story")
  if [[ -z "$win" ]]; then
    echo "make_screenshots: $level: its script did not win in $MOST_FRAMES frames" >&2
    exit 1
  fi
  leave=$(awk '/state SceneLoading/ {print $2; exit}' <<<"$story")
  hooked=$(awk '/state HookProp/ {print $2; exit}' <<<"$story")
  play=$((win / 2))
  if [[ -n "$hooked" ]] && ((hooked < win)); then play=$((hooked + 25)); fi
  run "$level" "$play" "$OUT/$level-play.png" "$script" >/dev/null || { echo "make_screenshots: $level: the play run failed" >&2; exit 1; }
  frames=$((win + 1 + WIN_DELAY))
  if [[ -n "$leave" ]] && ((frames > leave)); then frames=$leave; fi
  run "$level" "$frames" "$OUT/$level-win.png" "$script" >/dev/null || { echo "make_screenshots: $level: the win run failed" >&2; exit 1; }
  echo "$level: start, win at frame $win (picture at $frames)"
done

{
  echo "# The levels"
  echo
  echo "Each level of the build at its start, in play and in its win window, drawn by the headless renderer"
  echo "at ${WIDTH}x${HEIGHT} (\`tools/make_screenshots.sh\` remakes them; the level's input script plays it)."
  echo
  echo "| level | start | in play | win |"
  echo "|---|---|---|---|"
  for level in "${ALL[@]}"; do
    start="—"; play="—"; won="—"
    [[ -f "$OUT/$level-start.png" ]] && start="![${level} at its start](levels/$level-start.png)"
    [[ -f "$OUT/$level-play.png" ]] && play="![${level} in play](levels/$level-play.png)"
    [[ -f "$OUT/$level-win.png" ]] && won="![${level} won](levels/$level-win.png)"
    echo "| $level | $start | $play | $won |"
  done
} >docs/levels.md
