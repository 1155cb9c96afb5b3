# blockcalc-report.exe beside a stranger's version.dll, as in a downloads folder: the tool takes
# version.dll from the system folder, so the stranger's is never loaded, and --version still reads the
# tool's own version block.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${EXE} DESTINATION ${WORK})
get_filename_component(exe_name ${EXE} NAME)
file(COPY_FILE ${LIBRARY} ${WORK}/version.dll)
# Wine prefers its own version.dll to one beside a program, where Windows takes the one beside it:
# native first makes Wine do what Windows does.
set(ENV{WINEDLLOVERRIDES} "$ENV{WINEDLLOVERRIDES};version=n,b")
execute_process(COMMAND ${WINE} ${WORK}/${exe_name} --version OUTPUT_VARIABLE out ERROR_VARIABLE err
                RESULT_VARIABLE code)
if(NOT code EQUAL 0 OR NOT out STREQUAL "blockcalc-report 1.0.0.1\n")
  message(SEND_ERROR "--version beside the stranger's version.dll: exit ${code}, output [${out}], errors [${err}]")
endif()
if(EXISTS ${WORK}/version.dll.loaded)
  message(SEND_ERROR "the version.dll beside the tool was loaded")
endif()
