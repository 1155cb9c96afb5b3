# The Windows setup program blockcalc-<version>-setup.exe (target "setup"), written by makensis from
# setup.nsi. The version, publisher and copyright are read from app/versionvalues.h, the file the
# resources use.
set(header ${PROJECT_SOURCE_DIR}/app/versionvalues.h)
foreach(name IN ITEMS FILEVERSION_STR COMPANYNAME LEGALCOPYRIGHT)
  file(STRINGS ${header} line REGEX "^#define BLOCKCALC_${name} ")
  if(NOT line MATCHES "^#define BLOCKCALC_${name} \"([^\"]*)\"")
    message(FATAL_ERROR "${header}: no string value for BLOCKCALC_${name}")
  endif()
  set(setup_${name} ${CMAKE_MATCH_1})
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})

find_program(BLOCKCALC_MAKENSIS NAMES makensis REQUIRED)
set(script ${CMAKE_CURRENT_LIST_DIR}/setup.nsi)
set(icon ${CMAKE_CURRENT_LIST_DIR}/blockcalc.ico)
set(BLOCKCALC_SETUP_EXE ${PROJECT_BINARY_DIR}/blockcalc-${setup_FILEVERSION_STR}-setup.exe)
set(defines -DVERSION=${setup_FILEVERSION_STR} -DPUBLISHER=${setup_COMPANYNAME}
            -DCOPYRIGHT=${setup_LEGALCOPYRIGHT} -DICON=${icon}
            -DWINDOW_EXE=$<TARGET_FILE:blockcalc> -DREPORT_EXE=$<TARGET_FILE:blockcalc-report>
            -DOUTFILE=${BLOCKCALC_SETUP_EXE})

add_custom_command(OUTPUT ${BLOCKCALC_SETUP_EXE}
                   COMMAND ${BLOCKCALC_MAKENSIS} -V2 -WX -INPUTCHARSET UTF8 ${defines} ${script}
                   DEPENDS ${script} ${icon} ${header} blockcalc blockcalc-report
                   COMMENT "Writing the setup program blockcalc-${setup_FILEVERSION_STR}-setup.exe"
                   VERBATIM)
add_custom_target(setup ALL DEPENDS ${BLOCKCALC_SETUP_EXE})
