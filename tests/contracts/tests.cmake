# The contracts' suites: what the platform's headers fix by themselves, with
# nothing of the stand-in or the module linked.
file(GLOB QOR_CONTRACT_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*Test.cpp)
add_executable(kev_contracts_tests ${QOR_CONTRACT_TEST_SOURCES})
target_link_libraries(kev_contracts_tests PRIVATE QORContracts GTest::gtest_main qor_warnings)
qor_discover_tests(kev_contracts_tests)
