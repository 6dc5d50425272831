# The session log: what the trainee sees on the board, feels in the controllers, and what
# the script's calls return; and the gamepad pawn, picked by the level that names its game mode.

function(pelmora_session_twice name)
  add_test(NAME Session.${name}
           COMMAND ${CMAKE_COMMAND} -DPELMORA=$<TARGET_FILE:pelmora> "-DARGS=${ARGN}"
                   -P ${PELMORA_SESSION_DIR}/RunSessionTwice.cmake)
  set_tests_properties(Session.${name} PROPERTIES
                       ENVIRONMENT "PELMORA_CONTENT=${CMAKE_SOURCE_DIR}/Content" TIMEOUT 300)
endfunction()

# The board's lines change within step 0 once the welcome is over; the change is printed
# once, and the lines that came with the step are not printed again.
pelmora_session(BoardLinesWithinAStep 0
                "step 40 -> 0\n +\\| Welcome[^\n]*\n +\\| In this[^\n]*\n +\\| Let's begin!\n +[0-9]+ +[0-9.]+s  board lines at step 0\n +\\| At the beginning,\n +\\| you need to put on the gloves\\.\n +\\| Safety first!\n"
                run --script ${PELMORA_SESSION_DIR}/Scripts/log_board_within_a_step.trainee)
pelmora_session(BoardLinesWithinAStepJson 0
                "\\{\"event\":\"board\",\"frame\":[0-9]+,\"time\":[0-9.]+,\"step\":0,\"lines\":\\[\"At the beginning,\",\"you need to put on the gloves\\.\",\"Safety first!\"\\]\\}"
                run --json --script ${PELMORA_SESSION_DIR}/Scripts/log_board_within_a_step.trainee)

# Rumbles on the controller of the hand that aims, grabs or lets go.
pelmora_session(RumblesOnTheHandsController 0
                "rumble right controller 0\\.30 for 0\\.10 s \\(MotionControllerHaptics\\)\n.*teleport to .*grab left hand: Goggles\n[^\n]*rumble left controller 0\\.70 for 0\\.10 s \\(MotionControllerHaptics\\)\n.*drop left hand: Goggles\n[^\n]*rumble left controller 0\\.20 for 0\\.10 s"
                run --script ${PELMORA_SESSION_DIR}/Scripts/log_rumbles.trainee)
pelmora_session(RumblesJson 0
                "\"event\":\"grab\",[^\n]*\"hand\":\"left\",\"actor\":\"Goggles\"\\}\n\\{\"event\":\"haptic\",\"frame\":[0-9]+,\"time\":[0-9.]+,\"kind\":\"effect\",\"hand\":\"left\",\"intensity\":0\\.7,\"duration\":0\\.1,\"loop\":false,\"effect\":\"MotionControllerHaptics\"\\}"
                run --json --script ${PELMORA_SESSION_DIR}/Scripts/log_rumbles.trainee)
pelmora_session(RumbleWithoutHeadset 0
                "rumble 0\\.70 for 0\\.10 s on all four motors"
                run --script ${PELMORA_SESSION_DIR}/Scripts/log_rumble_without_headset.trainee)
pelmora_session(RumbleWithoutHeadsetJson 0
                "\"kind\":\"forceFeedback\",\"intensity\":0\\.7,\"duration\":0\\.1,\"motors\":\\[\"leftLarge\",\"leftSmall\",\"rightLarge\",\"rightSmall\"\\]"
                run --json --script ${PELMORA_SESSION_DIR}/Scripts/log_rumble_without_headset.trainee)

# The walkthrough shows the gloves' lines within step 0, before the step moves on, and
# feels the goggles' grab on the right controller.
pelmora_session(WalkthroughJsonGlovesLines 0
                "\\{\"event\":\"board\",\"frame\":[0-9]+,\"time\":[0-9.]+,\"step\":0,\"lines\":\\[\"At the beginning,\",\"you need to put on the gloves\\.\",\"Safety first!\"\\]\\}\n.*\"event\":\"step\",[^\n]*\"from\":0,\"to\":34"
                run --json)
pelmora_session(WalkthroughJsonGrabRumble 0
                "\"event\":\"grab\",[^\n]*\"hand\":\"right\",\"actor\":\"Goggles\"\\}\n\\{\"event\":\"haptic\",[^\n]*\"kind\":\"effect\",\"hand\":\"right\",\"intensity\":0\\.7,"
                run --json)

# The same script prints the same log, less the wall clock.
pelmora_session_twice(WalkthroughLogIsTheSameTwice run --json)
pelmora_session_twice(RumbleLogIsTheSameTwice run --script ${PELMORA_SESSION_DIR}/Scripts/log_rumbles.trainee)

# A call prints what the function answers, and expect checks the last call's answers.
pelmora_session(CallResultsArePrinted 0
                "call Level\\.SetStatus 20\n.*call Level\\.GetStatus -> 34\n"
                run --script ${PELMORA_SESSION_DIR}/Scripts/steps_by_reflection.trainee)
pelmora_session(CallResultsJson 0
                "\\{\"event\":\"call\",\"frame\":[0-9]+,\"time\":[0-9.]+,\"file\":\"[^\"]*steps_by_reflection\\.trainee\",\"line\":12,\"function\":\"Level\\.GetStatus\",\"arguments\":\\[\\],\"returns\":34\\}"
                run --json --script ${PELMORA_SESSION_DIR}/Scripts/steps_by_reflection.trainee)
pelmora_session(CallResultChecked 1
                "call Level\\.GetStatus -> 0\n.*fail_call_result\\.trainee:5: expected result of Level\\.GetStatus == 5, saw 0"
                run --script ${PELMORA_SESSION_DIR}/Scripts/fail_call_result.trainee)
pelmora_session(ResultWithoutACall 2
                "fail_result_without_call\\.trainee:3: expected a call before 'expect result'\n[^\n]*:5: expected a call that returns a value before 'expect result', got 'Level\\.SetStatus' \\(void SetStatus\\(int32 i\\)\\)\n[^\n]*:7: expected an out parameter of 'Level\\.GetStatus' \\(int32 GetStatus\\(\\)\\) after 'result', got 'Status'"
                run --script ${PELMORA_SESSION_DIR}/Scripts/fail_result_without_call.trainee)

# The gamepad pawn's gaze teleport in the lab for a gamepad player: the pin where the gaze
# lands, the teleport on the button with the stick's facing, and nothing found in the open
# ceiling. The pawn keeps no score.
set(gamepad_session --level ${CMAKE_SOURCE_DIR}/Content/Maps/LabGamePad.level.json --script ${CMAKE_SOURCE_DIR}/Content/Scripts/gamepad.trainee)
pelmora_session(GamePadGazeTeleport 0
                "call Pawn\\.GetTeleportDestination -> true, MyLocation \\(-48\\.[0-9]+, 0\\.0, 10\\.0\\), HitNormal \\(0\\.0, 0\\.0, 1\\.0\\)\n.*fade 0\\.00 -> 1\\.00 over 0\\.10 s\n[^\n]*fade 1\\.00 -> 0\\.00 over 0\\.20 s\n[^\n]*teleport to \\(-48\\.2, 0\\.0, 10\\.0\\) facing 90\\.0\n.*call Pawn\\.GetTeleportDestination -> false.*summary: step 0, no score \\(the pawn keeps none\\)"
                run ${gamepad_session})
pelmora_session(GamePadGazeTeleportJson 0
                "\"function\":\"Pawn\\.GetTeleportDestination\",\"arguments\":\\[\\],\"returns\":true,\"out\":\\{\"MyLocation\":\\[-48\\.[0-9]+,0\\.0,10\\.0\\],\"HitNormal\":\\[0\\.0,0\\.0,1\\.0\\]\\}.*\"event\":\"summary\",[^\n]*\"Score\":null,\"Errors\":null,\"isFinished\":null"
                run --json ${gamepad_session})
pelmora_session_twice(GamePadLogIsTheSameTwice run ${gamepad_session})
