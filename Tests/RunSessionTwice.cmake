# Runs one `pelmora run` session twice and checks that both print the same log, byte for
# byte, less the summary's wall-clock figures (wall time and frame costs).
#   cmake -DPELMORA=<binary> -DARGS="run;--script;..." -P RunSessionTwice.cmake
foreach(run 1 2)
  execute_process(COMMAND ${PELMORA} ${ARGS}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT "${code}" STREQUAL "0")
    message(FATAL_ERROR "run ${run}: exit code ${code}\n${out}${err}")
  endif()
  string(REGEX REPLACE "\"(wallSeconds|frameMeanUs|frameP99Us)\":[-+0-9.eE]+" "\"\\1\":WALL" out "${out}")
  string(REGEX REPLACE "[0-9.]+ s wall time" "WALL s wall time" out "${out}")
  string(REGEX REPLACE "frame cost: mean [0-9.]+ us, 99th percentile [0-9.]+ us" "frame cost: WALL" out "${out}")
  set(out${run} "${out}")
endforeach()
if(NOT out1 STREQUAL out2)
  message(FATAL_ERROR "the two runs printed different logs\n--- first\n${out1}\n--- second\n${out2}")
endif()
message("${out1}")
