# The wheel rule (toolkit-free).
add_executable(wheel_tests ${CMAKE_CURRENT_LIST_DIR}/wheel_test.cpp)
target_link_libraries(wheel_tests PRIVATE platform_core GTest::gtest_main)
gtest_discover_tests(wheel_tests DISCOVERY_MODE PRE_TEST)
