# End-to-end tests of kevhost: scenes whose JSON Lines are compared with
# expected files and whose every platform call is failed in turn, bad scenes
# that must be refused cleanly, and the command line, its output and its
# files as a user meets them.
set(QOR_HOST_TEST_DIR ${CMAKE_CURRENT_LIST_DIR})

# Each scene's extra kevhost arguments, from its .args file.
function(qor_scene_args scene out)
  string(REGEX REPLACE "\\.json$" ".args" file ${scene})
  set(args "")
  if(EXISTS ${file})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(READ ${file} text)
    separate_arguments(args UNIX_COMMAND "${text}")
  endif()
  set(${out} ${args} PARENT_SCOPE)
endfunction()

# The sweep of a scene must find no leak and no crash.
add_test(NAME host_sweep_default COMMAND kevhost sweep)
file(GLOB QOR_HOST_SCENES CONFIGURE_DEPENDS ${QOR_HOST_TEST_DIR}/scenes/*.json)
foreach(scene ${QOR_HOST_SCENES})
  get_filename_component(name ${scene} NAME_WE)
  add_test(NAME host_scene_${name}
           COMMAND ${QOR_HOST_TEST_DIR}/run-scene.sh $<TARGET_FILE:kevhost>
                   ${scene} ${QOR_HOST_TEST_DIR}/scenes/${name}.expected)
  qor_scene_args(${scene} args)
  list(REMOVE_ITEM args --trace)
  add_test(NAME host_sweep_${name} COMMAND kevhost sweep ${scene} ${args})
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
                 ${CMAKE_SOURCE_DIR}/host/scene/default.json)

add_test(NAME host_command_line
         COMMAND ${QOR_HOST_TEST_DIR}/cli.sh $<TARGET_FILE:kevhost> $<TARGET_FILE:QORDfuKEVUI> ${PROJECT_VERSION}
                 ${QOR_HOST_TEST_DIR}/scenes)
add_test(NAME host_usage_in_readme
         COMMAND ${QOR_HOST_TEST_DIR}/readme-usage.sh $<TARGET_FILE:kevhost> ${CMAKE_SOURCE_DIR}/README.md)
add_test(NAME host_input_bounds
         COMMAND ${QOR_HOST_TEST_DIR}/input-bounds.sh $<TARGET_FILE:kevhost>
                 ${CMAKE_SOURCE_DIR}/host/scene/default.json)
add_test(NAME host_output_errors
         COMMAND ${QOR_HOST_TEST_DIR}/output-errors.sh $<TARGET_FILE:kevhost> ${QOR_HOST_TEST_DIR}/scenes)
add_test(NAME host_picture_targets
         COMMAND ${QOR_HOST_TEST_DIR}/picture-targets.sh $<TARGET_FILE:kevhost>
                 ${CMAKE_SOURCE_DIR}/host/scene/default.json)
add_test(NAME host_table
         COMMAND ${QOR_HOST_TEST_DIR}/compare-output.sh ${QOR_HOST_TEST_DIR}/table/answers.table
                 sh -c "exec \"$1\" run - <\"$2\"" table $<TARGET_FILE:kevhost> ${QOR_HOST_TEST_DIR}/table/answers.json)
add_test(NAME host_many_requests
         COMMAND ${QOR_HOST_TEST_DIR}/many-requests.sh $<TARGET_FILE:kevhost> 2000)
# 5,000 views fill some 240,000 values, a few of the reader's blocks.
add_test(NAME host_large_scene COMMAND ${QOR_HOST_TEST_DIR}/large-scene.sh $<TARGET_FILE:kevhost> 5000)
add_test(NAME host_needs_no_module_header
         COMMAND ${QOR_HOST_TEST_DIR}/no-module-header.sh ${CMAKE_SOURCE_DIR}/host ${QOR_MODULE_HEADER_DIR})
# No host file includes a header of a layer above its own, nor an operating
# system header outside host/system/posix/.
add_test(NAME host_layers COMMAND ${QOR_HOST_TEST_DIR}/check-layers.sh ${CMAKE_SOURCE_DIR}/host)

# --expect says which requests differ and how, and fails.
add_test(NAME host_expect_shows_differences
         COMMAND ${QOR_HOST_TEST_DIR}/expect-differences.sh $<TARGET_FILE:kevhost>
                 ${QOR_HOST_TEST_DIR}/scenes/views.json ${QOR_HOST_TEST_DIR}/expect/views-altered.expected
                 ${QOR_HOST_TEST_DIR}/expect/views-altered.diff)

# The report page in a real browser: picture, tables, and a box linked with its row.
add_test(NAME host_report_in_browser
         COMMAND ${QOR_HOST_TEST_DIR}/report-in-browser.sh $<TARGET_FILE:kevhost>
                 ${CMAKE_SOURCE_DIR}/host/scene/default.json)

# The module with a leak and a crash on two failure paths of one class
# (tests/host/faulty/): the sweep must find both.
file(GLOB QOR_FAULTY_MODULE_SOURCES CONFIGURE_DEPENDS ${QOR_MODULE_SOURCE_DIR}/*.cpp)
list(REMOVE_ITEM QOR_FAULTY_MODULE_SOURCES ${QOR_MODULE_SOURCE_DIR}/QORETPSViewDbsMasterViewObject.cpp)
add_library(QORDfuKEVUI_faulty SHARED ${QOR_FAULTY_MODULE_SOURCES}
            ${QOR_HOST_TEST_DIR}/faulty/QORETPSViewDbsMasterViewObject.cpp)
target_link_libraries(QORDfuKEVUI_faulty PRIVATE QORDfuKEVUIHeaders QORPlatform qor_warnings)
add_test(NAME host_sweep_finds_leak_and_crash
         COMMAND ${QOR_HOST_TEST_DIR}/sweep-finds-faults.sh $<TARGET_FILE:kevhost> $<TARGET_FILE:QORDfuKEVUI_faulty>
                 ${QOR_HOST_TEST_DIR}/faulty/master.json)
