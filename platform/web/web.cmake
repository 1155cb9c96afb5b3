# The web backend of the class library: the window's controls as elements of a page, through a thin
# JavaScript layer; the executable becomes one HTML file that opens from disk.
set(dir ${CMAKE_CURRENT_LIST_DIR})
add_library(platform_web STATIC ${dir}/application.cpp ${dir}/controls.cpp ${dir}/controls.h
            ${dir}/pagestructure.cpp)
target_include_directories(platform_web PUBLIC ${PROJECT_SOURCE_DIR})
target_compile_definitions(platform_web PUBLIC BLOCKCALC_BACKEND_WEB)
target_link_libraries(platform_web PUBLIC platform_core)
target_link_options(platform_web INTERFACE "--js-library=${dir}/dom.js")

# The page: everything in one file (script and code inline), so that it opens from a folder with no
# server, in build/<preset>/site/; served from a host, the rest of that folder makes it an app that
# installs and works offline.
# The page's icon is the program's own, inlined.
include(${dir}/icon.cmake)
function(blockcalc_add_backend_resources target)
  set(web ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  set(icon ${PROJECT_SOURCE_DIR}/packaging/icons/blockcalc-32.png)
  blockcalc_base64(${icon} BLOCKCALC_ICON_BASE64)
  file(READ ${web}/app.js BLOCKCALC_APP_SCRIPT)
  # The heading has the window's caption from the start: the page's first paint has text, so the
  # program's start finds the page's fonts ready (the program adds the version to it).
  set(caption_header ${PROJECT_SOURCE_DIR}/ui/formcaption.h)
  file(STRINGS ${caption_header} caption ENCODING UTF-8 REGEX "^#define BLOCKCALC_FORM_CAPTION ")
  string(REGEX REPLACE "^#define BLOCKCALC_FORM_CAPTION \"(.*)\"$" "\\1" BLOCKCALC_PAGE_HEADING "${caption}")
  if(BLOCKCALC_PAGE_HEADING STREQUAL "" OR BLOCKCALC_PAGE_HEADING MATCHES "[<&\"]")
    message(FATAL_ERROR "${caption_header}: no caption that can stand in the page as it is")
  endif()
  # What can be on the stack at a pause of the start-up (platform::StartUpStep, StartUpPause): only
  # these are rebuilt to pause and resume. The way from main() through the form's constructor to the
  # controls, items and hints it makes, by pattern: a function object's call, or one body that the
  # optimizer keeps for several functions, goes by any of their names. A function missing
  # here stops the page at its first start (the page's tests start it), never later: the pauses come
  # at the same steps on every run.
  set(startup_stack
      main "dynCall_*" "int program::StartUp*" "void platform::TApplication::CreateForm*"
      "platform::TApplication::*" "platform::Fire*" "std::__2::function<*>::operator()*"
      "std::__2::__function::__value_func<*>::operator()*" "std::__2::__function::__func<*>::operator()*"
      "TFormCalc::TFormCalc*" "TFormCalc::FormCreate*" "TFormCalc::FillBlockList*"
      "ui::BuildForm*" "*ui::BuildForm(TFormCalc&)::$_*"
      "platform::T*::T*" "platform::TControl::SetHint*" "platform::TComboBox::AddItem*"
      "platform::TForm::*" "platform::StartUp*")
  list(JOIN startup_stack "\n" startup_stack)
  set(startup_stack_file ${CMAKE_CURRENT_BINARY_DIR}/startup-stack.txt)
  file(CONFIGURE OUTPUT ${startup_stack_file} CONTENT "${startup_stack}\n")  # written when it changes
  set(shell ${CMAKE_CURRENT_BINARY_DIR}/page.html)
  configure_file(${web}/page.html ${shell} @ONLY)  # re-run when the page, its script or the icon changes
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${icon} ${web}/app.js ${caption_header})
  # Beside the page, the rest of the site: relinked when one of its files changes, so that the
  # worker's hash follows.
  file(GLOB site_files ${web}/site/*)
  set_target_properties(${target} PROPERTIES SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/site
                        LINK_DEPENDS "${web}/dom.js;${startup_stack_file};${shell};${web}/icon.cmake;${web}/policy.cmake;${web}/site.cmake;${site_files}")
  # The policy's hashes first: the worker's hash covers the page's final bytes.
  add_custom_command(TARGET ${target} POST_BUILD VERBATIM
                     COMMAND ${CMAKE_COMMAND} -DPAGE=$<TARGET_FILE:${target}> -P ${web}/policy.cmake
                     COMMAND ${CMAKE_COMMAND} -DSOURCE=${web}/site -DSITE=${CMAKE_BINARY_DIR}/site
                             -P ${web}/site.cmake)
  target_link_options(${target} PRIVATE "--shell-file=${shell}" -sSINGLE_FILE=1
                      -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=0
                      -sMALLOC=emmalloc  # a third of dlmalloc's code; the page makes few, small blocks
                      -sMINIFY_HTML=0  # Debian's emscripten 3.1.6 fails calling its HTML minifier
                      -sDYNAMIC_EXECUTION=0  # no eval: the page's policy allows none
                      -sASYNCIFY -sASYNCIFY_IMPORTS=[bc_give_way]  # the start-up's pauses
                      "-sASYNCIFY_ONLY=@${startup_stack_file}"
                      "-sEXPORTED_FUNCTIONS=_main,_bc_event,_bc_enter,_bc_count_key,_bc_address_changed")
endfunction()
