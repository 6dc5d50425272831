# The storage corner in the lab: the temporary storage dewar and the grid-box tweezers on the
# desk, the storage dewar with its tubes and cover on the floor, and the workstation's way
# back into the hood.

# From the tweezers off the plunger to the thanks, every step shows its lines in order; the
# cover goes on only after the last step's cue, and the thanks come once the workstation is
# back in the hood and the board has asked for it.
pelmora_session(WalkthroughStorageSteps 0
                "step 24 -> 25\n +\\| Carefully insert the grid into the blue grid box\n.*step 25 -> 26\n +\\| Okay,\n.*step 26 -> 27\n +\\| Pick up the large grid box tweezers\n.*step 27 -> 28\n +\\| Great! Now let's use the large liquid nitrogen storage dewar on the floor to your right\\.\n.*step 28 -> 29\n +\\| Quickly transfer the plastic tube into\n.*step 29 -> 30\n +\\| Pick up your grid box from the workstation\n.*step 30 -> 31\n +\\| and quickly put it into the plastic tube \n.*step 31 -> 32\n +\\| We have reached the last step!\n.*step 32 -> 37\n +\\| Ok\\.\n +\\| Put the workstation back into the hood\n.*drop right hand: Workstation\n.*step 37 -> 33\n +\\| Thank you for finishing the Glacerix training!"
                run)
