# Release builds that give the same bytes in any folder: no build path in the objects (debug info,
# __FILE__, and through them the build id), no link time in Windows executables.
option(BLOCKCALC_REPRODUCIBLE "Keep build paths and link times out of the binaries (scripts/release.sh)" OFF)
if(BLOCKCALC_REPRODUCIBLE AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  # The later, longer prefix wins for a build folder inside the source folder.
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>
                      $<$<COMPILE_LANGUAGE:CXX>:-ffile-prefix-map=${PROJECT_BINARY_DIR}=build>)
  if(MINGW)
    # The PE header's time stamp; its checksum field stays 0, as for every executable ld writes.
    add_link_options(LINKER:--no-insert-timestamp)
  endif()
endif()
