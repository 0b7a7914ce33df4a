# Shared settings of every Tervix target: warnings, sanitizers, unity batches and
# the precompiled Qt headers, so each folder's CMakeLists stays a few lines long.

set(TERVIX_PCH_HEADERS
  <QString> <QStringList> <QByteArray> <QDateTime> <QVector> <QHash>
  <algorithm> <cstdint> <memory> <optional> <string> <vector>)

function(tervix_common_settings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(CCACHE_PROGRAM)
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  endif()
  if(TERVIX_SANITIZE)
    target_compile_options(${target} PRIVATE
      -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(TERVIX_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  endif()
endfunction()

# tervix_add_library(<name> [FOLDERS <sub-folders>...] [EXCLUDE <regex>] [DEPS <targets>...])
# A static library of every source file in the calling folder, or only in the
# named sub-folders of it (a family whose parts form more than one library);
# EXCLUDE leaves out the files whose path matches (a sub-folder that is a
# library of its own).
function(tervix_add_library name)
  cmake_parse_arguments(ARG "" "EXCLUDE" "FOLDERS;DEPS" ${ARGN})
  if(ARG_FOLDERS)
    set(patterns "")
    foreach(folder ${ARG_FOLDERS})
      list(APPEND patterns ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
    endforeach()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  endif()
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  target_precompile_headers(${name} PRIVATE ${TERVIX_PCH_HEADERS})
  tervix_common_settings(${name})
endfunction()

# tervix_add_test(<name> DEPS <targets>...)
# One test executable of the *.cpp files in the calling folder (not its sub-folders), run by
# CTest as one test on the headless Qt platform.
function(tervix_add_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} tervix_testsupport GTest::gtest GTest::gmock)
  target_precompile_headers(${name} PRIVATE ${TERVIX_PCH_HEADERS} <gtest/gtest.h>)
  tervix_common_settings(${name})
  # Test code is mostly assertion macros: optimising it costs far more compile time
  # than it saves at run time, and the code under test keeps its own optimisation.
  target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O0>)
  # A unity batch includes each test file, so GCC takes a fixture kept in an
  # anonymous namespace for one declared in a header and warns of its cases;
  # a test file is never shared between translation units.
  if(TERVIX_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
  # One process per executable: starting a sanitized test program for every
  # case cost more than the cases themselves. Cases are picked with
  # --gtest_filter when the executable is run by hand.
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${TERVIX_TEST_ENVIRONMENT}")
endfunction()

# tervix_add_bench(<name> DEPS <targets>...)
# One benchmark executable of the *.cpp files in bench/<name>; the shared helpers of
# bench/support are included as "support/...".
function(tervix_add_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/bench)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  tervix_common_settings(${name})
endfunction()
