# The instrument's bench in the lab: the Petri dish and the tweezers, the pipette and the
# side port, the stylus on the instrument's screen, the workstation on its platform.

# From the Petri dish to the tweezers on the sunk plunger, every step shows its lines in
# order; the stylus beeps once for START (before the plunger's step) and once for CONTINUE
# (before the platform's), and the sequence sounds its blotting twice, its plunge and its
# motor before the last step.
pelmora_session(WalkthroughInstrumentSteps 0
                "step 10 -> 11\n +\\| Now, locate the petridish on the desk\n.*step 11 -> 12\n +\\| You can see the grid in the petri dish!\n.*step 12 -> 13\n +\\| Pick up the grid with the\n.*step 13 -> 14\n +\\| Attach the tweezers to the plunger\n.*step 14 -> 15\n +\\| Use the stylus to press the button that says \n.*sound started Glacerix\\.ButtonSound \\(BeepSound\\)\n[^\n]*step 15 -> 16\n +\\| Now, pick up your pipette!\n.*step 16 -> 17\n +\\| Use the pipette to pick up your\n.*step 17 -> 18\n +\\| Open the side port on the\n.*step 18 -> 19\n +\\| Use the pipette to touch the grid\n.*step 19 -> 20\n +\\| Grab the workstation\n.*step 20 -> 21\n +\\| and put it on the workstation platform\\.\n.*step 21 -> 22\n +\\| Use the stylus to press 'CONTINUE' once\n.*sound started Glacerix\\.ButtonSound \\(BeepSound\\)\n[^\n]*step 22 -> 23\n.*Glacerix\\.Audio_Blotter.*Glacerix\\.Audio_Blotter.*Glacerix\\.Audio_Plunger.*sound started Glacerix\\.Audio_WH.*sound stopped Glacerix\\.Audio_WH[^\n]*\n.*step 23 -> 24\n +\\| OK, now we are going to transfer your grid to a grid box for storage\\.\n"
                run)
