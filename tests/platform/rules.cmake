# The window rules every backend shares (toolkit-free): alignment, the count field, the error box's title,
# Enter, forms.
add_executable(rules_tests ${CMAKE_CURRENT_LIST_DIR}/align_test.cpp ${CMAKE_CURRENT_LIST_DIR}/countfield_test.cpp
               ${CMAKE_CURRENT_LIST_DIR}/createform_test.cpp
               ${CMAKE_CURRENT_LIST_DIR}/enterkey_test.cpp ${CMAKE_CURRENT_LIST_DIR}/title_test.cpp)
target_link_libraries(rules_tests PRIVATE platform_core GTest::gtest_main)
gtest_discover_tests(rules_tests DISCOVERY_MODE PRE_TEST)
