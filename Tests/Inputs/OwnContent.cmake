# Runs the walkthrough on a copy of the content that lacks the first voice cue: the class
# defaults find their assets in the chosen content, so the cue is missing (and the log says
# so) instead of coming from the build tree's content.
#   cmake -DPELMORA=<binary> -DCONTENT=<Content> -DCOPY=<scratch folder> -P OwnContent.cmake
file(REMOVE_RECURSE ${COPY})
file(COPY ${CONTENT}/ DESTINATION ${COPY})
file(REMOVE ${COPY}/Test_Geometry/Test_Textures/Sounds/v0.asset.json)
execute_process(COMMAND ${PELMORA} run --content ${COPY} --json
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE ${COPY})
set(all "${out}${err}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit code ${code}, expected 0\n${all}")
endif()
if(NOT out MATCHES "\\{\"event\":\"log\",\"frame\":0,[^\n]*\"text\":\"CDO Constructor \\(GX_TextActor\\): Failed to find /Game/Test_Geometry/Test_Textures/Sounds/v0\\.v0 \\(no asset file [^\n]* under ${COPY}\\)\"\\}")
  message(FATAL_ERROR "the missing cue is not in the session's log\n${all}")
endif()
if(out MATCHES "\"sound\":\"v0\"")
  message(FATAL_ERROR "the cue removed from the content still plays\n${all}")
endif()
