# The Qt backend of the class library: application object, form, controls, count field, printing,
# shell, fonts and guarded event binding.
set(dir ${CMAKE_CURRENT_LIST_DIR})
add_library(platform_qt STATIC
  ${dir}/controls.h
  ${dir}/accessible.cpp ${dir}/accessible.h
  ${dir}/application.cpp ${dir}/application.h ${dir}/firstpaint.cpp
  ${dir}/control.cpp ${dir}/control.h
  ${dir}/cspinedit.cpp ${dir}/cspinedit.h
  ${dir}/fonts.cpp ${dir}/fonts.h
  ${dir}/form.cpp ${dir}/form.h
  ${dir}/label.cpp ${dir}/label.h
  ${dir}/printer.cpp ${dir}/printer.h
  ${dir}/shell.cpp ${dir}/shell.h
  ${dir}/slotguard.h
  ${dir}/stdctrls.cpp ${dir}/stdctrls.h)
target_include_directories(platform_qt PUBLIC ${PROJECT_SOURCE_DIR})
target_compile_definitions(platform_qt PRIVATE BLOCKCALC_APP_ID="${BLOCKCALC_APP_ID}")
target_link_libraries(platform_qt PUBLIC platform_core Qt6::Widgets Qt6::PrintSupport)
if(WIN32)
  target_link_libraries(platform_qt PRIVATE shell32)
endif()

# What the backend adds to an executable that shows the window: Qt loads the main icon from its own
# resource system (the Windows resource script carries it for the system).
function(blockcalc_add_backend_resources target)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/blockcalc.qrc)
endfunction()
