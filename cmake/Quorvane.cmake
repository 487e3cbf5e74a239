# Helpers shared by the subsystem folders.

# quorvane_library(<name> [DEPENDS lib...] [PUBLIC_DEPENDS ...])
# Builds the static library quorvane_<name> from every .cpp in the calling folder
# and its subfolders, except subfolders with a CMakeLists.txt of their own
# (a library of their own, e.g. instruments/fenster).
# <name> may contain "/" (windows/elements -> quorvane_windows_elements).
function(quorvane_library name)
  cmake_parse_arguments(Q "" "" "DEPENDS" ${ARGN})
  string(REPLACE "/" "_" target "quorvane_${name}")
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE eigene CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(datei IN LISTS eigene)
    get_filename_component(ordner ${datei} DIRECTORY)
    list(FILTER srcs EXCLUDE REGEX "^${ordner}/")
  endforeach()
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  foreach(dep IN LISTS Q_DEPENDS)
    string(REPLACE "/" "_" deptarget "quorvane_${dep}")
    target_link_libraries(${target} PUBLIC ${deptarget})
  endforeach()
endfunction()

# quorvane_tests(<subsystem> [LIBS extra...] [SOURCES extra...])
# Every <Name>Test.cpp in the calling folder goes into one test executable per
# folder, <subsystem>_tests, linked with the subsystem library, the test main
# and the extra libraries and sources. Each file still is its own test entry
# <subsystem>_<Name>Test: it runs the executable with a filter that selects the
# file's own tests (found by their TEST/TEST_F/TEST_P lines), so every file runs
# in a process of its own and in parallel with the others. The entry
# <subsystem>_tests_Rest runs whatever no file's filter selected (a test made by
# a macro, say), so no test is ever left out.
# The executable's common headers (GoogleTest and the standard library) are
# precompiled once per executable.
function(quorvane_tests sub)
  cmake_parse_arguments(Q "" "" "LIBS;SOURCES" ${ARGN})
  string(REPLACE "/" "_" subname "${sub}")
  string(REPLACE "/" "_" libtarget "quorvane_${sub}")
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp)
  if(NOT tests)
    return()
  endif()
  set(exe "${subname}_tests")
  add_executable(${exe} ${tests} ${Q_SOURCES})
  target_link_libraries(${exe} PRIVATE ${libtarget} quorvane_testsupport ${Q_LIBS})
  target_precompile_headers(${exe} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/TestPch.h)
  # Test code is compiled without the library's optimisation: it compiles much
  # faster, runs as fast where it matters (the library keeps -O2), and g++ 12
  # then also keeps quiet about std::string's own copies, which it reports as
  # out of bounds (-Warray-bounds, -Wstringop-overflow) once <string> comes from
  # a precompiled header and the code is optimised.
  if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    target_compile_options(${exe} PRIVATE -O0)
  endif()
  set(alle "")
  foreach(src IN LISTS tests)
    get_filename_component(base ${src} NAME_WE)
    # The filters are read from the file: a changed test file configures anew.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src})
    file(READ ${src} inhalt)
    string(REGEX MATCHALL
      "(^|[^A-Za-z0-9_])(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\\([ \t\r\n]*[A-Za-z0-9_]+[ \t\r\n]*,[ \t\r\n]*[A-Za-z0-9_]+"
      treffer "${inhalt}")
    set(filter "")
    foreach(t IN LISTS treffer)
      string(REGEX REPLACE "^.*(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\\([ \t\r\n]*([A-Za-z0-9_]+)[ \t\r\n]*,[ \t\r\n]*([A-Za-z0-9_]+)$"
             "\\1;\\2;\\3" teile "${t}")
      list(GET teile 0 art)
      list(GET teile 1 suite)
      list(GET teile 2 name)
      if(art STREQUAL "TEST_P")
        list(APPEND filter "*/${suite}.${name}/*")
      elseif(art MATCHES "^TYPED_TEST")
        list(APPEND filter "${suite}/*.${name}" "*/${suite}/*.${name}")
      else()
        list(APPEND filter "${suite}.${name}")
      endif()
    endforeach()
    if(NOT filter)
      continue()
    endif()
    list(REMOVE_DUPLICATES filter)
    list(APPEND alle ${filter})
    string(REPLACE ";" ":" filtertext "${filter}")
    add_test(NAME ${subname}_${base} COMMAND ${exe} --gtest_filter=${filtertext}
             WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  endforeach()
  string(REPLACE ";" ":" rest "${alle}")
  add_test(NAME ${subname}_tests_Rest COMMAND ${exe} --gtest_filter=-${rest}
           WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# quorvane_benchmarks(<subsystem> [LIBS extra...])
# Every .cpp in the calling folder becomes a benchmark executable bench_<subsystem>_<Name>,
# run once by the tests (quorvane_benchmark_einmal; further arguments of that run, set
# before the call, in the variable QUORVANE_EINMAL_<executable>).
function(quorvane_benchmarks sub)
  cmake_parse_arguments(Q "" "" "LIBS" ${ARGN})
  string(REPLACE "/" "_" subname "${sub}")
  string(REPLACE "/" "_" libtarget "quorvane_${sub}")
  file(GLOB benches CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(src IN LISTS benches)
    get_filename_component(base ${src} NAME_WE)
    set(exe "bench_${subname}_${base}")
    add_executable(${exe} ${src})
    target_link_libraries(${exe} PRIVATE ${libtarget} benchmark::benchmark benchmark::benchmark_main ${Q_LIBS})
    quorvane_benchmark_einmal(${exe} ARGS ${QUORVANE_EINMAL_${exe}})
  endforeach()
endfunction()

# quorvane_benchmark_einmal(<benchmark executable> [ARGS extra...])
# With the tests: the test entry of the same name runs the benchmark binary once, each
# of its benchmarks for a minimal time (a smoke run; no time is asserted), so that a
# benchmark that aborts, crashes or reports an error ("ERROR OCCURRED", which leaves the
# exit code 0) fails the test command. ARGS are further arguments of the run (a filter
# that leaves out a long variant of a benchmark whose short variant runs). The run has a
# home, a program folder and a temporary folder of its own (bench/einmal-laufen.sh) and
# Qt's offscreen platform. The minimal time is a plain number of seconds, the form every
# Google Benchmark reads (Debian 12 has 1.7.1, which knows no other).
function(quorvane_benchmark_einmal exe)
  if(NOT QUORVANE_TESTS)
    return()
  endif()
  cmake_parse_arguments(Q "" "" "ARGS" ${ARGN})
  add_test(NAME ${exe}
           COMMAND sh ${PROJECT_SOURCE_DIR}/tests/support/eigenes-zuhause.sh
                   sh ${PROJECT_SOURCE_DIR}/bench/einmal-laufen.sh $<TARGET_FILE:${exe}>
                   --benchmark_min_time=0.001 ${Q_ARGS})
  set_tests_properties(${exe} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
                       FAIL_REGULAR_EXPRESSION "ERROR OCCURRED")
endfunction()
