# The .exe needs only DLLs that every Windows has: the C++ runtime, libgcc and winpthread are linked in.
# version.dll is not among them though every Windows has it: an import is looked for beside the program
# first, and it is no library the system always keeps loaded; the programs load it from the system folder.
execute_process(COMMAND ${OBJDUMP} -p ${EXE} OUTPUT_VARIABLE dump RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "objdump could not read ${EXE}")
endif()
string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${dump}")
if(NOT imports)
  message(FATAL_ERROR "no imports found in ${EXE}")
endif()
foreach(line IN LISTS imports)
  string(REPLACE "DLL Name: " "" dll "${line}")
  string(TOLOWER "${dll}" dll)
  if(NOT dll MATCHES "^(kernel32|msvcrt|user32|gdi32|comctl32|comdlg32|shell32|advapi32|ucrtbase|api-ms-win-.*)\\.dll$"
     AND NOT dll STREQUAL "winspool.drv")
    message(SEND_ERROR "${EXE} needs ${dll}")
  endif()
endforeach()
message(STATUS "imports: ${imports}")
