# The random user test: it also runs the report tool on a sample of the window's inputs.
blockcalc_ui_test(monkey_test ${CMAKE_CURRENT_LIST_DIR}/monkey_test.cpp)
target_compile_definitions(monkey_test PRIVATE BLOCKCALC_REPORT_TOOL="$<TARGET_FILE:blockcalc-report>")
add_dependencies(monkey_test blockcalc-report)
