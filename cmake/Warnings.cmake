# The project's warnings, for its own targets only: each target links
# qor_warnings PRIVATE, so that nothing reaches a consumer of the installed
# package or a library found on the system. Whether they are errors is
# CMAKE_COMPILE_WARNING_AS_ERROR's to say (on in every preset).
add_library(qor_warnings INTERFACE)
target_compile_options(qor_warnings INTERFACE -Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual)

# Stops the configuration on a target of the project that compiles or links
# without the warnings.
function(qor_check_warnings dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      get_target_property(links ${target} LINK_LIBRARIES)
      if(NOT "qor_warnings" IN_LIST links)
        message(FATAL_ERROR "${target} (${dir}) does not link qor_warnings: "
                            "target_link_libraries(${target} PRIVATE qor_warnings)")
      endif()
    endif()
  endforeach()
  # Sources from outside the project (GoogleTest's, built for a cross build)
  # keep their own warnings.
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    string(FIND "${subdir}/" "${CMAKE_SOURCE_DIR}/" at)
    if(at EQUAL 0)
      qor_check_warnings(${subdir})
    endif()
  endforeach()
endfunction()
