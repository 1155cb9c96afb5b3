# Scaling the form to the screen's dpi (toolkit-free).
add_executable(dpi_tests ${CMAKE_CURRENT_LIST_DIR}/dpi_test.cpp)
target_link_libraries(dpi_tests PRIVATE platform_core GTest::gtest_main)
gtest_discover_tests(dpi_tests DISCOVERY_MODE PRE_TEST)
