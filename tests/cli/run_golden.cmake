# Runs the report tool on CASE.in and compares its output, errors and exit code with the case's files.
# TOOL may hold a runner before the executable, separated by ";" (for instance wine).
# VIA_STDIN feeds the case on standard input with "-" as the file name. MODE is an option put before
# the file name (--json, --compare). A case with CASE.args runs with those arguments instead (one a
# line) and CASE.in on standard input.
# In CASE.args and CASE.err, @IN@ stands for the path of CASE.in and @CASE@ for CASE itself.
function(expand text out)
  string(REPLACE "@IN@" "${CASE}.in" text "${text}")
  string(REPLACE "@CASE@" "${CASE}" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

if(EXISTS ${CASE}.args)
  file(STRINGS ${CASE}.args args)
  expand("${args}" args)
  execute_process(COMMAND ${TOOL} ${args} INPUT_FILE ${CASE}.in
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
elseif(VIA_STDIN)
  execute_process(COMMAND ${TOOL} ${MODE} - INPUT_FILE ${CASE}.in
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
else()
  execute_process(COMMAND ${TOOL} ${MODE} ${CASE}.in
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
endif()
set(expected_err "")
set(expected_code 0)
file(READ ${CASE}.out expected_out)
if(EXISTS ${CASE}.err)
  file(READ ${CASE}.err expected_err)
  expand("${expected_err}" expected_err)
endif()
if(EXISTS ${CASE}.code)
  file(STRINGS ${CASE}.code expected_code LIMIT_COUNT 1)
endif()
if(NOT out STREQUAL expected_out)
  message(SEND_ERROR "standard output differs from ${CASE}.out:\n${out}")
endif()
if(NOT err STREQUAL expected_err)
  message(SEND_ERROR "standard error differs:\n[${err}]\nexpected:\n[${expected_err}]")
endif()
if(NOT code STREQUAL expected_code)
  message(SEND_ERROR "exit code ${code}, expected ${expected_code}")
endif()
