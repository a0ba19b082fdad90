# End-to-end tests of kevhost: scenes whose --json output is compared with
# expected files, bad scenes that must be refused cleanly, and the command
# line, its output and its files as a user meets them.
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

# Refused as they are read (bad/), or once their requests have run (bad-answers/).
foreach(kind bad bad-answers)
  file(GLOB scenes CONFIGURE_DEPENDS ${QOR_HOST_TEST_DIR}/${kind}/*.json)
  set(running "")
  if(kind STREQUAL "bad-answers")
    set(running --running)
  endif()
  foreach(scene ${scenes})
    get_filename_component(name ${scene} NAME_WE)
    add_test(NAME host_${kind}_${name}
             COMMAND ${QOR_HOST_TEST_DIR}/bad-input.sh $<TARGET_FILE:kevhost> ${scene}
                     ${QOR_HOST_TEST_DIR}/${kind}/${name}.message ${running})
  endforeach()
endforeach()

# The default scene runs, and a picture of it is written whole.
add_test(NAME host_default_scene COMMAND kevhost run)
add_test(NAME host_render_default
         COMMAND sh -c "rm -f \"$2\" && \"$1\" render \"$3\" -o \"$2\" && grep -q '</svg>' \"$2\""
                 render $<TARGET_FILE:kevhost> ${CMAKE_CURRENT_BINARY_DIR}/default-scene.svg
                 ${CMAKE_SOURCE_DIR}/host/scenes/default.json)

add_test(NAME host_command_line
         COMMAND ${QOR_HOST_TEST_DIR}/cli.sh $<TARGET_FILE:kevhost> $<TARGET_FILE:QORDfuKEVUI> ${PROJECT_VERSION}
                 ${QOR_HOST_TEST_DIR}/scenes)
add_test(NAME host_usage_in_readme
         COMMAND ${QOR_HOST_TEST_DIR}/readme-usage.sh $<TARGET_FILE:kevhost> ${CMAKE_SOURCE_DIR}/README.md)
add_test(NAME host_output_errors
         COMMAND ${QOR_HOST_TEST_DIR}/output-errors.sh $<TARGET_FILE:kevhost> ${QOR_HOST_TEST_DIR}/scenes)
add_test(NAME host_picture_targets
         COMMAND ${QOR_HOST_TEST_DIR}/picture-targets.sh $<TARGET_FILE:kevhost>
                 ${CMAKE_SOURCE_DIR}/host/scenes/default.json)
add_test(NAME host_table
         COMMAND ${QOR_HOST_TEST_DIR}/compare-output.sh ${QOR_HOST_TEST_DIR}/table/answers.table
                 sh -c "exec \"$1\" run - <\"$2\"" table $<TARGET_FILE:kevhost> ${QOR_HOST_TEST_DIR}/table/answers.json)
add_test(NAME host_many_requests
         COMMAND ${QOR_HOST_TEST_DIR}/many-requests.sh $<TARGET_FILE:kevhost> $<TARGET_FILE:jsonl_equal> 2000)
add_test(NAME host_needs_no_module_header
         COMMAND ${QOR_HOST_TEST_DIR}/no-module-header.sh ${CMAKE_SOURCE_DIR}/host
                 ${CMAKE_SOURCE_DIR}/DraftingKEVCommands/QORDfuKEVUI.m/headers)
