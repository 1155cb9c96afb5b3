# The version functions over the executable's own version block (Qt-free; the report tool links it).
add_library(platform_version STATIC ${CMAKE_CURRENT_LIST_DIR}/versioninfo.cpp)
target_include_directories(platform_version PUBLIC ${PROJECT_SOURCE_DIR})
target_compile_features(platform_version PUBLIC cxx_std_20)
