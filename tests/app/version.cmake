# VersionText on synthetic executables, and the built report tool's --version with and without its block.
# On Windows VersionText reads real resources through the system, so these ELF files mean nothing there.
if(WIN32)
  return()
endif()
add_executable(versiontext_tests ${CMAKE_CURRENT_LIST_DIR}/versiontext_test.cpp)
target_link_libraries(versiontext_tests PRIVATE app_version GTest::gtest_main)
gtest_discover_tests(versiontext_tests DISCOVERY_MODE PRE_TEST)

if(NOT CMAKE_OBJCOPY)
  message(FATAL_ERROR "objcopy not found: the report tool's version test needs it (package binutils)")
endif()
add_test(NAME version.report_tool
         COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:blockcalc-report> -DOBJCOPY=${CMAKE_OBJCOPY}
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/version_e2e -P ${CMAKE_CURRENT_LIST_DIR}/scripts/version_e2e.cmake)
