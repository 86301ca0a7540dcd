#!/usr/bin/env bash
# The repository's habits, checked: every C++ file formatted as .clang-format says, and clang-tidy clean
# (.clang-tidy) on the files that changed.
#   tools/lint.sh BUILD_DIR     BUILD_DIR holds compile_commands.json
# Which files clang-tidy reads: PELORIN_TIDY=all for the whole tree, or PELORIN_TIDY=<git revision> for
# the files changed since that revision. The default is the revision in .ci/tidy-base: the last one whose
# changes were all read clean (before a submission lands its author runs
# `PELORIN_TIDY=<the previous base> tools/lint.sh BUILD_DIR` on every core, then moves the base), so CI
# reads only what came after and its time stays bounded however large a submission is.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:?usage: tools/lint.sh BUILD_DIR}"

mapfile -t sources < <(git ls-files '*.h' '*.cpp')
echo "lint: format check of ${#sources[@]} files"
if ! clang-format --dry-run --Werror "${sources[@]}"; then
  echo "lint: files above are not formatted; run: clang-format -i \$(git ls-files '*.h' '*.cpp')" >&2
  exit 1
fi

since="${PELORIN_TIDY:-$(cat .ci/tidy-base 2>/dev/null || echo HEAD~10)}"
if [ "$since" = all ] || ! git rev-parse -q --verify "$since^{commit}" >/dev/null; then
  mapfile -t tidy < <(git ls-files 'src/*.cpp' 'app/*.cpp' 'tests/*.cpp' 'bench/*.cpp' |
    grep -v -E '^(src/engine/platform/Web[^/]*|app/WebMain)\.cpp$')
  echo "lint: clang-tidy on the whole tree (${#tidy[@]} files)"
else
  # A changed header is read through the sources that include it; tests/layers holds a probe that must
  # not compile; fuzz/ is built only by clang in its own build folder, and the browser's sources only by
  # emscripten (tools/web-build.sh), so BUILD_DIR has no commands for them.
  mapfile -t changed < <(git diff --name-only --diff-filter=d "$since" -- '*.h' '*.cpp')
  tidy=()
  for f in "${changed[@]}"; do
    case "$f" in
      tests/layers/* | fuzz/* | src/engine/platform/Web* | app/WebMain.cpp) ;;
      *.cpp) tidy+=("$f") ;;
      *.h) [ -f "${f%.h}.cpp" ] && tidy+=("${f%.h}.cpp") ;;
    esac
  done
  mapfile -t tidy < <(printf '%s\n' "${tidy[@]}" | sort -u | grep . || true)
  echo "lint: clang-tidy on the ${#tidy[@]} sources changed since $since"
fi
# Sources the build folder does not compile (the benchmarks of a test build) have no commands there:
# clang-tidy would read them without include paths and fail on every include. They are named, not read.
commands="$build/compile_commands.json"
if [ -f "$commands" ]; then
  kept=()
  for f in "${tidy[@]}"; do
    if grep -q -F "/$f\"" "$commands"; then
      kept+=("$f")
    else
      echo "lint: $f is not built in $build: not read by clang-tidy"
    fi
  done
  tidy=("${kept[@]}")
fi
[ ${#tidy[@]} -eq 0 ] && exit 0
# clang-tidy counts the warnings it suppressed in system headers on stderr; those counts are left out.
set +e
printf '%s\n' "${tidy[@]}" | grep -v "^tests/layers/" | xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet 2>&1 |
  grep -v -E '^[0-9]+ warnings? generated\.$'
status=${PIPESTATUS[2]}
set -e
if [ "$status" -ne 0 ]; then
  echo "lint: clang-tidy found the problems above" >&2
  exit 1
fi
echo "lint: clean"
