# The stand-in's suites: its drafting services, value types, log sink, object
# modeler and checks. The module's objects are linked in as well: the object
# modeler's laws and the checks are shown on the module's own entries.
file(GLOB QOR_STANDIN_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*Test.cpp)
add_executable(kev_standin_tests ${QOR_STANDIN_TEST_SOURCES})
target_link_libraries(kev_standin_tests PRIVATE QORDfuKEVUIObjects kevtest_support GTest::gtest_main
                      qor_warnings)
qor_discover_tests(kev_standin_tests)
