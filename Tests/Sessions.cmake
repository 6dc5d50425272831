# Training sessions run as tests: scripts drive the lab through `pelmora run`.
set(PELMORA_SESSION_DIR ${CMAKE_SOURCE_DIR}/Tests)

# The output must match `match` and, when `nomatch` is not empty, must not match it.
function(pelmora_session_unless name exit match nomatch)
  add_test(NAME Session.${name}
           COMMAND ${CMAKE_COMMAND} -DPELMORA=$<TARGET_FILE:pelmora> "-DARGS=${ARGN}" -DEXIT=${exit} "-DMATCH=${match}"
                   "-DNOMATCH=${nomatch}" -P ${PELMORA_SESSION_DIR}/RunSession.cmake)
  set_tests_properties(Session.${name} PROPERTIES
                       ENVIRONMENT "PELMORA_CONTENT=${CMAKE_SOURCE_DIR}/Content" TIMEOUT 300)
endfunction()
function(pelmora_session name exit match)
  pelmora_session_unless(${name} ${exit} "${match}" "" ${ARGN})
endfunction()

# The walkthrough in the lab, as the README's main command runs it.
pelmora_session(Walkthrough 0 "summary: step 38, Score 115\\.0, Errors -5, isFinished true, procedure complete after [0-9.]+ s of training"
                run --quiet)
pelmora_session(WalkthroughBoard 0 "step 40 at the start\n +\\| Testline1.*step 40 -> 0\n +\\| Welcome to our Pelmora Training Module!"
                run)
pelmora_session(WalkthroughAt45Hz 0 "summary: step 38,.*procedure complete.* at 45 Hz"
                run --quiet --rate 45)
pelmora_session(WalkthroughOculus 0 "hmd OculusHMD.*summary: step 38,[^\n]*procedure complete"
                run --hmd OculusHMD)
pelmora_session(WalkthroughJson 0 "\"event\":\"summary\",[^\n]*\"step\":38,[^\n]*\"complete\":true"
                run --quiet --json)

# Short scripts with expect lines.
file(GLOB session_scripts CONFIGURE_DEPENDS ${PELMORA_SESSION_DIR}/Scripts/*.trainee)
foreach(script ${session_scripts})
  get_filename_component(stem ${script} NAME_WE)
  if(stem MATCHES "^fail_")
    continue()
  endif()
  pelmora_session(${stem} 0 "summary:" run --quiet --script ${script})
endforeach()

# A twist goes the whole way round: 120 + 67 + 4 frames.
pelmora_session(TurnsGoTheWholeWay 0 "summary:[^\n]*\n +191 frames"
                run --quiet --script ${PELMORA_SESSION_DIR}/Scripts/turns_go_the_whole_way.trainee)

# Teleports print the fade out, the fade in and where the trainee stands.
pelmora_session(TeleportFadesAndMoves 0
                "fade 0.00 -> 1.00 over 0.10 s\n[^\n]*fade 1.00 -> 0.00 over 0.20 s\n[^\n]*teleport to \\(-150\\.[0-9], -(79|80)\\.[0-9], 0\\.0\\) facing -90"
                run --script ${PELMORA_SESSION_DIR}/Scripts/teleport.trainee)

# A cue stopped while it plays is printed; the chime that follows is a start again.
pelmora_session(CueStopsArePrinted 0 "sound stopped Board\\.AudioTest39 \\(v37\\)\n[^\n]*sound started Board\\.AudioTestSuccess"
                run --script ${PELMORA_SESSION_DIR}/Scripts/cue_stops.trainee)

# The start belongs to the lab's content: a bare level stays before the training.
pelmora_session(BareLevelStaysAt40 0 "summary: step 40, Score -5\\.0, Errors 35"
                run --quiet --level ${PELMORA_SESSION_DIR}/Levels/Minimal.level.json
                --script ${PELMORA_SESSION_DIR}/Levels/minimal.trainee)

# A level whose script is the engine's plain one has no training step: a check of the
# step fails rather than reading it as 0, and the summary says there is none.
pelmora_session(NoStepWithoutATrainingScript 1 "expected step 40, saw no training step.*summary: no step,"
                run --quiet --level ${PELMORA_SESSION_DIR}/Levels/NoTrainingScript.level.json
                --script ${PELMORA_SESSION_DIR}/Levels/minimal.trainee)

# What must fail, and how.
pelmora_session(FailingExpect 1 "fail_expect\\.trainee:[0-9]+: .*saw"
                run --quiet --script ${PELMORA_SESSION_DIR}/Scripts/fail_expect.trainee)
pelmora_session(FailingUntil 1 "fail_until\\.trainee:[0-9]+: .*saw"
                run --quiet --script ${PELMORA_SESSION_DIR}/Scripts/fail_until.trainee)
pelmora_session(TeleportNowhere 1 "fail_teleport\\.trainee:3: could not land the right arc on \\(700\\.00, 0\\.00\\)"
                run --quiet --script ${PELMORA_SESSION_DIR}/Scripts/fail_teleport.trainee)
pelmora_session(BringWhatTheHandDoesNotHold 1 "fail_bring_unheld\\.trainee:5: the right hand does not hold 'Goggles'; it holds nothing"
                run --quiet --script ${PELMORA_SESSION_DIR}/Scripts/fail_bring_unheld.trainee)
pelmora_session(ReachNowhere 2 "fail_reach_nowhere\\.trainee:5: expected something with a place in the world, got 'Level'.*fail_reach_nowhere\\.trainee:6: .*'RightHand\\.SteamVRChaperone'"
                run --script ${PELMORA_SESSION_DIR}/Scripts/fail_reach_nowhere.trainee)
pelmora_session(MalformedScript 2 "fail_malformed\\.trainee:4: expected"
                run --script ${PELMORA_SESSION_DIR}/Scripts/fail_malformed.trainee)
pelmora_session(MeshPathNotInTheContent 2 "fail_mesh_path\\.trainee:4: expected a value of type UStaticMesh\\* for 'StaticMesh'"
                run --script ${PELMORA_SESSION_DIR}/Scripts/fail_mesh_path.trainee)
pelmora_session(UnknownActorInScript 2 "fail_unknown_actor\\.trainee:[0-9]+: .*Nobody"
                run --script ${PELMORA_SESSION_DIR}/Scripts/fail_unknown_actor.trainee)
pelmora_session(MalformedLevel 2 "BadProperty\\.level\\.json:[0-9]+: /actors/"
                run --level ${PELMORA_SESSION_DIR}/Levels/BadProperty.level.json)
pelmora_session(UnknownClassInLevel 2 "BadClass\\.level\\.json:[0-9]+: /actors/[0-9]+/class: unknown class"
                run --level ${PELMORA_SESSION_DIR}/Levels/BadClass.level.json)
pelmora_session(LevelNotJson 2 "BadJson\\.level\\.json:3: not valid JSON"
                run --level ${PELMORA_SESSION_DIR}/Levels/BadJson.level.json)
pelmora_session(MissingScript 2 "nope\\.trainee: cannot be read"
                run --script ${PELMORA_SESSION_DIR}/Scripts/nope.trainee)
pelmora_session(ScriptIsAFolder 2 "Scripts: cannot be read" run --script ${PELMORA_SESSION_DIR}/Scripts)
pelmora_session(MissingLevel 2 "Nope\\.level\\.json: cannot be read"
                run --level ${PELMORA_SESSION_DIR}/Levels/Nope.level.json)
pelmora_session(MissingContent 2 "no content folder" run --content ${PELMORA_SESSION_DIR}/NoSuchFolder)
pelmora_session(BadOption 2 "unknown option" run --fast)

# Each area keeps its further sessions in a file of its own.
file(GLOB session_files CONFIGURE_DEPENDS ${PELMORA_SESSION_DIR}/Sessions/*.cmake)
foreach(session_file ${session_files})
  include(${session_file})
endforeach()
