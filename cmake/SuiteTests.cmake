# suite_tests(<target> SOURCES <files> [LIBRARIES <libraries>] [PROGRAMS <programs>])
# A GoogleTest binary for a program folder: each program P is built first and its path reaches
# the tests as P_BIN (upper case), for the end-to-end runs.
function(suite_tests target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;PROGRAMS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES} suite_io suite_test_support GTest::gtest_main)
  foreach(program IN LISTS ARG_PROGRAMS)
    string(TOUPPER ${program} name)
    target_compile_definitions(${target} PRIVATE ${name}_BIN="$<TARGET_FILE:${program}>")
    add_dependencies(${target} ${program})
  endforeach()
  gtest_discover_tests(${target})
endfunction()
