# The minimal Qt Widgets program that bench/startup.sh sets beside the calculator.
add_executable(minimal_label ${CMAKE_CURRENT_LIST_DIR}/minimal_label.cpp)
target_link_libraries(minimal_label PRIVATE Qt6::Widgets)
