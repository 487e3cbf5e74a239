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

# quorvane_tests(<subsystem> [LIBS extra...])
# Every <Name>Test.cpp in the calling folder becomes its own test executable
# <subsystem>_<Name>Test, linked with the subsystem library and the test main.
function(quorvane_tests sub)
  cmake_parse_arguments(Q "" "" "LIBS" ${ARGN})
  string(REPLACE "/" "_" subname "${sub}")
  string(REPLACE "/" "_" libtarget "quorvane_${sub}")
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp)
  foreach(src IN LISTS tests)
    get_filename_component(base ${src} NAME_WE)
    set(exe "${subname}_${base}")
    add_executable(${exe} ${src})
    target_link_libraries(${exe} PRIVATE ${libtarget} quorvane_testsupport ${Q_LIBS})
    add_test(NAME ${exe} COMMAND ${exe} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  endforeach()
endfunction()

# quorvane_benchmarks(<subsystem> [LIBS extra...])
# Every .cpp in the calling folder becomes a benchmark executable bench_<subsystem>_<Name>.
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
  endforeach()
endfunction()
