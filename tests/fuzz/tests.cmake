# The scene fuzz target's seeds, replayed in every build through a plain main;
# with QOR_BUILD_FUZZ (clang) the libFuzzer target itself.
set(QOR_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})

add_executable(kev_scene_replay ${QOR_FUZZ_DIR}/ReplayMain.cpp ${QOR_FUZZ_DIR}/SceneFuzz.cpp)
target_link_libraries(kev_scene_replay PRIVATE kevhost_output)
add_dependencies(kev_scene_replay QORDfuKEVUI)

file(GLOB QOR_FUZZ_SEEDS CONFIGURE_DEPENDS ${QOR_FUZZ_DIR}/seeds/*)
foreach(seed ${QOR_FUZZ_SEEDS})
  get_filename_component(name ${seed} NAME)
  add_test(NAME fuzz_seed_${name} COMMAND kev_scene_replay ${seed})
endforeach()

if(QOR_BUILD_FUZZ)
  add_executable(kev_scene_fuzz ${QOR_FUZZ_DIR}/SceneFuzz.cpp)
  target_link_libraries(kev_scene_fuzz PRIVATE kevhost_output)
  # libFuzzer's own archive rather than -fsanitize=fuzzer, which would put the
  # C++ library ahead of the sanitizer runtime that must load first.
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libclang_rt.fuzzer-x86_64.a
                  OUTPUT_VARIABLE QOR_FUZZER_ARCHIVE OUTPUT_STRIP_TRAILING_WHITESPACE)
  target_link_libraries(kev_scene_fuzz PRIVATE ${QOR_FUZZER_ARCHIVE})
  add_dependencies(kev_scene_fuzz QORDfuKEVUI)
endif()
