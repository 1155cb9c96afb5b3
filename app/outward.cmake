# The outward actions (printing, site link), through the class library's backend.
add_library(app_outward STATIC outward.cpp)
target_include_directories(app_outward PUBLIC ${PROJECT_SOURCE_DIR})
target_compile_features(app_outward PUBLIC cxx_std_20)
target_compile_definitions(app_outward PRIVATE BLOCKCALC_SITE_HOST="${BLOCKCALC_SITE_HOST}")
target_link_libraries(app_outward PUBLIC platform_core platform_backend PRIVATE app_version)
