# The report tool prints the version from its own file, and nothing after its name once the block is gone.
function(expect_version tool expected)
  execute_process(COMMAND ${tool} --version OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
  if(NOT code EQUAL 0 OR NOT err STREQUAL "" OR NOT out STREQUAL "${expected}")
    message(SEND_ERROR "${tool} --version: exit ${code}, output [${out}], errors [${err}]; expected [${expected}]")
  endif()
endfunction()

expect_version(${TOOL} "blockcalc-report 1.0.0.1\n")

file(MAKE_DIRECTORY ${WORK})
set(copy ${WORK}/blockcalc-report-without-version)
execute_process(COMMAND ${OBJCOPY} --remove-section=.blockcalc_version ${TOOL} ${copy} RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "objcopy could not remove the version section")
endif()
expect_version(${copy} "blockcalc-report \n")
