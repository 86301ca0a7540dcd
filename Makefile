# The two commands of README.md, and a few more. Each installs what it needs first.
JOBS ?= $(shell nproc)
RELEASE := build/release
TEST := build/test
CMAKE_FLAGS := -G Ninja -Wno-dev

.PHONY: play test bench build bootstrap clean lint check ci fuzz fuzz-smoke fuzz-ci web web-build web-test web-bootstrap screenshots

bootstrap:
	@tools/bootstrap.sh

$(RELEASE)/build.ninja: | bootstrap
	cmake -S . -B $(RELEASE) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release -DPELORIN_TESTS=OFF

$(TEST)/build.ninja: | bootstrap
	cmake -S . -B $(TEST) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DPELORIN_SANITIZE=ON -DPELORIN_BENCH=OFF

build: bootstrap $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS) --target pelorin

## Plays the game: a window where there is a display, the headless demo where there is none.
play: build
	$(RELEASE)/app/pelorin play

## Builds everything from nothing under AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
test: bootstrap $(TEST)/build.ninja
	@tools/bootstrap.sh tests
	cmake --build $(TEST) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(TEST) -j $(JOBS) --output-on-failure --timeout 300

## Runs the benchmarks on an optimised build.
bench: bootstrap $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS) --target pelorin_bench
	$(RELEASE)/bench/pelorin_bench --benchmark_counters_tabular=true $(BENCH_ARGS)

## The repository's habits: formatting of every file, clang-tidy on what changed (tools/lint.sh).
lint: bootstrap $(TEST)/build.ninja
	tools/lint.sh $(TEST)

## An optimised build of the game and the benchmarks (every library; the tests are built by the sanitizer
## build), and the content check of the shipped resources with it.
check: build
	cmake --build $(RELEASE) -j $(JOBS) --target pelorin pelorin_bench
	$(RELEASE)/app/pelorin check

## The content check of the shipped resources with the sanitizer build's program (what CI runs: a second,
## optimised compile of every library would take CI past its time on two cores).
content-check: bootstrap $(TEST)/build.ninja
	cmake --build $(TEST) -j $(JOBS) --target pelorin
	ASAN_OPTIONS=detect_leaks=1 $(TEST)/app/pelorin check

## Remakes the pictures of every level in docs/levels/ (docs/levels.md) with the optimised build.
screenshots: build
	PELORIN=$(RELEASE)/app/pelorin tools/make_screenshots.sh

## Builds the fuzz targets with clang (build/fuzz) and runs each for FUZZ_SECONDS (60 s by default).
FUZZ_SECONDS ?= 60
fuzz:
	FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_JOBS=$(JOBS) tools/fuzz.sh

## Every fuzz target for 5 s: a quick look that each still builds, runs and finds nothing at once.
fuzz-smoke:
	FUZZ_SECONDS=5 FUZZ_JOBS=$(JOBS) tools/fuzz.sh

## Every fuzz target for 20 s, side by side on the machine's cores (a part of CI).
fuzz-ci:
	FUZZ_SECONDS=20 FUZZ_JOBS=$(JOBS) tools/fuzz.sh

## What CI runs: the tests, then the lint, the content check and a short fuzzing of every reader.
ci: test lint content-check fuzz-ci

## The browser build: WebAssembly with emscripten into build/web (the web libraries are built once, into
## /var/cache/pelorin-web), served on localhost (the address is printed; PORT=8080 by default).
web-bootstrap:
	@tools/web-bootstrap.sh

web-build: web-bootstrap
	WEB_JOBS=$(JOBS) tools/web-build.sh

web: web-build
	node web/serve.mjs

## The browser test in headless Chromium against the served build (not part of `test`).
web-test: web-build
	node web/test.mjs

clean:
	rm -rf build
