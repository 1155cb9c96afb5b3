# VersionText, and the version resource every executable of the program carries.
add_library(app_version STATIC ${CMAKE_CURRENT_LIST_DIR}/versiontext.cpp)
target_include_directories(app_version PUBLIC ${PROJECT_SOURCE_DIR})
target_compile_features(app_version PUBLIC cxx_std_20)
if(WIN32)
  # version.dll is loaded at run time, from the system folder (versiontext.cpp).
elseif(EMSCRIPTEN)
  # A page has no version block to read (see versiontext.cpp).
else()
  target_link_libraries(app_version PRIVATE platform_version)
  # The block itself, compiled once and linked as an object into each executable that asks for it.
  add_library(app_version_resource OBJECT ${CMAKE_CURRENT_LIST_DIR}/versionresource.cpp)
  target_include_directories(app_version_resource PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_features(app_version_resource PRIVATE cxx_std_20)
endif()

# Gives an executable the program's resources: on Windows the resource script (version block, manifest,
# icon), elsewhere the version block in its ELF section.
function(blockcalc_add_version_resource target)
  if(EMSCRIPTEN)
    return()
  elseif(WIN32)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/packaging/windows/blockcalc.rc)
    # The resource compiler's object is rebuilt when a file the script pulls in changes.
    set_source_files_properties(${PROJECT_SOURCE_DIR}/packaging/windows/blockcalc.rc TARGET_DIRECTORY ${target}
                                PROPERTIES OBJECT_DEPENDS
                                "${PROJECT_SOURCE_DIR}/packaging/windows/blockcalc.manifest;${PROJECT_SOURCE_DIR}/packaging/windows/blockcalc.ico;${PROJECT_SOURCE_DIR}/app/versionvalues.h")
    # The script names its manifest and icon without a folder.
    target_include_directories(${target} PRIVATE $<$<COMPILE_LANGUAGE:RC>:${PROJECT_SOURCE_DIR}/packaging/windows>)
    if(MSVC)
      target_link_options(${target} PRIVATE /MANIFEST:NO)  # the script brings the one manifest
    endif()
  else()
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:app_version_resource>)
  endif()
endfunction()
