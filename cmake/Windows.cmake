# What a Windows build does differently, in one place.
#
# QORDfuKEVUI.dll, as the platform names its modules; import libraries keep
# their lib prefix.
set(CMAKE_SHARED_LIBRARY_PREFIX "")

# The C++ runtime linked in, and no auto-import: the toolchain file's linker
# flags (cmake/toolchains/mingw-w64-x86_64.cmake), which a consumer of the
# installed package built with it gets as well.

# The header-only libraries the host uses (JSON, command line) come from the
# build machine's packages; their package files would add all of /usr/include
# to the build, whose C library headers would then shadow MinGW's. A folder of
# the build tree holds links to just their own header folders instead.
function(qor_host_header_library target folder)
  set(dir ${CMAKE_BINARY_DIR}/header-libraries)
  if(NOT IS_DIRECTORY /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing: run scripts/setup.sh.")
  endif()
  file(MAKE_DIRECTORY ${dir})
  file(CREATE_LINK /usr/include/${folder} ${dir}/${folder} SYMBOLIC)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${target} SYSTEM INTERFACE ${dir})
endfunction()

# Programs run under Wine in the build's own prefix, made once here: its
# first start takes seconds, and tests started at once must not race to make
# it.
if(CMAKE_CROSSCOMPILING_EMULATOR AND QOR_WINEPREFIX AND NOT EXISTS ${QOR_WINEPREFIX}/system.reg)
  message(STATUS "Making the Wine prefix ${QOR_WINEPREFIX}")
  execute_process(COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot --init
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(NOT result EQUAL 0 OR NOT EXISTS ${QOR_WINEPREFIX}/system.reg)
    message(FATAL_ERROR "Wine could not make its prefix ${QOR_WINEPREFIX} (${result}).")
  endif()
endif()

# GoogleTest for the target, built from the sources of Debian's googletest
# package: the build machine's own libraries are for Linux. Its warnings are
# its own, not the project's.
function(qor_googletest_from_sources)
  set(source /usr/src/googletest)
  if(NOT EXISTS ${source}/CMakeLists.txt)
    message(FATAL_ERROR "${source} is missing: run scripts/setup.sh (package googletest).")
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(CMAKE_COMPILE_WARNING_AS_ERROR OFF)
  # It names its targets GTest::gtest and GTest::gtest_main, as the package does.
  add_subdirectory(${source} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endfunction()

# The tests under Wine share one Wine server and its system processes,
# started before the first test (the fixture "wine") with no test's standard
# streams: started by a test's program, they would keep its output open after
# it ended, and CTest would wait for them, seconds or for ever.
function(qor_wine_fixture)
  string(JOIN " " env ${QOR_WINE_ENVIRONMENT})
  add_test(NAME wine_start
           COMMAND sh -c "exec </dev/null >/dev/null 2>&1; ${env} ${QOR_WINESERVER} -p && ${env} ${QOR_WINE64} cmd /c exit")
  add_test(NAME wine_stop COMMAND ${QOR_WINE_ENVIRONMENT} ${QOR_WINESERVER} -k)
  set_tests_properties(wine_start PROPERTIES FIXTURES_SETUP wine)
  set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine)
endfunction()
