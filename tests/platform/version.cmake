# The version functions over blocks in ELF sections, on made-up files.
add_executable(versioninfo_tests ${CMAKE_CURRENT_LIST_DIR}/versioninfo_test.cpp)
target_link_libraries(versioninfo_tests PRIVATE platform_version GTest::gtest_main)
gtest_discover_tests(versioninfo_tests DISCOVERY_MODE PRE_TEST)
