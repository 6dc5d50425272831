#include "Core/EngineLoop.h"

#include <gtest/gtest.h>

// The engine starts once per test program, as it does once per process in the game.
namespace
{
class FEngineEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { ASSERT_TRUE(FEngineLoop::PreInit()); }
    void TearDown() override { FEngineLoop::Exit(); }
};

[[maybe_unused]] ::testing::Environment* const GEnvironment = ::testing::AddGlobalTestEnvironment(new FEngineEnvironment);
}
