# What `cmake --install` puts in place for a platform team:
# - the contracts' headers with the lists (.def) they expand, and the
#   module's three exported tooltip-item classes with the texts they hold
#   (the module's header file set), in one include folder (headers are
#   included by bare name);
# - the stand-in platform library and the module, versioned;
# - QORDfuKEVUIConfig.cmake (targets QOR::Contracts, QOR::Platform and
#   QOR::DfuKEVUI) and a pkg-config file, QORDfuKEVUI.pc.
include(CMakePackageConfigHelpers)

set(QOR_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/QORDfuKEVUI)
set(QOR_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/QORDfuKEVUI)
foreach(dir ${QOR_CONTRACT_INCLUDE_DIRS})
  install(DIRECTORY ${dir}/ DESTINATION ${QOR_INSTALL_INCLUDEDIR} FILES_MATCHING PATTERN "*.h"
          PATTERN "*.def")
endforeach()

foreach(target QORContracts QORPlatform QORDfuKEVUI)
  string(REGEX REPLACE "^QOR" "" exported ${target})
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${exported})
endforeach()
foreach(target QORPlatform QORDfuKEVUI)
  set_target_properties(${target} PROPERTIES VERSION ${PROJECT_VERSION}
                                             SOVERSION ${PROJECT_VERSION_MAJOR})
endforeach()
# Installed, the module finds the platform library beside it.
set_target_properties(QORDfuKEVUI PROPERTIES INSTALL_RPATH "$ORIGIN")

# A DLL goes to bin/ and its import library to lib/.
install(TARGETS QORContracts QORPlatform QORDfuKEVUI EXPORT QORDfuKEVUITargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        FILE_SET HEADERS DESTINATION ${QOR_INSTALL_INCLUDEDIR}
        INCLUDES DESTINATION ${QOR_INSTALL_INCLUDEDIR})
install(EXPORT QORDfuKEVUITargets NAMESPACE QOR:: DESTINATION ${QOR_INSTALL_CMAKEDIR})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/QORDfuKEVUIConfig.cmake.in
                              ${CMAKE_CURRENT_BINARY_DIR}/QORDfuKEVUIConfig.cmake
                              INSTALL_DESTINATION ${QOR_INSTALL_CMAKEDIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/QORDfuKEVUIConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/QORDfuKEVUIConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/QORDfuKEVUIConfigVersion.cmake
        DESTINATION ${QOR_INSTALL_CMAKEDIR})

# The .pc file finds its prefix from its own place: up from libdir/pkgconfig.
# Its libraries are the module's, for a client module that constructs the
# tooltip items, and the platform's, which the module and every client link.
# On Windows the import libraries are named whole: a program linked with the
# runtime static (-static) finds only archives through -l.
if(WIN32)
  set(QOR_PC_MODULE "\${prefix}/${CMAKE_INSTALL_BINDIR}/QORDfuKEVUI.dll")
  set(QOR_PC_LIBS "\${libdir}/libQORDfuKEVUI.dll.a \${libdir}/libQORPlatform.dll.a")
else()
  set(QOR_PC_MODULE "\${libdir}/libQORDfuKEVUI.so.${PROJECT_VERSION_MAJOR}")
  set(QOR_PC_LIBS "-L\${libdir} -lQORDfuKEVUI -lQORPlatform")
endif()
file(RELATIVE_PATH QOR_PC_TO_PREFIX /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" QOR_PC_TO_PREFIX "${QOR_PC_TO_PREFIX}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/QORDfuKEVUI.pc.in ${CMAKE_CURRENT_BINARY_DIR}/QORDfuKEVUI.pc
               @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/QORDfuKEVUI.pc
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
