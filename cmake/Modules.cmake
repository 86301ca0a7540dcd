# Each folder of sources is one static library named after it, so a folder can be built and tested on
# its own, and the layer rules are written down as link lines.
#
#   pelorin_module(<target> DIRS <folders...> [DEPS <targets...>] [ALLOWED_BACK_EDGES <targets...>])
#
# The target gets every .cpp below its folders. A folder without sources yet becomes an interface target,
# so that dependants can already name it. ALLOWED_BACK_EDGES names the modules of a higher floor that this
# one may still use; each is written down where the module is declared, with its reason.
#
# The build holds the layer line: a module's headers are reachable only through its own include folder,
# build/include/<target>/, which holds links to its source folders and nothing else. A module (or a test, or
# a program) therefore sees the headers of the modules it links and no others: `#include "player/MyHook.h"`
# in an engine file does not compile.
function(pelorin_module target)
  cmake_parse_arguments(M "" "" "DIRS;DEPS;ALLOWED_BACK_EDGES" ${ARGN})
  set(stage "${CMAKE_BINARY_DIR}/include/${target}")
  foreach(dir IN LISTS M_DIRS)
    file(RELATIVE_PATH rel "${PELORIN_SOURCE_ROOT}" "${dir}")
    get_filename_component(parent "${stage}/${rel}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    if(NOT EXISTS "${stage}/${rel}")
      file(CREATE_LINK "${dir}" "${stage}/${rel}" SYMBOLIC)
    endif()
  endforeach()
  set(sources "")
  foreach(dir IN LISTS M_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  # Sources of the other platform (the browser's, or the desktop's) stay out of this build.
  if(sources AND PELORIN_SKIP_SOURCES)
    list(FILTER sources EXCLUDE REGEX "${PELORIN_SKIP_SOURCES}")
  endif()
  if(sources)
    add_library(${target} STATIC ${sources})
    set_property(GLOBAL APPEND PROPERTY PELORIN_STATIC_MODULES ${target})
    target_include_directories(${target} PUBLIC "${stage}")
    target_link_libraries(${target} PUBLIC ${M_DEPS} ${M_ALLOWED_BACK_EDGES})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${stage}")
    target_link_libraries(${target} INTERFACE ${M_DEPS} ${M_ALLOWED_BACK_EDGES})
  endif()
endfunction()

# Components and data assets register themselves from static initialisers in their own .cpp files.
# Nothing refers to those object files, so the linker would drop them from a static library; programs
# therefore take every module library they link in whole. Each such archive is named once, whole, ahead
# of the objects; its later ordinary mentions on the link line then add nothing twice.
#
#   pelorin_link_whole(<program>)
function(pelorin_collect_modules out)
  set(found ${${out}})
  foreach(item IN LISTS ARGN)
    if(TARGET ${item} AND NOT item IN_LIST found)
      list(APPEND found ${item})
      get_target_property(type ${item} TYPE)
      set(deps "")
      get_target_property(interface ${item} INTERFACE_LINK_LIBRARIES)
      if(interface)
        list(APPEND deps ${interface})
      endif()
      if(NOT type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(direct ${item} LINK_LIBRARIES)
        if(direct)
          list(APPEND deps ${direct})
        endif()
      endif()
      pelorin_collect_modules(found ${deps})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(pelorin_link_whole target)
  get_target_property(direct ${target} LINK_LIBRARIES)
  set(closure "")
  pelorin_collect_modules(closure ${direct})
  get_property(modules GLOBAL PROPERTY PELORIN_STATIC_MODULES)
  set(options "")
  foreach(module IN LISTS modules)
    if(module IN_LIST closure)
      list(APPEND options "$<TARGET_FILE:${module}>")
    endif()
  endforeach()
  if(options)
    target_link_options(${target} PRIVATE "LINKER:--whole-archive" ${options} "LINKER:--no-whole-archive")
  endif()
endfunction()

# pelorin_test_folder(<name> DIR <folder> DEPS <targets...>): one test program for every *.cpp below
# <folder>, its cases registered with CTest one by one.
function(pelorin_test_folder name)
  cmake_parse_arguments(T "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${T_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${T_DEPS} pelorin_test_support GTest::gtest GTest::gtest_main GTest::gmock)
  pelorin_link_whole(${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
                       PROPERTIES ENVIRONMENT "PELORIN_RESOURCES=${CMAKE_SOURCE_DIR}/resources")
endfunction()
