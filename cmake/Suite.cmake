# suite_program(<name> <main source> <library>): a program of the suite, built from its main
# routine and the library of its folder (or suite_io alone), installed under its own name.
function(suite_program name source library)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${library})
  install(TARGETS ${name} RUNTIME DESTINATION bin)
endfunction()

# suite_parts(<name> <sources>): the routines of a program folder other than its main routines,
# in a library that the programs, their tests and the fuzz targets link.
function(suite_parts name)
  add_library(${name} STATIC ${ARGN})
  target_link_libraries(${name} PUBLIC suite_io)
endfunction()

# suite_tests(<target> SOURCES <files> [LIBRARIES <libraries>] [PROGRAMS <programs>])
# A GoogleTest binary for a program folder: each program P is built first and its path reaches
# the tests as P_BIN (upper case), for the end-to-end runs.
function(suite_tests target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;PROGRAMS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES} suite_io suite_test_support GTest::gtest_main)
  # g++ 12 reports overlapping copies that cannot happen in std::string concatenations it
  # inlines ("text" + std::string(...)), which the tests build their expected lines with.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  foreach(program IN LISTS ARG_PROGRAMS)
    string(TOUPPER ${program} name)
    target_compile_definitions(${target} PRIVATE ${name}_BIN="$<TARGET_FILE:${program}>")
    add_dependencies(${target} ${program})
  endforeach()
  gtest_discover_tests(${target})
endfunction()
