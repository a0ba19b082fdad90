# Each installed shared library's binary interface against its baseline in
# abi/: the SONAME it records, then abidiff's comparison (abi/abi.cmake says
# which builds have the check).
if(QOR_ABI_CHECKED)
  foreach(lib ${QOR_ABI_LIBRARIES})
    add_test(NAME abi_${lib}
             COMMAND ${QOR_ABI_DIR}/abi.sh check $<TARGET_FILE:${lib}> ${QOR_ABI_DIR}/${lib}.abi
                     ${CMAKE_BINARY_DIR} ${QOR_INSTALL_INCLUDEDIR})
    set_tests_properties(abi_${lib} PROPERTIES ENVIRONMENT "ABIDW=${QOR_ABIDW};ABIDIFF=${QOR_ABIDIFF}")
  endforeach()
  # A packager's flags that turn a sanitizer on leave the tests out, as the option does.
  add_test(NAME abi_left_out_with_sanitizer_flags
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/abi/left-out-with-sanitizer.sh ${CMAKE_SOURCE_DIR}
                   ${CMAKE_CXX_COMPILER})
endif()
