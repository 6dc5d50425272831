# The steps the lab's content moves: each waits for its instruction on the board.

# The gloves, touched during the welcome, move the step only after the board has asked for
# them and finished saying so.
pelmora_session(WalkthroughAsksForTheGlovesBeforeTheCoat 0
                "board lines at step 0\n +\\| At the beginning,\n +\\| you need to put on the gloves\\.\n +\\| Safety first!\n[^\n]*sound started Board\\.AudioTest2 \\(v1\\)\n.*step 0 -> 34"
                run)

# What the level script cannot find is logged, never skipped in silence.
pelmora_session(LabStepsSayWhatIsMissing 0
                "log LogLabLevel: no GX_LabCoatActor placed in the level: its step does not move\n.*log LogLabLevel: no GX_TextActor placed in the level: the gear steps move without waiting for instructions\n.*log LogLabLevel: cannot read Is_Weard_Coat: no GX_LabCoatActor to read it on; step 34 stays\n.*summary: step 34,"
                run --level ${PELMORA_SESSION_DIR}/Levels/LabStepsWithoutBoard.level.json
                --script ${PELMORA_SESSION_DIR}/Levels/labsteps_without_board.trainee)
