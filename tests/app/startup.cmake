# Start-up and top-level error reporting: the guard around start-up, the error box, the application
# title, the icon, and the real executable's exit code.
if(NOT BLOCKCALC_WITH_QT OR NOT BLOCKCALC_BACKEND STREQUAL "qt")
  return()
endif()
blockcalc_ui_test(startup_test ${CMAKE_CURRENT_LIST_DIR}/startup_test.cpp)
blockcalc_add_backend_resources(startup_test)
target_link_libraries(startup_test PRIVATE app_startup)
target_compile_definitions(startup_test PRIVATE BLOCKCALC_EXE="$<TARGET_FILE:blockcalc>")
add_dependencies(startup_test blockcalc)
