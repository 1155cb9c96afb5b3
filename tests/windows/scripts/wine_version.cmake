# blockcalc-report.exe --version reads 1.0.0.1 through the Windows version functions from its own
# resource, and a copy without its resource section prints nothing after the name.
function(expect_version exe expected)
  execute_process(COMMAND ${WINE} ${exe} --version OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
  if(NOT code EQUAL 0 OR NOT err STREQUAL "" OR NOT out STREQUAL "${expected}")
    message(SEND_ERROR "${exe} --version: exit ${code}, output [${out}], errors [${err}]; expected [${expected}]")
  endif()
endfunction()

expect_version(${EXE} "blockcalc-report 1.0.0.1\n")
if(OBJCOPY)
  file(MAKE_DIRECTORY ${WORK})
  execute_process(COMMAND ${OBJCOPY} --remove-section=.rsrc ${EXE} ${WORK}/without-resources.exe RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "objcopy could not remove the resource section")
  endif()
  expect_version(${WORK}/without-resources.exe "blockcalc-report \n")
endif()
