# The count field widget (Qt Widgets).
add_library(platform_cspinedit STATIC ${CMAKE_CURRENT_LIST_DIR}/cspinedit.cpp ${CMAKE_CURRENT_LIST_DIR}/cspinedit.h)
target_include_directories(platform_cspinedit PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(platform_cspinedit PUBLIC Qt6::Widgets platform_core)
