# The main window (Qt Widgets): layout, handler bindings and the input panel's behaviour.
add_library(ui_window STATIC ${CMAKE_CURRENT_LIST_DIR}/formcalc.cpp ${CMAKE_CURRENT_LIST_DIR}/formcalc.h)
target_include_directories(ui_window PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ui_window PUBLIC ui_tables estimate platform_qt platform_cspinedit app_outward app_version)
