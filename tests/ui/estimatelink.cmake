# The address link against the window: random sessions through their fragments, and bad fragments.
blockcalc_ui_test(estimatelink_test ${CMAKE_CURRENT_LIST_DIR}/estimatelink_test.cpp)
