# End-to-end tests of kevhost: scenes whose --json output is compared with
# expected files, and bad scenes that must be refused cleanly.
set(QOR_HOST_TEST_DIR ${CMAKE_CURRENT_LIST_DIR})

add_executable(jsonl_equal ${QOR_HOST_TEST_DIR}/JsonLinesEqual.cpp)
find_package(nlohmann_json 3 REQUIRED)
target_link_libraries(jsonl_equal PRIVATE nlohmann_json::nlohmann_json)

file(GLOB QOR_HOST_SCENES CONFIGURE_DEPENDS ${QOR_HOST_TEST_DIR}/scenes/*.json)
foreach(scene ${QOR_HOST_SCENES})
  get_filename_component(name ${scene} NAME_WE)
  add_test(NAME host_scene_${name}
           COMMAND ${QOR_HOST_TEST_DIR}/run-scene.sh $<TARGET_FILE:kevhost> $<TARGET_FILE:jsonl_equal>
                   ${scene} ${QOR_HOST_TEST_DIR}/scenes/${name}.expected)
endforeach()

file(GLOB QOR_HOST_BAD_SCENES CONFIGURE_DEPENDS ${QOR_HOST_TEST_DIR}/bad/*.json)
foreach(scene ${QOR_HOST_BAD_SCENES})
  get_filename_component(name ${scene} NAME_WE)
  add_test(NAME host_bad_${name}
           COMMAND ${QOR_HOST_TEST_DIR}/bad-input.sh $<TARGET_FILE:kevhost> ${scene}
                   ${QOR_HOST_TEST_DIR}/bad/${name}.message)
endforeach()

# The default scene runs, and a picture of it is written whole.
add_test(NAME host_default_scene COMMAND kevhost run)
add_test(NAME host_render_default
         COMMAND sh -c "rm -f \"$2\" && \"$1\" render \"$3\" -o \"$2\" && grep -q '</svg>' \"$2\""
                 render $<TARGET_FILE:kevhost> ${CMAKE_CURRENT_BINARY_DIR}/default-scene.svg
                 ${CMAKE_SOURCE_DIR}/host/scenes/default.json)
