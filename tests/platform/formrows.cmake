# The designed-rows rule and the field names drawn from the rows (toolkit-free).
add_executable(formrows_tests ${CMAKE_CURRENT_LIST_DIR}/formrows_test.cpp ${CMAKE_CURRENT_LIST_DIR}/fieldnames_test.cpp)
target_link_libraries(formrows_tests PRIVATE platform_core GTest::gtest_main)
gtest_discover_tests(formrows_tests DISCOVERY_MODE PRE_TEST)
