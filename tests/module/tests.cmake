# The module's suites, in process: its objects are linked in, so that its
# registrations run at start-up as they do when the platform loads it.
file(GLOB QOR_MODULE_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*Test.cpp)
add_executable(kev_module_tests ${QOR_MODULE_TEST_SOURCES})
target_link_libraries(kev_module_tests PRIVATE QORDfuKEVUIObjects kevtest_support GTest::gtest_main
                      qor_warnings)
qor_discover_tests(kev_module_tests)
