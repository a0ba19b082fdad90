# The binary interface of each installed shared library, kept in abi/ as
# abidw describes it (abi.sh): the target abi-baseline writes the
# descriptions anew from this build, and tests/abi/ compares each build with
# them. Both need a build like the one the baselines come from, the default
# preset's: ELF libraries with debug information, optimised, from GCC, without
# sanitizers, whether the project's option or a packager's own compiler flags
# turn them on. A build at -O0 exports virtual tables that the optimised one
# leaves to its callers, the sanitizers export symbols of their own
# (AddressSanitizer's __odr_asan.NAME for each global), and another compiler
# describes the same types otherwise: each would report its build, not a
# change of the sources.
set(QOR_ABI_DIR ${CMAKE_CURRENT_LIST_DIR})
set(QOR_ABI_LIBRARIES QORDfuKEVUI QORPlatform)

string(TOUPPER "${CMAKE_BUILD_TYPE}" QOR_ABI_CONFIG)
set(QOR_ABI_CXX_FLAGS "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${QOR_ABI_CONFIG}}")

set(QOR_ABI_CHECKED OFF)
if(NOT CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
  set(QOR_ABI_LEFT_OUT "the libraries are not ELF")
elseif(QOR_SANITIZE OR QOR_SANITIZE_THREADS)
  set(QOR_ABI_LEFT_OUT "the sanitizers export symbols of their own")
elseif(QOR_ABI_CXX_FLAGS MATCHES "-fsanitize=")
  set(QOR_ABI_LEFT_OUT "the compiler's flags turn a sanitizer on (-fsanitize=), which exports symbols of its own")
elseif(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(QOR_ABI_LEFT_OUT "the baselines describe GCC's build")
elseif(NOT CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
  set(QOR_ABI_LEFT_OUT "the baselines describe an optimised build with debug information (RelWithDebInfo)")
else()
  # The tests need the tools; a build without tests makes do without the target.
  if(QOR_BUILD_TESTS)
    set(QOR_ABI_TOOLS_REQUIRED REQUIRED)
  endif()
  find_program(QOR_ABIDW abidw ${QOR_ABI_TOOLS_REQUIRED})
  find_program(QOR_ABIDIFF abidiff ${QOR_ABI_TOOLS_REQUIRED})
  if(QOR_ABIDW AND QOR_ABIDIFF)
    set(QOR_ABI_CHECKED ON)
  else()
    set(QOR_ABI_LEFT_OUT "abidw and abidiff (Debian's abigail-tools) are not installed")
  endif()
endif()

if(QOR_ABI_CHECKED)
  set(QOR_ABI_WRITE "")
  foreach(lib ${QOR_ABI_LIBRARIES})
    list(APPEND QOR_ABI_WRITE COMMAND ${CMAKE_COMMAND} -E env ABIDW=${QOR_ABIDW} ABIDIFF=${QOR_ABIDIFF}
         ${QOR_ABI_DIR}/abi.sh write $<TARGET_FILE:${lib}> ${QOR_ABI_DIR}/${lib}.abi
         ${CMAKE_BINARY_DIR} ${QOR_INSTALL_INCLUDEDIR})
  endforeach()
  add_custom_target(abi-baseline ${QOR_ABI_WRITE} VERBATIM USES_TERMINAL)
  add_dependencies(abi-baseline ${QOR_ABI_LIBRARIES})
else()
  message(STATUS "No ABI check in this build: ${QOR_ABI_LEFT_OUT}")
  add_custom_target(abi-baseline
                    COMMAND ${CMAKE_COMMAND} -E echo "abi-baseline: not in this build: ${QOR_ABI_LEFT_OUT}"
                    COMMAND ${CMAKE_COMMAND} -E false VERBATIM)
endif()
