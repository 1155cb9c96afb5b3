# The Qt-based pieces of the class library: application object, form, label, guarded event binding.
add_library(platform_qt STATIC
  ${CMAKE_CURRENT_LIST_DIR}/application.cpp ${CMAKE_CURRENT_LIST_DIR}/application.h
  ${CMAKE_CURRENT_LIST_DIR}/fonts.cpp ${CMAKE_CURRENT_LIST_DIR}/fonts.h
  ${CMAKE_CURRENT_LIST_DIR}/form.h
  ${CMAKE_CURRENT_LIST_DIR}/label.cpp ${CMAKE_CURRENT_LIST_DIR}/label.h
  ${CMAKE_CURRENT_LIST_DIR}/slotguard.h)
target_link_libraries(platform_qt PUBLIC platform_core Qt6::Widgets)
