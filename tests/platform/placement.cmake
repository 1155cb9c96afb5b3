# The window placement rule (toolkit-free).
add_executable(placement_tests ${CMAKE_CURRENT_LIST_DIR}/placement_test.cpp)
target_link_libraries(placement_tests PRIVATE platform_core GTest::gtest_main)
gtest_discover_tests(placement_tests DISCOVERY_MODE PRE_TEST)
