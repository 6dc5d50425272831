# Inputs a careless author or an attacker would try: each is refused with its file and line,
# or played safely, and none crashes or hangs the session.
set(INPUTS_DIR ${CMAKE_SOURCE_DIR}/Tests/Inputs)

# Levels the JSON reader refuses, each at its line.
pelmora_session(InputsDeepLevel 2 "Deep\\.level\\.json:2: nested deeper than 256 arrays and objects"
                run --level ${INPUTS_DIR}/Deep.level.json)
pelmora_session(InputsHugeNumberLevel 2 "HugeNumber\\.level\\.json:3: number 1e400 is beyond the range of a double"
                run --level ${INPUTS_DIR}/HugeNumber.level.json)
pelmora_session(InputsKeyTwiceLevel 2 "TwiceNamed\\.level\\.json:4: key \"name\" given twice in one object \\(first at line 2\\)"
                run --level ${INPUTS_DIR}/TwiceNamed.level.json)
pelmora_session(InputsTrailingNulLevel 2 "TrailingNul\\.level\\.json:7: a NUL byte"
                run --level ${INPUTS_DIR}/TrailingNul.level.json)
# A vector's text in one string is no vector, and a second board would score every step twice.
pelmora_session(InputsSplicedVectorLevel 2 "SplicedVector\\.level\\.json:5: /actors/1/components/BoxComp/properties/BoxExtent: .*expected an array of numbers \\(item 0 is a string\\)"
                run --level ${INPUTS_DIR}/SplicedVector.level.json)
pelmora_session(InputsTwoBoardsLevel 2 "TwoBoards\\.level\\.json:6: /actors/2/class: a second instruction board \\('Board2'\\)"
                run --level ${INPUTS_DIR}/TwoBoards.level.json)

# Scripts and options.
pelmora_session(InputsScriptIsADevice 2 "/dev/zero: cannot be read: not a regular file" run --script /dev/zero)
pelmora_session(InputsUnknownHeadsetOption 2 "option --hmd needs a headset: SteamVR, OculusHMD or none, got 'Foo'" run --hmd Foo)
pelmora_session(InputsUnknownHeadsetLine 2 "hmd_unknown\\.trainee:1: expected a device name \\(SteamVR, OculusHMD or none\\), got 'Foo'"
                run --script ${INPUTS_DIR}/hmd_unknown.trainee)
pelmora_session(InputsWaitForever 2 "wait_forever\\.trainee:2: expected a frame count of at most 100000, got '2147483647'"
                run --script ${INPUTS_DIR}/wait_forever.trainee)
pelmora_session(InputsNulInAWord 2 "nul_word\\.trainee:3: a NUL byte, which no script line holds"
                run --script ${INPUTS_DIR}/nul_word.trainee)
pelmora_session(InputsMoveTooFar 1 "move_too_far\\.trainee:3: expected a move of at most 10000 cm, this one is 19970 cm long"
                run --quiet --script ${INPUTS_DIR}/move_too_far.trainee)
pelmora_session(InputsCrLineEnds 0 "summary:[^\n]*\n +9 frames"
                run --quiet --script ${INPUTS_DIR}/cr_lines.trainee)
# A failure echoes the line, comment and all: bytes that are no UTF-8 are replaced in --json.
pelmora_session(InputsNotUtf8InJson 1 "\\{\"event\":\"fail\",[^\n]*\"command\":\"expect step 99 # caf� �\"\\}"
                run --json --script ${INPUTS_DIR}/not_utf8.trainee)

# The class defaults' assets come from the content the session uses.
add_test(NAME Session.InputsClassDefaultsUseTheChosenContent
         COMMAND ${CMAKE_COMMAND} -DPELMORA=$<TARGET_FILE:pelmora> -DCONTENT=${CMAKE_SOURCE_DIR}/Content
                 -DCOPY=${CMAKE_BINARY_DIR}/InputsContentCopy -P ${INPUTS_DIR}/OwnContent.cmake)
set_tests_properties(Session.InputsClassDefaultsUseTheChosenContent PROPERTIES TIMEOUT 300)

# Goggles dropped from the hand land on the floor at every frame rate, which puts them back
# on the table three seconds later; one that fell through would never come back.
foreach(rate 2 4 15 30 90 1000)
  math(EXPR frames "${rate} * 5")
  file(WRITE ${CMAKE_BINARY_DIR}/InputsDrop/drop_${rate}.trainee
       "hmd SteamVR\nteleport right -150 -80 facing -90\nreach right Goggles\npress GrabRight\nwait 2\n"
       "hand right 35 25 140\nhand right 35 60 140\nrelease GrabRight\nwait ${frames}\n"
       "expect Goggles.RootMesh.RelativeLocation == -130 -165 82.5\n")
  pelmora_session(InputsDropLandsAt${rate}Hz 0 "summary:" run --quiet --rate ${rate} --script ${CMAKE_BINARY_DIR}/InputsDrop/drop_${rate}.trainee)
endforeach()

# A few hundred mutated scripts, levels, assets, settings files and command lines on a fixed
# seed: none may crash or hang a session (longer runs by hand: pelmora_fuzz --runs N).
add_test(NAME Fuzz.FixedSeed
         COMMAND $<TARGET_FILE:pelmora_fuzz> --pelmora $<TARGET_FILE:pelmora> --runs 300 --seed 1 --jobs 4
                 --out ${CMAKE_BINARY_DIR}/fuzz)
set_tests_properties(Fuzz.FixedSeed PROPERTIES TIMEOUT 900)
