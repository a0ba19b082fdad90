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

# Each scene's JSON Lines, and its sweep, which must find no leak and no
# crash and give the records taken in sweeps.sha256, on every system and
# (on POSIX) with workers forked and started anew alike. A scene this system
# cannot run (refused-on-SYSTEM/) must be refused with the message given
# there.
set(QOR_SWEEP_RECORDS ${QOR_HOST_TEST_DIR}/sweep-records.sh ${QOR_KEVHOST}
    ${QOR_HOST_TEST_DIR}/sweeps.sha256)
add_test(NAME host_sweep_default COMMAND ${QOR_SWEEP_RECORDS} default 0 sweep)
file(GLOB QOR_HOST_SCENES CONFIGURE_DEPENDS ${QOR_HOST_TEST_DIR}/scenes/*.json)
foreach(scene ${QOR_HOST_SCENES})
  get_filename_component(name ${scene} NAME_WE)
  set(refusal ${QOR_HOST_TEST_DIR}/refused-on-${QOR_SYSTEM}/${name}.message)
  if(EXISTS ${refusal})
    add_test(NAME host_scene_${name}
             COMMAND ${QOR_HOST_TEST_DIR}/bad-input.sh ${QOR_KEVHOST} ${scene} ${refusal})
    continue()
  endif()
  add_test(NAME host_scene_${name}
           COMMAND ${QOR_HOST_TEST_DIR}/run-scene.sh ${QOR_KEVHOST}
                   ${scene} ${QOR_HOST_TEST_DIR}/scenes/${name}.expected)
  qor_scene_args(${scene} args)
  list(REMOVE_ITEM args --trace)
  # Named from the tests' folder, so that the records, which name the scene,
  # are the same in every checkout.
  add_test(NAME host_sweep_${name} COMMAND ${QOR_SWEEP_RECORDS} scenes/${name} 0 sweep scenes/${name}.json ${args}
           WORKING_DIRECTORY ${QOR_HOST_TEST_DIR})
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
             COMMAND ${QOR_HOST_TEST_DIR}/bad-input.sh ${QOR_KEVHOST} ${scene}
                     ${QOR_HOST_TEST_DIR}/${kind}/${name}.message ${running})
  endforeach()
endforeach()

# The default scene runs, and a picture of it is written whole.
add_test(NAME host_default_scene COMMAND kevhost run)
add_test(NAME host_render_default
         COMMAND sh -c "rm -f \"$2\" && \"$1\" render \"$3\" -o \"$2\" && grep -q '</svg>' \"$2\""
                 render ${QOR_KEVHOST} ${CMAKE_CURRENT_BINARY_DIR}/default-scene.svg
                 ${CMAKE_SOURCE_DIR}/host/scene/default.json)

add_test(NAME host_command_line
         COMMAND ${QOR_HOST_TEST_DIR}/cli.sh ${QOR_KEVHOST} $<TARGET_FILE:QORDfuKEVUI> ${PROJECT_VERSION}
                 ${QOR_HOST_TEST_DIR}/scenes)
add_test(NAME host_only_the_module
         COMMAND ${QOR_HOST_TEST_DIR}/module-check.sh ${QOR_KEVHOST} $<TARGET_FILE:QORDfuKEVUI>
                 $<TARGET_FILE:QORDfuKEVUI_faulty> ${QOR_HOST_TEST_DIR}/scenes)
add_test(NAME host_text_shown_as_is COMMAND ${QOR_HOST_TEST_DIR}/shown-as-is.sh ${QOR_KEVHOST})
add_test(NAME host_docs_examples
         COMMAND ${QOR_HOST_TEST_DIR}/docs-examples.sh ${QOR_KEVHOST} ${CMAKE_SOURCE_DIR})
add_test(NAME host_usage_in_docs
         COMMAND ${QOR_HOST_TEST_DIR}/usage-in-docs.sh ${QOR_KEVHOST} ${CMAKE_SOURCE_DIR}/docs/host.md)
add_test(NAME host_input_bounds
         COMMAND ${QOR_HOST_TEST_DIR}/input-bounds.sh ${QOR_KEVHOST}
                 ${CMAKE_SOURCE_DIR}/host/scene/default.json)
# On Windows, Wine gives kevhost the TMP of its own settings: the test starts
# the program itself, from a Windows shell that sets it.
set(windows_start "")
if(CMAKE_CROSSCOMPILING_EMULATOR)
  set(windows_start $<TARGET_FILE:kevhost> ${CMAKE_CROSSCOMPILING_EMULATOR})
endif()
add_test(NAME host_module_output_capture
         COMMAND ${QOR_HOST_TEST_DIR}/module-output-capture.sh ${QOR_KEVHOST}
                 ${QOR_HOST_TEST_DIR}/scenes/development-stage.json ${windows_start})
add_test(NAME host_output_errors
         COMMAND ${QOR_HOST_TEST_DIR}/output-errors.sh ${QOR_KEVHOST} ${QOR_HOST_TEST_DIR}/scenes)
# A signal, or the file size limit, while a page is written leaves nothing
# behind; Wine sends a Windows program no such signal.
if(NOT WIN32)
  add_test(NAME host_output_interrupted COMMAND ${QOR_HOST_TEST_DIR}/output-interrupted.sh ${QOR_KEVHOST})
endif()
add_test(NAME host_non_ascii_names
         COMMAND ${QOR_HOST_TEST_DIR}/non-ascii-names.sh ${QOR_KEVHOST}
                 ${CMAKE_SOURCE_DIR}/host/scene/default.json $<TARGET_FILE:QORDfuKEVUI>)
add_test(NAME host_picture_targets
         COMMAND ${QOR_HOST_TEST_DIR}/picture-targets.sh ${QOR_KEVHOST}
                 ${CMAKE_SOURCE_DIR}/host/scene/default.json)
add_test(NAME host_table
         COMMAND ${QOR_HOST_TEST_DIR}/compare-output.sh ${QOR_HOST_TEST_DIR}/table/answers.table
                 sh -c "exec \"$1\" run - <\"$2\"" table ${QOR_KEVHOST} ${QOR_HOST_TEST_DIR}/table/answers.json)
add_test(NAME host_table_columns
         COMMAND ${QOR_HOST_TEST_DIR}/table-columns.sh ${QOR_KEVHOST}
                 ${QOR_HOST_TEST_DIR}/table/columns-run.table ${QOR_HOST_TEST_DIR}/table/columns-sweep.table)
# Labels placed where no label placed before covers them, exactly where
# comparing each with every one placed before put them: a crowded sheet,
# frames always labelled, boxes past its edges (picture/labels.expected, its
# label lines).
add_test(NAME host_picture_labels
         COMMAND ${QOR_HOST_TEST_DIR}/compare-output.sh ${QOR_HOST_TEST_DIR}/picture/labels.expected
                 sh -c "\"$1\" render \"$2\" -o - | grep -E 'class=\"label\"|without a label'"
                 labels ${QOR_KEVHOST} ${QOR_HOST_TEST_DIR}/picture/labels.json)
add_test(NAME host_many_requests
         COMMAND ${QOR_HOST_TEST_DIR}/many-requests.sh ${QOR_KEVHOST} 2000)
# 5,000 views fill some 240,000 values, a few of the reader's blocks.
add_test(NAME host_large_scene COMMAND ${QOR_HOST_TEST_DIR}/large-scene.sh ${QOR_KEVHOST} 5000)
add_test(NAME host_related_chain COMMAND ${QOR_HOST_TEST_DIR}/related-chain.sh ${QOR_KEVHOST} 300000)
add_test(NAME host_needs_no_module_header
         COMMAND ${QOR_HOST_TEST_DIR}/no-module-header.sh ${CMAKE_SOURCE_DIR}/host ${QOR_MODULE_HEADER_DIR})
# No host file includes a header of a layer above its own, nor an operating
# system header outside host/system/posix/ and host/system/windows/, and no
# files include each other round a circle.
add_test(NAME host_layers COMMAND ${QOR_HOST_TEST_DIR}/check-layers.sh ${CMAKE_SOURCE_DIR}/host)

# --expect says which requests differ and how, and fails.
add_test(NAME host_expect_shows_differences
         COMMAND ${QOR_HOST_TEST_DIR}/expect-differences.sh ${QOR_KEVHOST}
                 ${QOR_HOST_TEST_DIR}/scenes/views.json ${QOR_HOST_TEST_DIR}/expect/views-altered.expected
                 ${QOR_HOST_TEST_DIR}/expect/views-altered.diff)
# A box's numbers differ only as other floats (one beyond single precision
# too); a double's differ as doubles, though a float would read them alike.
add_test(NAME host_expect_compares_floats
         COMMAND ${QOR_HOST_TEST_DIR}/expect-differences.sh ${QOR_KEVHOST}
                 ${QOR_HOST_TEST_DIR}/scenes/single-precision.json
                 ${QOR_HOST_TEST_DIR}/expect/single-precision-altered.expected
                 ${QOR_HOST_TEST_DIR}/expect/single-precision-altered.diff)

# The module with a leak and a crash on two failure paths of one class, and
# a failure that only a later request shows (tests/host/faulty/): the sweep
# must find all three, one run at a time and with several at once.
file(GLOB QOR_FAULTY_MODULE_SOURCES CONFIGURE_DEPENDS ${QOR_MODULE_SOURCE_DIR}/*.cpp)
set(QOR_FAULTY_SOURCES QORETPSViewDbsMasterViewObject.cpp QORKEVContextSpecific.cpp)
foreach(source ${QOR_FAULTY_SOURCES})
  list(REMOVE_ITEM QOR_FAULTY_MODULE_SOURCES ${QOR_MODULE_SOURCE_DIR}/${source})
  list(APPEND QOR_FAULTY_MODULE_SOURCES ${QOR_HOST_TEST_DIR}/faulty/${source})
endforeach()
add_library(QORDfuKEVUI_faulty SHARED ${QOR_FAULTY_MODULE_SOURCES})
target_link_libraries(QORDfuKEVUI_faulty PRIVATE QORDfuKEVUIHeaders QORPlatform qor_warnings)
add_test(NAME host_sweep_finds_leak_and_crash
         COMMAND ${QOR_HOST_TEST_DIR}/sweep-finds-faults.sh ${QOR_KEVHOST}
                 $<TARGET_FILE:QORDfuKEVUI_faulty> ${QOR_HOST_TEST_DIR}/faulty/master.json
                 ${QOR_HOST_TEST_DIR}/faulty/later.json)
# The crashes (the abort's SIGABRT, what the run wrote on standard error) and
# the leaks, as every system and both kinds of worker record them.
foreach(scene master:1 later:0)
  string(REPLACE ":" ";" scene ${scene})
  list(GET scene 0 name)
  list(GET scene 1 status)
  add_test(NAME host_sweep_records_faulty_${name}
           COMMAND ${QOR_SWEEP_RECORDS} faulty/${name} ${status}
                   --module $<TARGET_FILE:QORDfuKEVUI_faulty> sweep faulty/${name}.json
           WORKING_DIRECTORY ${QOR_HOST_TEST_DIR})
endforeach()
# The default scene's requests thrice: a faulted run whose world a later
# request mends ends there, and a worker started anew goes on from there.
add_test(NAME host_sweep_records_default_thrice
         COMMAND ${QOR_SWEEP_RECORDS} swept/default-thrice 0 sweep swept/default-thrice.json
         WORKING_DIRECTORY ${QOR_HOST_TEST_DIR})
# ^C stops a sweep with what it has done, and leaves no process behind.
add_test(NAME host_sweep_interrupted
         COMMAND ${QOR_HOST_TEST_DIR}/sweep-interrupted.sh ${QOR_KEVHOST})
# The report page with its sweep in a real browser: picture, tables, and a
# box linked with its row.
add_test(NAME host_report_in_browser
         COMMAND ${QOR_HOST_TEST_DIR}/report-in-browser.sh ${QOR_KEVHOST}
                 ${CMAKE_SOURCE_DIR}/host/scene/default.json)
# A sweep made in shards, each its own process, and joined again gives the
# whole sweep's records, table, page and status; the shard from a test
# runner's variables; parts that do not make one sweep refused.
add_test(NAME host_sweep_shards
         COMMAND ${QOR_HOST_TEST_DIR}/sweep-shards.sh ${QOR_KEVHOST}
                 $<TARGET_FILE:QORDfuKEVUI_faulty> ${QOR_HOST_TEST_DIR}/faulty/master.json)
add_test(NAME host_sweep_merge_refusals
         COMMAND ${QOR_HOST_TEST_DIR}/sweep-merge-refusals.sh ${QOR_KEVHOST}
                 ${CMAKE_SOURCE_DIR}/host/scene/default.json)
# The reducer runs each candidate in a child process forked from kevhost:
# the Windows build says that it cannot reduce, and that it has no explore.
# Elsewhere it brings each
# condition, among padding, to the few elements that show it, the same with
# -j 1 and -j 4, 1-minimal.
if(WIN32)
  add_test(NAME host_not_on_windows
           COMMAND ${QOR_HOST_TEST_DIR}/not-on-windows.sh ${QOR_KEVHOST}
                   ${CMAKE_SOURCE_DIR}/host/scene/default.json)
else()
  add_test(NAME host_reduce
           COMMAND ${QOR_HOST_TEST_DIR}/reduce.sh ${QOR_KEVHOST} $<TARGET_FILE:QORDfuKEVUI>
                   $<TARGET_FILE:QORDfuKEVUI_faulty> ${QOR_HOST_TEST_DIR}/reduce)
endif()

# Builds of the module with faults planted for kevhost explore
# (tests/host/planted/), each from the module's sources with some replaced.
# Each goes by the module's own name, in a folder of its own, so that the
# markup code, which links the module by that name, links the build loaded.
function(qor_module_variant target folder)
  file(GLOB sources CONFIGURE_DEPENDS ${QOR_MODULE_SOURCE_DIR}/*.cpp)
  foreach(source ${ARGN})
    list(REMOVE_ITEM sources ${QOR_MODULE_SOURCE_DIR}/${source})
    list(APPEND sources ${QOR_HOST_TEST_DIR}/planted/${source})
  endforeach()
  add_library(${target} SHARED ${sources})
  target_link_libraries(${target} PRIVATE QORDfuKEVUIHeaders QORPlatform qor_warnings)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME QORDfuKEVUI
                        SOVERSION ${PROJECT_VERSION_MAJOR}
                        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/${folder}
                        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/${folder})
endfunction()
# A leak, a crash, and answers that depend on the tooltip items' order, the
# ids' text, what was asked before and how many views were asked; and a
# build that answers one operation otherwise.
qor_module_variant(QORDfuKEVUI_planted planted QORETPSViewDbsMasterViewObject.cpp
                   QOR3DMTooltipItemDmtDoc.cpp)
qor_module_variant(QORDfuKEVUI_other other QORETPSViewContextualMenuInfos.cpp)
# Every run of explore is a child process forked from kevhost: on Windows
# it says that the build has none (host_not_on_windows).
if(NOT WIN32)
  add_test(NAME host_explore_finds_planted_faults
           COMMAND ${QOR_HOST_TEST_DIR}/explore-finds-faults.sh ${QOR_KEVHOST}
                   $<TARGET_FILE:QORDfuKEVUI> $<TARGET_FILE:QORDfuKEVUI_planted>
                   $<TARGET_FILE:QORDfuKEVUI_other>)
endif()

# What the scripts are told of this build.
get_property(tests DIRECTORY PROPERTY TESTS)
list(FILTER tests INCLUDE REGEX "^host_")
set_tests_properties(${tests} PROPERTIES ENVIRONMENT KEVHOST_SYSTEM=${QOR_SYSTEM})

# The host's own parts, in process: the records' JSON as the library writes
# it, the columns a table's text takes, the rows of a large output laid out by several threads, and the
# module's standard output captured and handed to each request.
file(GLOB QOR_HOST_UNIT_TEST_SOURCES CONFIGURE_DEPENDS ${QOR_HOST_TEST_DIR}/unit/*Test.cpp)
add_executable(kevhost_unit_tests ${QOR_HOST_UNIT_TEST_SOURCES})
target_link_libraries(kevhost_unit_tests PRIVATE kevhost_output kevtest_support GTest::gtest_main
                      qor_warnings)
# A capture whose pipe nobody empties waits forever: a limit makes it a failure.
qor_discover_tests(kevhost_unit_tests TIMEOUT 120)
