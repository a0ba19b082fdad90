# The scene fuzz target's seeds, replayed in every build through a plain main;
# with QOR_BUILD_FUZZ (clang) the libFuzzer target itself.
set(QOR_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})

add_executable(kev_scene_replay ${QOR_FUZZ_DIR}/ReplayMain.cpp ${QOR_FUZZ_DIR}/SceneFuzz.cpp)
target_link_libraries(kev_scene_replay PRIVATE kevhost_core)
add_dependencies(kev_scene_replay QORDfuKEVUI)

file(GLOB QOR_FUZZ_SEEDS CONFIGURE_DEPENDS ${QOR_FUZZ_DIR}/seeds/*)
foreach(seed ${QOR_FUZZ_SEEDS})
  get_filename_component(name ${seed} NAME)
  add_test(NAME fuzz_seed_${name} COMMAND kev_scene_replay ${seed})
endforeach()

if(QOR_BUILD_FUZZ)
  add_executable(kev_scene_fuzz ${QOR_FUZZ_DIR}/SceneFuzz.cpp)
  target_link_libraries(kev_scene_fuzz PRIVATE kevhost_core)
  target_link_options(kev_scene_fuzz PRIVATE -fsanitize=fuzzer)
  add_dependencies(kev_scene_fuzz QORDfuKEVUI)
endif()
