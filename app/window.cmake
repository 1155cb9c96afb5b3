# The calculator's executable: start-up, error reporting and the main window, with its icon and version.
add_library(app_startup INTERFACE)
target_sources(app_startup INTERFACE ${CMAKE_CURRENT_LIST_DIR}/application.h)
target_include_directories(app_startup INTERFACE ${PROJECT_SOURCE_DIR})
target_link_libraries(app_startup INTERFACE platform_backend)

add_executable(blockcalc WIN32 ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
blockcalc_add_backend_resources(blockcalc)
target_link_libraries(blockcalc PRIVATE app_startup ui_window)
blockcalc_add_version_resource(blockcalc)
install(TARGETS blockcalc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
