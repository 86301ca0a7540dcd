# The WebAssembly build (emcmake cmake ...): the same libraries as the native build, found in the cache of
# web libraries that tools/web-deps.sh fills (PELORIN_WEB_CACHE), under the target names the native finds
# give, so the module lines of src/ read the same for both builds.
if(NOT PELORIN_WEB_CACHE)
  message(FATAL_ERROR "The web build needs PELORIN_WEB_CACHE, the folder tools/web-deps.sh prints")
endif()

# Exceptions carry the engine's failures; the toolchain leaves them off by default. The compatibility
# headers fill what the web C++ library lacks of C++20.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
include_directories(SYSTEM "${CMAKE_SOURCE_DIR}/cmake/web/include" "${PELORIN_WEB_CACHE}/include")

function(pelorin_web_library name var prefix_glob)
  file(GLOB prefix LIST_DIRECTORIES true "${PELORIN_WEB_CACHE}/${prefix_glob}")
  list(GET prefix 0 prefix)
  if(NOT EXISTS "${prefix}/.done")
    message(FATAL_ERROR "${prefix_glob} is not built in ${PELORIN_WEB_CACHE}: run tools/web-deps.sh")
  endif()
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_property(TARGET ${name} PROPERTY INTERFACE_INCLUDE_DIRECTORIES "${prefix}/include")
  set(${var} "${prefix}" PARENT_SCOPE)
endfunction()

# Header-only here: fmt's compiled part comes in with its header.
add_library(fmt::fmt INTERFACE IMPORTED GLOBAL)
set_property(TARGET fmt::fmt PROPERTY INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY)
add_library(glm::glm INTERFACE IMPORTED GLOBAL)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)

pelorin_web_library(SQLite::SQLite3 SQLITE_PREFIX "sqlite-*")
set_property(TARGET SQLite::SQLite3 PROPERTY INTERFACE_LINK_LIBRARIES "${SQLITE_PREFIX}/lib/libsqlite3.a")

pelorin_web_library(PkgConfig::BULLET BULLET_PREFIX "bullet-*")
set_property(TARGET PkgConfig::BULLET PROPERTY INTERFACE_INCLUDE_DIRECTORIES "${BULLET_PREFIX}/include/bullet")
set_property(TARGET PkgConfig::BULLET PROPERTY INTERFACE_LINK_LIBRARIES
             "${BULLET_PREFIX}/lib/libBulletDynamics.a" "${BULLET_PREFIX}/lib/libBulletCollision.a"
             "${BULLET_PREFIX}/lib/libLinearMath.a")

pelorin_web_library(PkgConfig::SDL2 SDL2_PREFIX "sdl2-*")
set_property(TARGET PkgConfig::SDL2 PROPERTY INTERFACE_INCLUDE_DIRECTORIES
             "${SDL2_PREFIX}/include" "${SDL2_PREFIX}/include/SDL2")
set_property(TARGET PkgConfig::SDL2 PROPERTY INTERFACE_LINK_LIBRARIES "${SDL2_PREFIX}/lib/libSDL2.a")

# WebGL 2 through emscripten's GL ES 3 headers; nothing to link but the flags of the program.
add_library(PkgConfig::EPOXY INTERFACE IMPORTED GLOBAL)
add_library(PkgConfig::EGL INTERFACE IMPORTED GLOBAL)
add_library(PkgConfig::IMGUI INTERFACE IMPORTED GLOBAL)

# The desktop's own pieces stay out: the EGL off-screen context and what draws through it, the ImGui
# overlay and the SDL desktop loop. The browser's loop, storage and vibration take their place.
set(PELORIN_SKIP_SOURCES "/render/EglContext\\.cpp$|/platform/(OffscreenRenderer|DebugOverlay|WindowedLoop)\\.cpp$")
