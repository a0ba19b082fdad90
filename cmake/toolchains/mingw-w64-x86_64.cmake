# Cross build for 64-bit Windows with Debian's MinGW-w64 compilers (the posix
# thread model, whose C++ library has std::thread and std::mutex), its
# programs run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QOR_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QOR_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QOR_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${QOR_MINGW_TRIPLET}-windres)

# Headers, libraries and packages come from the target's tree alone, never
# from the build machine's /usr/include; programs from the build machine.
# A consumer of an installed prefix names it as one more root.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${QOR_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian's 64-bit Wine loader is not on PATH; /usr/bin/wine prefers a 32-bit
# one and warns when it is missing.
find_program(QOR_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(QOR_WINE64 NAMES wine64 REQUIRED)
find_program(QOR_WINESERVER NAMES wineserver PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(QOR_WINESERVER NAMES wineserver REQUIRED)
# A Wine prefix of the build's own, so that no build or CI run depends on a
# user's ~/.wine; no console noise, and no offer to install browser or .NET
# runtimes in a fresh prefix; file names and arguments passed between Linux
# and the programs as UTF-8, whatever the caller's locale (in the C locale,
# Wine would turn every byte beyond ASCII into another character).
if(NOT QOR_WINEPREFIX)
  set(QOR_WINEPREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
endif()
set(QOR_WINEPREFIX ${QOR_WINEPREFIX} CACHE PATH "The Wine prefix the build's programs run in")
set(QOR_WINE_ENVIRONMENT env WINEPREFIX=${QOR_WINEPREFIX} WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
    LC_ALL=C.UTF-8)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QOR_WINE_ENVIRONMENT} ${QOR_WINE64})

# Every program and DLL built with this toolchain, a consumer of the
# installed package included:
# - the C++ runtime (libstdc++, libgcc, winpthread) linked in, so that no
#   runtime DLL of a given name has to be found, or collides with another
#   one in the process (`docs/windows.md` says why this suits a plug-in);
# - no auto-import: a DLL's user must mark what it imports, as with the
#   platform's own toolchain, instead of the loader patching a missing mark.
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT
      "-static -Wl,--disable-auto-import -Wl,--disable-runtime-pseudo-reloc")
endforeach()
