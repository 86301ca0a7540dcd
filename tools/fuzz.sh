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
  "wav|resources/audio/*.wav|wav"
  "font|resources/fonts/*.ttf|font"
  "save_database|fuzz/seeds/save_database/*|save_database"
  "property_file|fuzz/seeds/property_file/*|property_file"
  "string_key|resources/VantoroJSON/*.json|string_key"
)

wanted=("$@")
failed=()
start=$(date +%s)
for entry in "${targets[@]}"; do
  IFS='|' read -r name seeds dict <<<"$entry"
  if [ ${#wanted[@]} -gt 0 ] && [[ ! " ${wanted[*]} " == *" $name "* ]]; then continue; fi
  corpus="$build/corpus/$name"
  findings="$build/findings/$name"
  mkdir -p "$corpus" "$findings"
  if [ -z "$(ls -A "$corpus")" ]; then
    # shellcheck disable=SC2086 # the seed globs are meant to expand
    cp $seeds "$corpus"/
  fi
  echo "pelorin: fuzzing $name for ${seconds}s"
  # Log lines of the readers are not wanted; the fuzzer's own summary lines go to the log file.
  if ! ASAN_OPTIONS="detect_leaks=1:abort_on_error=0" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
      "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
      -dict="fuzz/dictionaries/$dict.dict" -artifact_prefix="$findings/" -print_final_stats=1 \
      "$corpus" >"$build/findings/$name.log" 2>&1; then
    failed+=("$name")
    echo "pelorin: $name found a fault: $(ls -t "$findings" | head -n 1) (log: $build/findings/$name.log)" >&2
  fi
  grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "$build/findings/$name.log" | tail -n 2
done
echo "pelorin: fuzzing took $(($(date +%s) - start))s"
if [ ${#failed[@]} -gt 0 ]; then
  echo "pelorin: faults found by: ${failed[*]}" >&2
  exit 1
fi
