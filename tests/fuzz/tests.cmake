# The scene fuzz target's seeds, replayed in every build through a plain main;
# with QOR_BUILD_FUZZ (clang) the libFuzzer target itself, which starts from
# the same seeds (build/fuzz/tests/fuzz/seeds).
set(QOR_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})

add_executable(kev_scene_replay ${QOR_FUZZ_DIR}/ReplayMain.cpp ${QOR_FUZZ_DIR}/SceneFuzz.cpp)
target_link_libraries(kev_scene_replay PRIVATE kevhost_output qor_warnings)
target_include_directories(kev_scene_replay PRIVATE ${QOR_FUZZ_DIR}/../support)
add_dependencies(kev_scene_replay QORDfuKEVUI)

# The seeds are the host's scenes, those that run and those refused as they
# are read (named bad-*), and the texts of the fuzz target's own findings
# (seeds/), copied into the build at build time, so that each scene a test
# adds seeds the fuzz target too. Each seed is replayed as a test.
set(QOR_FUZZ_SEED_DIR ${CMAKE_CURRENT_BINARY_DIR}/fuzz/seeds)
set(QOR_FUZZ_SEEDS "")
function(qor_fuzz_seed scene name)
  set(seed ${QOR_FUZZ_SEED_DIR}/${name})
  add_custom_command(OUTPUT ${seed} COMMAND ${CMAKE_COMMAND} -E copy ${scene} ${seed}
                     DEPENDS ${scene} VERBATIM)
  add_test(NAME fuzz_seed_${name} COMMAND kev_scene_replay ${seed})
  set(QOR_FUZZ_SEEDS ${QOR_FUZZ_SEEDS} ${seed} PARENT_SCOPE)
endfunction()
qor_fuzz_seed(${CMAKE_SOURCE_DIR}/host/scene/default.json default.json)
file(GLOB scenes CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/host/scenes/*.json)
foreach(scene ${scenes})
  get_filename_component(name ${scene} NAME)
  qor_fuzz_seed(${scene} ${name})
endforeach()
file(GLOB scenes CONFIGURE_DEPENDS ${QOR_FUZZ_DIR}/seeds/*.json)
foreach(scene ${scenes})
  get_filename_component(name ${scene} NAME)
  qor_fuzz_seed(${scene} ${name})
endforeach()
file(GLOB scenes CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/host/bad/*.json)
foreach(scene ${scenes})
  get_filename_component(name ${scene} NAME)
  qor_fuzz_seed(${scene} bad-${name})
endforeach()
add_custom_target(kev_fuzz_seeds ALL DEPENDS ${QOR_FUZZ_SEEDS})
add_dependencies(kev_scene_replay kev_fuzz_seeds)

if(QOR_BUILD_FUZZ)
  add_executable(kev_scene_fuzz ${QOR_FUZZ_DIR}/SceneFuzz.cpp)
  target_link_libraries(kev_scene_fuzz PRIVATE kevhost_output qor_warnings)
  target_include_directories(kev_scene_fuzz PRIVATE ${QOR_FUZZ_DIR}/../support)
  # libFuzzer's own archive rather than -fsanitize=fuzzer, which would put the
  # C++ library ahead of the sanitizer runtime that must load first.
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libclang_rt.fuzzer-x86_64.a
                  OUTPUT_VARIABLE QOR_FUZZER_ARCHIVE OUTPUT_STRIP_TRAILING_WHITESPACE)
  target_link_libraries(kev_scene_fuzz PRIVATE ${QOR_FUZZER_ARCHIVE})
  add_dependencies(kev_scene_fuzz QORDfuKEVUI)
endif()
