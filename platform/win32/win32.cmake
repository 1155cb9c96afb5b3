# The Win32 backend of the class library: standard controls, the message loop, printing and the shell.
add_library(platform_win32 STATIC
  ${CMAKE_CURRENT_LIST_DIR}/application.cpp
  ${CMAKE_CURRENT_LIST_DIR}/controls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/controls.h
  ${CMAKE_CURRENT_LIST_DIR}/form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/richedit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/winutil.cpp
  ${CMAKE_CURRENT_LIST_DIR}/winutil.h)
target_include_directories(platform_win32 PUBLIC ${PROJECT_SOURCE_DIR})
target_compile_definitions(platform_win32 PUBLIC BLOCKCALC_BACKEND_WIN32 UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
target_link_libraries(platform_win32 PUBLIC platform_core comctl32 gdi32 user32 comdlg32)
