# Runs one `pelmora run` session and checks its exit code and output.
#   cmake -DPELMORA=<binary> -DARGS="run;--script;..." -DEXIT=<code> [-DMATCH=<regex>] [-DNOMATCH=<regex>] -P RunSession.cmake
execute_process(COMMAND ${PELMORA} ${ARGS}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(all "${out}${err}")
if(NOT "${code}" STREQUAL "${EXIT}")
  message(FATAL_ERROR "exit code ${code}, expected ${EXIT}\n${all}")
endif()
if(DEFINED MATCH AND NOT all MATCHES "${MATCH}")
  message(FATAL_ERROR "output does not match '${MATCH}'\n${all}")
endif()
if(NOT "${NOMATCH}" STREQUAL "" AND all MATCHES "${NOMATCH}")
  message(FATAL_ERROR "output matches '${NOMATCH}', which it must not\n${all}")
endif()
message("${all}")
