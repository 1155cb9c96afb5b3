# The calculator's executable: start-up, error reporting and the main window, with its icon and version.
add_library(app_startup STATIC ${CMAKE_CURRENT_LIST_DIR}/application.cpp ${CMAKE_CURRENT_LIST_DIR}/application.h)
target_include_directories(app_startup PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(app_startup PUBLIC platform_qt)

add_executable(blockcalc WIN32 ${CMAKE_CURRENT_LIST_DIR}/main.cpp ${CMAKE_CURRENT_LIST_DIR}/blockcalc.qrc)
target_compile_definitions(blockcalc PRIVATE BLOCKCALC_APP_ID="${BLOCKCALC_APP_ID}")
target_link_libraries(blockcalc PRIVATE app_startup ui_window)
blockcalc_add_version_resource(blockcalc)
install(TARGETS blockcalc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
