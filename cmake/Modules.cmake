# Each folder of sources is one static library named after it, so a folder can be built and tested on
# its own, and the layer rules are written down as link lines.
#
#   pelorin_module(<target> DIRS <folders...> [DEPS <targets...>])
#
# The target gets every .cpp below its folders. A folder without sources yet becomes an interface target,
# so that dependants can already name it.
function(pelorin_module target)
  cmake_parse_arguments(M "" "" "DIRS;DEPS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS M_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${PELORIN_SOURCE_ROOT}")
    target_link_libraries(${target} PUBLIC ${M_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PELORIN_SOURCE_ROOT}")
    target_link_libraries(${target} INTERFACE ${M_DEPS})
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
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
                       PROPERTIES ENVIRONMENT "PELORIN_RESOURCES=${CMAKE_SOURCE_DIR}/resources")
endfunction()
