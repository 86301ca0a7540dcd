# How the browser's program is linked: WebGL 2 only, a heap that grows, IndexedDB storage, the page's
# start-up script (web/pre.js), and the game's resources packed beside the .wasm into pelorin.data, with
# the system's DejaVu Sans in the place the engine looks for a shipped default font.
set(PELORIN_WEB_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
if(NOT EXISTS "${PELORIN_WEB_FONT}")
  message(FATAL_ERROR "${PELORIN_WEB_FONT} is missing (fonts-dejavu-core)")
endif()
set(exports _main _malloc _free _pelorin_test_state _pelorin_test_screen_point)
list(JOIN exports "," exports)
target_link_options(pelorin PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sENVIRONMENT=web
  -sEXPORTED_FUNCTIONS=${exports}
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
  # SDL's audio asks for these from the JavaScript side (its browser context resumes at the first touch);
  # the names start with '$', so they come from a file rather than through the shell.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-functions.json"
  -lidbfs.js
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/resources@/resources"
  "SHELL:--preload-file ${PELORIN_WEB_FONT}@/resources/fonts/DejaVuSans.ttf")
set_property(TARGET pelorin APPEND PROPERTY LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/pre.js")
