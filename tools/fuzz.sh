#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) in their own build folder and runs each for
# FUZZ_SECONDS (60 by default). Corpora grow in <build>/corpus/<target>/, seeded from resources/ and
# fuzz/seeds/ on the first run; what a target finds goes to <build>/findings/<target>/ and fails the run.
#
#   tools/fuzz.sh [target...]      FUZZ_SECONDS=5 FUZZ_BUILD=build/fuzz FUZZ_JOBS=4
set -uo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-60}"
build="${FUZZ_BUILD:-build/fuzz}"
jobs="${FUZZ_JOBS:-$(nproc)}"

tools/bootstrap.sh fuzz || exit 1
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DCMAKE_C_FLAGS_DEBUG="-g -O1" \
    -DPELORIN_FUZZ=ON -DPELORIN_TESTS=OFF -DPELORIN_BENCH=OFF || exit 1
fi
cmake --build "$build" -j "$jobs" --target pelorin_fuzz || exit 1

# target | seed files (globs below the repository) | dictionary
targets=(
  "scene|resources/scenes/*.json|content"
  "template|resources/templates/*.json|content"
  "data_asset|resources/settings/*.json|data_asset"
  "build_file|resources/build.json|build_file"
  "physics_layers|resources/settings/PhysicsLayers.json|physics_layers"
  "input_script|resources/input/*.json|input_script"
  "scripted_input|fuzz/seeds/scripted_input/*|scripted_input"
  "recording|fuzz/seeds/recording/*|recording"
  "wav|resources/audio/*.wav|wav"
  "font|resources/fonts/*.ttf|font"
  "save_database|fuzz/seeds/save_database/*|save_database"
  "property_file|fuzz/seeds/property_file/*|property_file"
  "string_key|resources/VantoroJSON/*.json|string_key"
)

wanted=("$@")
# Targets run side by side, as many at once as there are jobs: each is one process on one core.
fuzz_one() {
  local name="$1" seeds="$2" dict="$3"
  local corpus="$build/corpus/$name" findings="$build/findings/$name"
  mkdir -p "$corpus" "$findings"
  if [ -z "$(ls -A "$corpus")" ]; then
    # shellcheck disable=SC2086 # the seed globs are meant to expand
    cp $seeds "$corpus"/
  fi
  # Log lines of the readers are not wanted; the fuzzer's own summary lines go to the log file.
  if ! ASAN_OPTIONS="detect_leaks=1:abort_on_error=0" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
      "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -dict="fuzz/dictionaries/$dict.dict" -artifact_prefix="$findings/" -print_final_stats=1 \
      "$corpus" >"$build/findings/$name.log" 2>&1; then
    echo "pelorin: $name found a fault: $(ls -t "$findings" | head -n 1) (log: $build/findings/$name.log)" >&2
    return 1
  fi
  echo "pelorin: fuzzed $name for ${seconds}s: $(grep -E '^stat::number_of_executed_units' "$build/findings/$name.log" |
    sed 's/.*: *//') inputs"
}

declare -A running=()
failed=()
# Waits for one run to end and keeps the name of a target that found a fault.
reap() {
  local pid
  wait -n -p pid
  local status=$?
  [ "$status" -ne 0 ] && failed+=("${running[$pid]}")
  unset "running[$pid]"
}
start=$(date +%s)
for entry in "${targets[@]}"; do
  IFS='|' read -r name seeds dict <<<"$entry"
  if [ ${#wanted[@]} -gt 0 ] && [[ ! " ${wanted[*]} " == *" $name "* ]]; then continue; fi
  while [ ${#running[@]} -ge "$jobs" ]; do reap; done
  echo "pelorin: fuzzing $name for ${seconds}s"
  fuzz_one "$name" "$seeds" "$dict" &
  running[$!]="$name"
done
while [ ${#running[@]} -gt 0 ]; do reap; done
echo "pelorin: fuzzing took $(($(date +%s) - start))s"
if [ ${#failed[@]} -gt 0 ]; then
  echo "pelorin: faults found by: ${failed[*]}" >&2
  exit 1
fi
