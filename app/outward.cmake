# The outward actions (printing, site link) and the platform pieces behind them.
add_library(app_outward STATIC
  outward.cpp
  ${PROJECT_SOURCE_DIR}/platform/printer.cpp
  ${PROJECT_SOURCE_DIR}/platform/shell.cpp)
target_include_directories(app_outward PUBLIC ${PROJECT_SOURCE_DIR})
target_compile_features(app_outward PUBLIC cxx_std_20)
target_compile_definitions(app_outward PRIVATE BLOCKCALC_SITE_HOST="${BLOCKCALC_SITE_HOST}")
target_link_libraries(app_outward PUBLIC platform_core Qt6::Widgets Qt6::PrintSupport PRIVATE app_version)
if(WIN32)
  target_link_libraries(app_outward PRIVATE shell32)
endif()
