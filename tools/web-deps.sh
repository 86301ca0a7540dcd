#!/usr/bin/env bash
# Builds the third-party libraries of the WebAssembly build, once, outside the tree: SDL2, Bullet and
# SQLite from Debian's source packages of the very versions the native build links (so both builds run the
# same physics and the same database), compiled with emscripten. Each lands in its own prefix under
# $PELORIN_WEB_CACHE (default /var/cache/pelorin-web, or ~/.cache/pelorin-web where that can't be written),
# named after the source version; a prefix that is already there is kept. Header-only libraries (GLM,
# nlohmann-json, fmt, stb, CLI11) are Debian's own, linked into an include folder of their own so that the
# web compiler never sees the host's system headers.
#
#   tools/web-deps.sh            builds what is missing and prints the cache folder
set -euo pipefail

export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
jobs="${WEB_JOBS:-2}"

cache="${PELORIN_WEB_CACHE:-/var/cache/pelorin-web}"
if ! mkdir -p "$cache" 2>/dev/null || [ ! -w "$cache" ]; then
  cache="${XDG_CACHE_HOME:-$HOME/.cache}/pelorin-web"
  mkdir -p "$cache"
fi

log() { echo "web-deps: $*" >&2; }

# The Debian source version of a package, as apt knows it (the same as the installed -dev package's).
source_version() { apt-cache showsrc "$1" | awk '/^Version:/ {print $2; exit}'; }

# Unpacks a Debian source package into $cache/src once and prints its folder.
fetch_source() {
  local package="$1" version="$2" upstream
  upstream="${version%%-*}"
  upstream="${upstream%%+*}"
  mkdir -p "$cache/src"
  local found
  found=$(find "$cache/src" -maxdepth 1 -type d -name "*-${upstream}*" | head -1)
  if [ -z "$found" ]; then
    log "apt-get source $package=$version"
    (cd "$cache/src" && apt-get source --download-only -qq "$package=$version" >/dev/null &&
      dpkg-source -x --no-check ./*"${upstream}"*.dsc >/dev/null)
    found=$(find "$cache/src" -maxdepth 1 -type d -name "*-${upstream}*" | head -1)
  fi
  [ -n "$found" ] || { log "no source folder for $package $version"; exit 1; }
  echo "$found"
}

build_sdl2() {
  local version prefix srcdir
  version=$(source_version libsdl2)
  prefix="$cache/sdl2-$version"
  [ -f "$prefix/.done" ] && return
  srcdir=$(fetch_source libsdl2 "$version")
  log "SDL2 $version (its configure checks take a few minutes)"
  rm -rf "$cache/build-sdl2"
  emcmake cmake -S "$srcdir" -B "$cache/build-sdl2" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF >"$cache/sdl2.log" 2>&1
  cmake --build "$cache/build-sdl2" -j "$jobs" >>"$cache/sdl2.log" 2>&1
  cmake --install "$cache/build-sdl2" >>"$cache/sdl2.log" 2>&1
  rm -rf "$cache/build-sdl2"
  touch "$prefix/.done"
}

build_bullet() {
  local version prefix srcdir
  version=$(source_version bullet)
  prefix="$cache/bullet-$version"
  [ -f "$prefix/.done" ] && return
  srcdir=$(fetch_source bullet "$version")
  log "Bullet $version"
  rm -rf "$cache/build-bullet"
  emcmake cmake -S "$srcdir" -B "$cache/build-bullet" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
    -DBUILD_BULLET2_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF \
    -DBUILD_BULLET3=OFF -DUSE_DOUBLE_PRECISION=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF -DINSTALL_LIBS=ON \
    -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF >"$cache/bullet.log" 2>&1
  cmake --build "$cache/build-bullet" -j "$jobs" --target BulletDynamics BulletCollision LinearMath \
    >>"$cache/bullet.log" 2>&1
  mkdir -p "$prefix/lib" "$prefix/include/bullet"
  find "$cache/build-bullet" -name 'libBulletDynamics.a' -o -name 'libBulletCollision.a' -o -name 'libLinearMath.a' |
    xargs -I{} cp {} "$prefix/lib/"
  (cd "$srcdir/src" && find . -name '*.h' -exec cp --parents {} "$prefix/include/bullet/" \;)
  rm -rf "$cache/build-bullet"
  touch "$prefix/.done"
}

build_sqlite() {
  local version prefix srcdir
  version=$(source_version sqlite3)
  prefix="$cache/sqlite-$version"
  [ -f "$prefix/.done" ] && return
  srcdir=$(fetch_source sqlite3 "$version")
  command -v tclsh >/dev/null || { log "the SQLite amalgamation needs tclsh (apt-get install tcl)"; exit 1; }
  log "SQLite $version"
  rm -rf "$cache/build-sqlite"
  mkdir -p "$cache/build-sqlite" "$prefix/lib" "$prefix/include"
  (cd "$cache/build-sqlite" && "$srcdir/configure" >"$cache/sqlite.log" 2>&1 && make sqlite3.c >>"$cache/sqlite.log" 2>&1)
  # One thread, no extensions loaded at run time: the game opens one database from one thread.
  emcc -O2 -c "$cache/build-sqlite/sqlite3.c" -o "$cache/build-sqlite/sqlite3.o" -DSQLITE_THREADSAFE=0 \
    -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0
  emar rcs "$prefix/lib/libsqlite3.a" "$cache/build-sqlite/sqlite3.o"
  cp "$cache/build-sqlite/sqlite3.h" "$cache/build-sqlite/sqlite3ext.h" "$prefix/include/"
  rm -rf "$cache/build-sqlite"
  touch "$prefix/.done"
}

stage_headers() {
  local inc="$cache/include"
  mkdir -p "$inc"
  for dir in glm fmt nlohmann stb CLI; do
    [ -e "/usr/include/$dir" ] || { log "/usr/include/$dir is missing (tools/bootstrap.sh installs it)"; exit 1; }
    ln -sfn "/usr/include/$dir" "$inc/$dir"
  done
}

build_sqlite
build_bullet
build_sdl2
stage_headers
echo "$cache"
