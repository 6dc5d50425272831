# The liquid-nitrogen bench in the lab: the workstation, the dewar and its cap, the ethane
# tank and its tip, and the cart behind the bench.

# From the workstation to the Petri dish, every step shows its lines in order (the cues and
# their timing are the walkthrough test's, Tests/LabWalkthroughTests.cpp).
pelmora_session(WalkthroughBenchSteps 0
                "step 35 -> 36\n.*step 36 -> 1\n +\\| Now pick up the dewar\\.\n.*step 1 -> 2\n +\\| Uncap the liquid nitrogen dewar\n.*step 2 -> 3\n +\\| Then, pour liquid nitrogen into workstation\\.\n +\\| After adding nitrogen, recap the dewar\\.\n.*step 3 -> 4\n +\\| Now the workstation is cooled down\\.\n.*board lines at step 4\n +\\| There are two knobs used to dispense the ethane\\.\n +\\| First, rotate the large knob counter-clockwise\\.\n.*step 4 -> 5\n +\\| Now pick up the ethane dispensing tip\n.*step 5 -> 6\n +\\| Place the ethane dispensing tip into the center cup of workstation\\.\n.*step 6 -> 7\n +\\| Now, turn the small knob located on\n.*step 7 -> 8\n +\\| Keep filling until the ethane cup is\n.*step 8 -> 9\n +\\| Turn the small knob on the\n.*step 9 -> 10\n +\\| Now turn off the ethan tank completely \n.*step 10 -> 11\n +\\|  ?Now, locate the petridish on the desk\n"
                run)
# The tip on the cart warns only at steps 6 and 7: once here, at 6; not when it falls onto the
# cart at 5, nor when it is brought there at 8.
pelmora_session_unless(TipOnTheCartWarnsAtItsSteps 0
                       "step 5 -> 6\n.*sound started EthaneTip\\.AudioTestWarning \\(tipWarning\\).*step 6 -> 8"
                       "AudioTestWarning.*AudioTestWarning|AudioTestWarning.*step 5 -> 6|step 6 -> 8.*AudioTestWarning"
                       run --script ${PELMORA_SESSION_DIR}/Scripts/lab_bench_tip_on_the_cart.trainee)

# The small knob hisses once, when the hand reaches it at its step.
pelmora_session_unless(SmallKnobHissesAtItsStep 0
                       "step 6 -> 7\n.*sound started EthaneTank\\.AudioTest \\(decompress\\)"
                       "decompress.*decompress|decompress.*step 6 -> 7"
                       run --script ${PELMORA_SESSION_DIR}/Scripts/lab_bench_small_knob_at_its_step.trainee)

# What the bench's rules cannot find or reach is logged, never skipped in silence: pieces
# missing from a level when play begins, and members that content points elsewhere.
pelmora_session(BenchRulesSayWhatIsMissing 0
                "log LogLabLevel: no GX_WorkstationActor placed in the level: step 36 stays and no ethane is counted\n.*log LogLabLevel: no actor named Desk placed in the level: the workstation is never on the desk; step 36 stays\n.*log LogLabLevel: no GX_EthaneTankActor placed in the level: no ethane is counted\n.*log LogLabLevel: no GX_EthaneTipActor placed in the level: no ethane is counted\n.*log LogLabLevel: cannot read m_isFirstKnobOn: no GX_AirTankActor to read it on; Is_EthaneAdding stays down\n.*log LogLabLevel: cannot write Is_EthaneAdding: no GX_WorkstationActor to write it on; the ethane fill does not count\n"
                run --level ${PELMORA_SESSION_DIR}/Levels/LabStepsWithoutBoard.level.json
                --script ${PELMORA_SESSION_DIR}/Levels/labsteps_without_board.trainee)
pelmora_session(BenchRulesSayWhatTheyCannotReach 0
                "log LogLabLevel: cannot read m_isFirstKnobOn: no GX_AirTankActor to read it on; Is_EthaneAdding stays down\n.*log LogLabLevel: cannot write Is_EthaneAdding: no GX_WorkstationActor to write it on; the ethane fill does not count\n.*ok [^\n]*: Workstation\\.Is_EthaneAdding == false"
                run --script ${PELMORA_SESSION_DIR}/Scripts/lab_bench_members_elsewhere.trainee)
