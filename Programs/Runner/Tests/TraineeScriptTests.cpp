/*
 * Feeds script text to the tokenizer, the parser and the file loader, and checks the commands or
 * the errors that come back; no session is run. Two helpers carry much of it: ParseOne for a line
 * that must give one command, ParseErrors for text that must be refused. The tests go from the
 * words of a line to the fields of a command, then to the wording of errors, and last to rules for
 * a whole script: setup order, line ends, NUL bytes, the limit on errors and memory use. Each test
 * builds its own script and error list, so their order does not matter.
 */
#include "Runner/TraineeScript.h"

#include <gtest/gtest.h>

#include <filesystem>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator keeps its own count (g++ ships no header for it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

using namespace Runner;

namespace
{
// Parses a line that must be valid and hold exactly one command. When it does not, the failure is
// recorded and a default command is returned, so the caller's checks fail instead of reading past
// the end of an empty list.
FScriptCommand ParseOne(const std::string& Line)
{
    FTraineeScript Script;
    std::vector<FScriptError> Errors;
    EXPECT_TRUE(ParseTraineeScript(Line, "t.trainee", Script, Errors)) << (Errors.empty() ? "" : Errors[0].Text());
    EXPECT_EQ(Script.Commands.size(), 1u);
    return Script.Commands.empty() ? FScriptCommand{} : Script.Commands[0];
}

// Parses text that must be refused and returns its errors. Only the refusal is checked here;
// callers check how many errors there are and where.
std::vector<FScriptError> ParseErrors(const std::string& Text)
{
    FTraineeScript Script;
    std::vector<FScriptError> Errors;
    EXPECT_FALSE(ParseTraineeScript(Text, "bad.trainee", Script, Errors));
    return Errors;
}
}

TEST(TraineeScript, TokenizerKeepsQuotedBlanksAndStopsAtComments)
{
    // Words are compared after unquoting: a '#' inside quotes is text, \" gives a plain quote, and
    // "" still counts as a word, which lets a script set an empty string. A trailing CR is dropped
    // like a blank.
    struct FCase { const char* Line; std::vector<std::string> Words; };
    const FCase Cases[] = {
        {"  wait   3  ", {"wait", "3"}},
        {"wait 3 # three frames", {"wait", "3"}},
        {"# only a comment", {}},
        {"set Board.Text \"a # b\"  # real comment", {"set", "Board.Text", "a # b"}},
        {"set A.B \"say \\\"hi\\\"\"", {"set", "A.B", "say \"hi\""}},
        {"set A.B \"\"", {"set", "A.B", ""}},
        {"\twait\t2\r", {"wait", "2"}},
    };
    for (const FCase& C : Cases)
    {
        std::vector<std::string> Words;
        std::string Error;
        ASSERT_TRUE(TokenizeScriptLine(C.Line, Words, Error)) << C.Line;
        EXPECT_EQ(Words, C.Words) << C.Line;
    }
    std::vector<std::string> Words;
    std::string Error;
    // A quote left open is an error rather than a word that runs to the end of the line.
    EXPECT_FALSE(TokenizeScriptLine("set A.B \"open", Words, Error));
    EXPECT_NE(Error.find("closing"), std::string::npos);
}

TEST(TraineeScript, MovesCarryTheirPosesAndOptions)
{
    // C is assigned whole for each line below, so a flag or number left from the line before
    // cannot make a check pass.
    FScriptCommand C = ParseOne("head 10 -20.5 160 yaw 90 over 30");
    EXPECT_EQ(C.Op, EScriptOp::Head);
    EXPECT_DOUBLE_EQ(C.Vec[0], 10);
    EXPECT_DOUBLE_EQ(C.Vec[1], -20.5);
    EXPECT_DOUBLE_EQ(C.Vec[2], 160);
    EXPECT_TRUE(C.bHasYaw);
    EXPECT_DOUBLE_EQ(C.Yaw, 90);
    EXPECT_EQ(C.Frames, 30);

    C = ParseOne("head 0 0 170");
    EXPECT_FALSE(C.bHasYaw);
    EXPECT_FALSE(C.bHasPitch);
    // -1 stands for a line that gave no 'over'; a written count is at least 1, so the two cannot
    // be confused.
    EXPECT_EQ(C.Frames, -1);

    // Options may come in any order after the position. -90 is the lowest pitch accepted; the
    // table of bad lines has 95 refused.
    C = ParseOne("head 0 0 170 pitch -90 over 10 yaw 30");
    EXPECT_TRUE(C.bHasPitch);
    EXPECT_DOUBLE_EQ(C.Pitch, -90);
    EXPECT_DOUBLE_EQ(C.Yaw, 30);
    EXPECT_EQ(C.Frames, 10);

    C = ParseOne("hand right 40 20 120 over 5 rot 0 45 -10");
    EXPECT_EQ(C.Op, EScriptOp::Hand);
    EXPECT_EQ(C.Hand, EScriptHand::Right);
    EXPECT_TRUE(C.bHasRot);
    EXPECT_DOUBLE_EQ(C.Rot[1], 45);
    EXPECT_DOUBLE_EQ(C.Rot[2], -10);
    EXPECT_EQ(C.Frames, 5);

    // The dot splits the target into actor and component, and 'offset' fills its own vector, apart
    // from the position that head and hand use.
    C = ParseOne("reach left Gloves.BoxComp offset 0 0 5 over 40");
    EXPECT_EQ(C.Op, EScriptOp::Reach);
    EXPECT_EQ(C.Hand, EScriptHand::Left);
    EXPECT_EQ(C.Target.Actor, "Gloves");
    EXPECT_EQ(C.Target.Component, "BoxComp");
    EXPECT_DOUBLE_EQ(C.Offset[2], 5);
    EXPECT_EQ(C.Frames, 40);

    // Without a dot the whole word is the actor and the component stays empty.
    C = ParseOne("reach right Coat");
    EXPECT_EQ(C.Target.Actor, "Coat");
    EXPECT_TRUE(C.Target.Component.empty());

    // The word before 'to' goes to Held, the one after it to Target; swapping them would bring the
    // wrong object.
    C = ParseOne("bring right Goggles to Pawn.HeadCollider over 60");
    EXPECT_EQ(C.Op, EScriptOp::Bring);
    EXPECT_EQ(C.Held.Actor, "Goggles");
    EXPECT_EQ(C.Target.Text(), "Pawn.HeadCollider");

    C = ParseOne("turn left yaw -30 over 9");
    EXPECT_EQ(C.Op, EScriptOp::Turn);
    EXPECT_DOUBLE_EQ(C.Yaw, -30);
    EXPECT_EQ(C.Frames, 9);

    // 'facing' shares Yaw and bHasYaw with head's 'yaw'. The flag tells a facing of 0 from none
    // given, as the last check here shows.
    C = ParseOne("teleport right 150 -40 facing 180");
    EXPECT_EQ(C.Op, EScriptOp::Teleport);
    EXPECT_DOUBLE_EQ(C.Vec[0], 150);
    EXPECT_DOUBLE_EQ(C.Vec[1], -40);
    EXPECT_TRUE(C.bHasYaw);
    EXPECT_DOUBLE_EQ(C.Yaw, 180);
    EXPECT_FALSE(ParseOne("teleport left 1 2").bHasYaw);
}

TEST(TraineeScript, InputChecksAndReflectionCommands)
{
    // Each row also states the fields its line leaves alone: an empty Name, a Step of 0 and Frames
    // of -1. A parser that wrote to the wrong field would fail its row.
    struct FCase { const char* Line; EScriptOp Op; const char* Name; int Step; int Frames; };
    const FCase Cases[] = {
        {"hmd SteamVR", EScriptOp::Hmd, "SteamVR", 0, -1},
        {"wait 12", EScriptOp::Wait, "", 0, 12},
        {"wait 100000", EScriptOp::Wait, "", 0, 100000},
        {"hmd none", EScriptOp::Hmd, "none", 0, -1},
        {"press GrabLeft", EScriptOp::Press, "GrabLeft", 0, -1},
        {"release TeleportRight", EScriptOp::Release, "TeleportRight", 0, -1},
        {"axis MotionControllerThumbLeft_X -0.5", EScriptOp::Axis, "MotionControllerThumbLeft_X", 0, -1},
        {"until step 36 within 5000", EScriptOp::UntilStep, "", 36, 5000},
        {"until step 0", EScriptOp::UntilStep, "", 0, -1},
        {"expect step -3", EScriptOp::ExpectStep, "", -3, -1},
    };
    // Frames holds both the length of a wait and the limit after 'within': 'until step 36 within
    // 5000' gives Step 36 and Frames 5000, while 'until step 0' leaves Frames at -1. A wait of
    // 100000 is the largest count taken.
    for (const FCase& C : Cases)
    {
        const FScriptCommand Cmd = ParseOne(C.Line);
        EXPECT_EQ(Cmd.Op, C.Op) << C.Line;
        EXPECT_EQ(Cmd.Name, C.Name) << C.Line;
        EXPECT_EQ(Cmd.Step, C.Step) << C.Line;
        EXPECT_EQ(Cmd.Frames, C.Frames) << C.Line;
    }
    // An axis has no field of its own for its value: it travels in Yaw.
    EXPECT_DOUBLE_EQ(ParseOne("axis X -0.5").Yaw, -0.5);

    // The play area's two sizes go into the first two numbers of Vec.
    FScriptCommand C = ParseOne("playarea 300 250");
    EXPECT_DOUBLE_EQ(C.Vec[0], 300);
    EXPECT_DOUBLE_EQ(C.Vec[1], 250);

    struct FCompareCase { const char* Line; ECompareOp Op; };
    const FCompareCase Compares[] = {
        {"expect Pawn.Score == 1.0", ECompareOp::Equal}, {"expect Pawn.Score != 1.0", ECompareOp::NotEqual},
        {"expect Pawn.Score < 1.0", ECompareOp::Less}, {"expect Pawn.Score <= 1.0", ECompareOp::LessEqual},
        {"expect Pawn.Score > 1.0", ECompareOp::Greater}, {"expect Pawn.Score >= 1.0", ECompareOp::GreaterEqual},
    };
    for (const FCompareCase& K : Compares)
    {
        C = ParseOne(K.Line);
        EXPECT_EQ(C.Op, EScriptOp::ExpectProperty);
        EXPECT_EQ(C.Compare, K.Op) << K.Line;
        // Values stay as the text written, "1.0" and not a number; parsing does not need to know
        // the property's type.
        EXPECT_EQ(C.Values, std::vector<std::string>{"1.0"});
    }

    // With two dots the middle part is the component and the last the member. The quoted sentence
    // is one value, blanks and all.
    C = ParseOne("expect Board.TextLine1.Text == \"Now put on the goggles.\"");
    EXPECT_EQ(C.Target.Actor, "Board");
    EXPECT_EQ(C.Target.Component, "TextLine1");
    EXPECT_EQ(C.Target.Member, "Text");
    EXPECT_EQ(C.Values, std::vector<std::string>{"Now put on the goggles."});

    // 'result' alone compares what a call returned, so Member is empty; a name after it picks an
    // out parameter instead. With a dot, as in 'result.Status', the word is read as an actor and
    // its property.
    C = ParseOne("expect result == true");
    EXPECT_EQ(C.Op, EScriptOp::ExpectResult);
    EXPECT_TRUE(C.Target.Member.empty());
    EXPECT_EQ(C.Values, std::vector<std::string>{"true"});
    C = ParseOne("expect result MyLocation != 1 2 3");
    EXPECT_EQ(C.Op, EScriptOp::ExpectResult);
    EXPECT_EQ(C.Target.Member, "MyLocation");
    EXPECT_EQ(C.Compare, ECompareOp::NotEqual);
    EXPECT_EQ(C.Values, (std::vector<std::string>{"1", "2", "3"}));
    // An actor of that name is still reached as one.
    EXPECT_EQ(ParseOne("expect result.Status == 1").Op, EScriptOp::ExpectProperty);

    C = ParseOne("set Workstation.RelativeLocation 1 2 3");
    EXPECT_EQ(C.Op, EScriptOp::Set);
    EXPECT_EQ(C.Target.Member, "RelativeLocation");
    // Unquoted words stay separate values, so a vector arrives as three.
    EXPECT_EQ(C.Values, (std::vector<std::string>{"1", "2", "3"}));

    C = ParseOne("call Level.SetStatus 20");
    EXPECT_EQ(C.Op, EScriptOp::Call);
    EXPECT_EQ(C.Target.Actor, "Level");
    EXPECT_EQ(C.Target.Member, "SetStatus");
    EXPECT_EQ(C.Values, std::vector<std::string>{"20"});
    // A call may have no arguments, whereas 'set' without a value is refused.
    EXPECT_TRUE(ParseOne("call Board.ClearTextLines").Values.empty());
}

TEST(TraineeScript, BadLinesSayWhereAndWhatWasExpected)
{
    // Expected is only a part of the message, so a row can pin down just the words that matter to
    // it.
    struct FCase { const char* Line; const char* Expected; };
    const FCase Cases[] = {
        {"jump 3", "expected a command"},
        {"wait", "expected a frame count of at least 1, got the end of the line"},
        {"wait 0", "expected a frame count of at least 1, got '0'"},
        {"wait 2.5", "got '2.5'"},
        {"wait 3 4", "expected the end of the line, got '4'"},
        {"head 1 2", "expected a position X Y Z, got the end of the line"},
        {"head 1 2 x", "got 'x'"},
        {"head 1 2 3 yaw", "a yaw in degrees after 'yaw'"},
        {"head 1 2 3 yaw 1 yaw 2", "'yaw D', 'pitch D', 'over N' or the end of the line, got 'yaw'"},
        {"head 1 2 3 pitch", "a pitch in degrees after 'pitch'"},
        {"head 1 2 3 pitch 95", "a pitch from -90 to 90 degrees after 'pitch', got '95'"},
        {"head 1 2 3 pitch -10 pitch 5", "got 'pitch'"},
        {"head 1 2 3 over 0", "a frame count of at least 1 after 'over'"},
        {"head 1 2 3 nan", "got 'nan'"},
        {"head 1e40 0 170", "a position X Y Z (at most 10000000 either way), got '1e40'"},
        {"hand left 0 0 100 rot 0 -2e7 0", "got '-2e7'"},
        {"hand middle 1 2 3", "expected 'left' or 'right', got 'middle'"},
        {"hand left 1 2 3 rot 1 2", "a rotation P Y R"},
        {"reach left", "expected ACTOR or ACTOR.COMPONENT, got the end of the line"},
        {"reach left A.B.C", "got 'A.B.C'"},
        {"reach left A. ", "got 'A.'"},
        {"reach left 3D", "got '3D'"},
        {"bring left Goggles Pawn", "expected 'to', got 'Pawn'"},
        {"bring left Goggles to", "expected ACTOR or ACTOR.COMPONENT"},
        {"turn left 30", "expected 'yaw', got '30'"},
        {"turn left yaw 30 soon", "'over N' or the end of the line"},
        {"press", "an input action name"},
        {"axis Thumb", "an axis value"},
        {"teleport left 1", "a world location X Y"},
        {"teleport left 1 2 facing", "a facing yaw"},
        {"teleport left 1 2 toward 3", "expected 'facing', got 'toward'"},
        {"until 3", "expected 'step', got '3'"},
        {"until step 3 within", "after 'within'"},
        {"expect Pawn", "'step N' or ACTOR.PROPERTY"},
        {"expect Pawn.Score =< 3", "one of == != < <= > >=, got '=<'"},
        {"expect Pawn.Score ==", "expected a value, got the end of the line"},
        {"expect result", "expected one of == != < <= > >=, got the end of the line"},
        {"expect result 3D == 1", "an out parameter's name after 'result', got '3D'"},
        {"expect result Spot", "expected one of == != < <= > >=, got the end of the line"},
        {"expect result ==", "expected a value"},
        {"set Pawn.Score", "expected a value"},
        {"set Pawn 3", "ACTOR.PROPERTY"},
        {"call Level", "ACTOR.FUNCTION"},
        {"playarea 0 250", "a play area size above 0, got '0'"},
        {"set A.B \"open", "closing"},
        // Counts and turns have bounds: no single line runs for hours.
        {"wait 2147483647", "expected a frame count of at most 100000, got '2147483647'"},
        {"wait 100001", "at most 100000, got '100001'"},
        {"head 1 2 3 over 100001", "at most 100000, got '100001'"},
        {"until step 3 within 200000", "at most 100000, got '200000'"},
        {"turn left yaw 3601", "expected a turn of at most 3600 degrees either way, got '3601'"},
        {"turn right yaw -1e6 over 5", "got '-1e6'"},
        // A headset that does not exist would run another session.
        {"hmd Foo", "expected a device name (SteamVR, OculusHMD or none), got 'Foo'"},
        {"hmd steamvr", "got 'steamvr'"},
    };
    for (const FCase& C : Cases)
    {
        const std::vector<FScriptError> Errors = ParseErrors(std::string("# header\n") + C.Line + "\n");
        // One bad line gives one error, even where more of it could be complained about.
        ASSERT_EQ(Errors.size(), 1u) << C.Line;
        EXPECT_EQ(Errors[0].Line, 2) << C.Line;
        EXPECT_NE(Errors[0].Text().find(C.Expected), std::string::npos) << C.Line << " -> " << Errors[0].Text();
        // Searching backwards from position 0 can match only at the very start, so this checks
        // that the text begins with the file name and line.
        EXPECT_EQ(Errors[0].Text().rfind("bad.trainee:2: ", 0), 0u) << Errors[0].Text();
    }
}

TEST(TraineeScript, WholeScriptIsCheckedAndSetupComesFirst)
{
    const std::vector<FScriptError> Errors = ParseErrors(
        "hmd SteamVR\n"
        "playarea 300 250\n"
        "wait 1\n"
        "bogus\n"
        "hmd OculusHMD\n"
        "wait 2\n"
        "playarea 1 1\n");
    ASSERT_EQ(Errors.size(), 3u);
    EXPECT_EQ(Errors[0].Line, 4);
    EXPECT_EQ(Errors[1].Line, 5);
    EXPECT_NE(Errors[1].Message.find("before the first command that runs the session"), std::string::npos);
    EXPECT_EQ(Errors[2].Line, 7);

    FTraineeScript Script;
    std::vector<FScriptError> None;
    ASSERT_TRUE(ParseTraineeScript("# a\n\nhmd SteamVR\r\nwait 1\r\n\n   # b\nwait 2", "ok.trainee", Script, None));
    ASSERT_EQ(Script.Commands.size(), 3u);
    EXPECT_EQ(Script.Commands[0].Line, 3);
    EXPECT_EQ(Script.Commands[1].Source, "wait 1");
    EXPECT_EQ(Script.Commands[2].Line, 7);

    // A UTF-8 byte-order mark before the first command is no part of it.
    ASSERT_TRUE(ParseTraineeScript("\xEF\xBB\xBFhmd SteamVR\nwait 1\n", "bom.trainee", Script, None)) << None[0].Text();
    // Script still held three commands from the parse above, so a count of 2 also shows that
    // parsing starts the list afresh.
    ASSERT_EQ(Script.Commands.size(), 2u);
    EXPECT_EQ(Script.Commands[0].Op, EScriptOp::Hmd);
    EXPECT_EQ(Script.Commands[0].Source, "hmd SteamVR");
}

// A missing file and a folder are both refused; a folder must not pass for an empty script.
TEST(TraineeScript, AFileThatCannotBeReadIsAnError)
{
    // The temporary folder exists and can be opened on some systems as if it were a file, which is
    // why it is tried beside a path that does not exist.
    for (const std::string& Path : {std::string("/nonexistent/x.trainee"), std::filesystem::temp_directory_path().string()})
    {
        SCOPED_TRACE(Path);
        FTraineeScript Script;
        std::vector<FScriptError> Errors;
        EXPECT_FALSE(LoadTraineeScript(Path, Script, Errors));
        ASSERT_EQ(Errors.size(), 1u);
        // The fault belongs to no line, so the text has the path but no line number.
        EXPECT_EQ(Errors[0].Text(), Path + ": cannot be read");
    }
}

// Editors save CR, LF or CRLF line ends: each ends a line, and lines keep their numbers.
TEST(TraineeScript, CrLfAndCrLfEachEndALine)
{
    struct FCase { const char* Text; std::vector<int> Lines; };
    const FCase Cases[] = {
        {"wait 1\rwait 2\r", {1, 2}},
        {"wait 1\r\nwait 2\r\n", {1, 2}},
        {"wait 1\n\rwait 2", {1, 3}},
        {"# a\r\r\nwait 1\nwait 2\rwait 3", {3, 4, 5}},
    };
    for (const FCase& C : Cases)
    {
        FTraineeScript Script;
        std::vector<FScriptError> Errors;
        ASSERT_TRUE(ParseTraineeScript(C.Text, "cr.trainee", Script, Errors)) << C.Text << " -> " << Errors[0].Text();
        std::vector<int> Lines;
        for (const FScriptCommand& Command : Script.Commands)
        {
            Lines.push_back(Command.Line);
            EXPECT_EQ(Command.Op, EScriptOp::Wait);
            // Rebuilding the line from its count shows that no line-end character stayed in
            // Source.
            EXPECT_EQ(Command.Source, "wait " + std::to_string(Command.Frames));
        }
        EXPECT_EQ(Lines, C.Lines) << C.Text;
    }
    const std::vector<FScriptError> Errors = ParseErrors("wait 1\rjump\r");
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_EQ(Errors[0].Line, 2);
}

// A NUL would cut a word short unseen: the line holding one is refused.
TEST(TraineeScript, ANulByteIsRefusedAtItsLine)
{
    // The NUL is added to a std::string as a character, because a C string would end there. The
    // three lines hold it inside a word, after the last word and on its own; the last must not
    // pass for a blank line.
    for (const std::string& Line : {std::string("set Board.IsShow tr") + '\0' + "ue", std::string("wait 1") + '\0', std::string(1, '\0')})
    {
        const std::vector<FScriptError> Errors = ParseErrors("wait 1\n" + Line + "\nwait 2\n");
        // Just one error: the valid waits before and after the refused line add none.
        ASSERT_EQ(Errors.size(), 1u);
        EXPECT_EQ(Errors[0].Text(), "bad.trainee:2: a NUL byte, which no script line holds");
    }
}

// A script of nothing but faults stops being checked after a bounded number of them.
TEST(TraineeScript, CheckingStopsAfterABoundedNumberOfFaults)
{
    std::string Text;
    for (int I = 0; I < 5000; ++I)
        Text += "jump\n";
    const std::vector<FScriptError> Errors = ParseErrors(Text);
    // The one entry above the limit is the closing notice itself. It carries the number of the
    // line where checking stopped, so the remaining thousands of lines add nothing to the list.
    ASSERT_EQ(Errors.size(), GMaxScriptErrors + 1);
    EXPECT_EQ(Errors.back().Text(), "bad.trainee:50: too many faults: the rest of the script is not checked");
}

namespace
{
// Bytes the allocator counts as in use at this moment; the test below takes the difference of two
// readings. Under the address sanitizer malloc is replaced, so the figure has to come from its own
// count.
size_t HeapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}
}

// The shortest lines cost the most per byte: a script of them takes a small multiple of
// its text, not hundreds of bytes a line.
TEST(TraineeScript, AScriptTakesASmallMultipleOfItsText)
{
    // Each line is 7 bytes, so the loop stops at 149796 lines, or 1048572 bytes, just under 1 MiB.
    std::string Text;
    while (Text.size() + 7 <= (size_t(1) << 20))
        Text += "wait 1\n";
    FTraineeScript Script;
    std::vector<FScriptError> Errors;
    // Read after Text is built, so the text itself is not counted, only what the parse leaves
    // allocated.
    const size_t Before = HeapInUse();
    ASSERT_TRUE(ParseTraineeScript(Text, "long.trainee", Script, Errors));
    // Script and Errors are still alive here, so what they hold is part of the difference.
    const size_t After = HeapInUse();
    ASSERT_EQ(Script.Commands.size(), Text.size() / 7);
    // Four times the text is 28 bytes for each 7-byte line. A list of full FScriptCommand objects,
    // with their strings and vectors, would go far beyond that, so adding stored data for each
    // command can break this check.
    EXPECT_LT(After - Before, 4 * Text.size());
    // The last command still knows its line, 149796, so the compact form has not lost the
    // numbering.
    EXPECT_EQ(Script.Commands[Script.Commands.size() - 1].Line, int(Text.size() / 7));
}
