# The main window: its form resource, the builder that makes it through the class library, and the
# handlers. Toolkit-free; the backend comes in through platform_backend.
add_library(ui_window STATIC
  ${CMAKE_CURRENT_LIST_DIR}/formcalc.cpp ${CMAKE_CURRENT_LIST_DIR}/formcalc.h
  ${CMAKE_CURRENT_LIST_DIR}/formresource.cpp ${CMAKE_CURRENT_LIST_DIR}/formresource.h
  ${CMAKE_CURRENT_LIST_DIR}/inputcontrols.cpp ${CMAKE_CURRENT_LIST_DIR}/inputcontrols.h
  ${CMAKE_CURRENT_LIST_DIR}/estimatelink.cpp ${CMAKE_CURRENT_LIST_DIR}/estimatelink.h)
target_include_directories(ui_window PUBLIC ${PROJECT_SOURCE_DIR})
target_compile_definitions(ui_window PRIVATE BLOCKCALC_SITE_HOST="${BLOCKCALC_SITE_HOST}")
target_link_libraries(ui_window PUBLIC estimate platform_backend app_outward app_version)
