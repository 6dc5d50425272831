#include "Runner/ScriptCommands.h"

#include <gtest/gtest.h>

#include <set>

using namespace Runner;

// The parser, the binding and the session find a command only through the table: a kind
// listed twice, or without its session side, would be lost or abort at its first run.
TEST(ScriptCommands, EveryKindOnceWithItsRunAndEveryWordWithOneParser)
{
    std::set<EScriptOp> Ops;
    std::set<std::string> Parsed;
    for (const FScriptCommandKind& Kind : AllScriptCommands())
    {
        EXPECT_TRUE(Ops.insert(Kind.Op).second) << Kind.Verb << " is listed twice";
        EXPECT_NE(Kind.Run, nullptr) << Kind.Verb;
        EXPECT_EQ(&GetScriptCommandKind(Kind.Op), &Kind);
        if (Kind.Parse)
            EXPECT_TRUE(Parsed.insert(Kind.Verb).second) << Kind.Verb << " has two parsers";
        else
            EXPECT_TRUE(FindScriptCommandByVerb(Kind.Verb)) << Kind.Verb << " is parsed by no kind";
    }
}

// The words in the errors come from the table, in its order.
TEST(ScriptCommands, ErrorsListTheCommandWordsInTableOrder)
{
    FTraineeScript Script;
    std::vector<FScriptError> Errors;
    EXPECT_FALSE(ParseTraineeScript("jump 3\nwait 1\nhmd none", "t.trainee", Script, Errors));
    ASSERT_EQ(Errors.size(), 2u);
    EXPECT_EQ(Errors[0].Text(), "t.trainee:1: expected a command (hmd, playarea, wait, head, hand, reach, bring, turn, press, "
                                "release, axis, teleport, until, expect, set, call), got 'jump'");
    EXPECT_EQ(Errors[1].Text(), "t.trainee:3: expected 'hmd' before the first command that runs the session (only hmd and "
                                "playarea may come before it)");
}
