/*
 * Pins down the order of an actor's life in a world: construction, BeginPlay, ticks, destruction
 * and teardown. Test actors leave their stages in the shared TestEvents list as "Name:Event", and
 * their OnBeginPlay and OnTick callbacks let a test change the world in the middle of a pass.
 * Clearing the list before a step leaves that step's events alone to compare, in order.
 */
#include "World/Tests/WorldTestTypes.h"

#include "World/GameplayStatics.h"

#include <algorithm>

namespace
{
    using FActorLifecycleTest = FWorldTest;
    using FEvents = std::vector<std::string>;

    // Matches by substring, so "Play" drops both BeginPlay and EndPlay; an actor whose name
    // contains the word would vanish as well.
    FEvents Without(const char* Event)
    {
        FEvents Out;
        std::copy_if(TestEvents().begin(), TestEvents().end(), std::back_inserter(Out),
                     [&](const std::string& E) { return E.find(Event) == std::string::npos; });
        return Out;
    }

    TEST_F(FActorLifecycleTest, BeginPlayRunsInSpawnOrderOnceThePlayStarts)
    {
        ATestActor* A = World->SpawnActor<ATestActor>(FActorSpawnParameters{FName("A")});
        ATestActor* B = World->SpawnActor<ATestActor>(FActorSpawnParameters{FName("B")});
        // Before play starts a spawn runs construction alone.
        EXPECT_EQ(TestEvents(), (FEvents{"A:OnConstruction", "B:OnConstruction"}));
        EXPECT_FALSE(A->HasActorBegunPlay());

        // A BeginPlay that spawns: the newcomer begins in turn, after the others.
        A->OnBeginPlay = [](ATestActor& Self) { Self.GetWorld()->SpawnActor<ATestActor>(FActorSpawnParameters{FName("Late")}); };
        TestEvents().clear();
        World->BeginPlay();
        // Late is constructed in the middle of A's BeginPlay yet begins after B, because it stands
        // behind B in the level.
        EXPECT_EQ(TestEvents(), (FEvents{"A:BeginPlay", "Late:OnConstruction", "B:BeginPlay", "Late:BeginPlay"}));
        EXPECT_TRUE(A->HasActorBegunPlay());
        EXPECT_TRUE(B->HasActorBegunPlay());

        // After play began a spawn runs its whole start at once.
        TestEvents().clear();
        World->SpawnActor<ATestActor>(FActorSpawnParameters{FName("C")});
        EXPECT_EQ(TestEvents(), (FEvents{"C:OnConstruction", "C:BeginPlay"}));
    }

    TEST_F(FActorLifecycleTest, DeferredSpawnShowsValuesSetBeforeFinishing)
    {
        World->BeginPlay();
        const FTransform Place(FRotator(0, 45, 0), FVector(10, 0, 0));
        ATestActor* Hand = World->SpawnActorDeferred<ATestActor>(ATestActor::StaticClass(), Place, nullptr, nullptr, ESpawnActorCollisionHandlingMethod::AlwaysSpawn);
        ASSERT_NE(Hand, nullptr);
        // Even with play running, a deferred actor has recorded no stage yet, which leaves room to
        // set Side.
        EXPECT_TRUE(TestEvents().empty());
        EXPECT_FALSE(Hand->IsActorInitialized());
        Hand->Side = 1;
        // The transform given here replaces the one from the deferred spawn: the actor ends at (0,
        // 0, 5), not (10, 0, 0).
        UGameplayStatics::FinishSpawningActor(Hand, FTransform(FVector(0, 0, 5)));
        const std::string Name = *Hand->GetName();
        EXPECT_EQ(TestEvents(), (FEvents{Name + ":OnConstruction", Name + ":BeginPlay"}));
        EXPECT_EQ(Hand->SideAtConstruction, 1);
        EXPECT_EQ(Hand->SideAtBeginPlay, 1);
        EXPECT_VEC(Hand->GetActorLocation(), FVector(0, 0, 5));
        // Finishing twice does nothing.
        Hand->FinishSpawning(FTransform::Identity);
        EXPECT_EQ(TestEvents().size(), 2u);
    }

    TEST_F(FActorLifecycleTest, SpawnRefusesWhatCannotBeSpawned)
    {
        // Occupies the name that the last attempt below asks for again.
        World->SpawnActor<ATestActor>(FActorSpawnParameters{FName("Taken")});
        const int32 Before = World->GetActors().Num();
        // Three refusals follow: no class, a class that is no actor, and a name already in use.
        EXPECT_EQ(World->SpawnActor(nullptr), nullptr);
        EXPECT_EQ(World->SpawnActor(USceneComponent::StaticClass()), nullptr);
        EXPECT_EQ(World->SpawnActor<ATestActor>(FActorSpawnParameters{FName("Taken")}), nullptr);
        EXPECT_EQ(World->GetActors().Num(), Before);
    }

    TEST_F(FActorLifecycleTest, TickOrderFollowsTheLevel)
    {
        ATestActor* A = World->SpawnActor<ATestActor>(FActorSpawnParameters{FName("A")});
        ATestActor* B = World->SpawnActor<ATestActor>(FActorSpawnParameters{FName("B")});
        ATestActor* C = World->SpawnActor<ATestActor>(FActorSpawnParameters{FName("C")});
        World->BeginPlay();
        // Nothing ticks before play; a spawn during the ticks waits a frame; a destroyed
        // actor is skipped at once.
        A->OnTick = [](ATestActor& Self) { Self.GetWorld()->SpawnActor<ATestActor>(FActorSpawnParameters{FName("D")}); };
        // C stands behind B in the level, so it is destroyed before its turn in the same frame.
        B->OnTick = [C](ATestActor&) { C->Destroy(); };
        TestEvents().clear();
        Frames(1);
        // Filtered because D's BeginPlay and C's EndPlay also fall in this frame, and only ticks
        // and their side effects matter here.
        EXPECT_EQ(Without("Play"), (FEvents{"A:Tick", "D:OnConstruction", "B:Tick", "C:Destroyed"}));
        TestEvents().clear();
        Frames(1);
        EXPECT_EQ(TestEvents(), (FEvents{"A:Tick", "B:Tick", "D:Tick"}));
        EXPECT_EQ(World->GetFrameNumber(), 2);
        // Two frames of 1/90 second each, about 0.0222 seconds.
        EXPECT_FLOAT_EQ(World->GetTimeSeconds(), 2.0f / 90.0f);
    }

    TEST_F(FActorLifecycleTest, DestroyedActorIsCollectedAndPointersToItRead_null)
    {
        ATestActor* Holder = Spawn();
        ATestActor* Doomed = World->SpawnActor<ATestActor>(FActorSpawnParameters{FName("Doomed")});
        Holder->Target = Doomed;
        World->BeginPlay();
        TestEvents().clear();

        EXPECT_TRUE(Doomed->Destroy());
        // The Destroyed event comes before EndPlay, so EndPlay is the actor's last word.
        EXPECT_EQ(TestEvents(), (FEvents{"Doomed:Destroyed", "Doomed:EndPlay(Destroyed)"}));
        // Marked now, freed at the end of the frame.
        EXPECT_FALSE(IsValid(Holder->Target));
        // The address is still unchanged at this point, so comparing with null would not reveal
        // the destruction; IsValid does.
        EXPECT_EQ(Holder->Target, Doomed);
        EXPECT_FALSE(World->GetActors().Contains(Doomed));
        // A second Destroy adds no events: the count stays at two.
        Doomed->Destroy();
        EXPECT_EQ(TestEvents().size(), 2u);
        Frames(1);
        // Collection at the end of the frame has cleared the holder's pointer, so it does not
        // dangle.
        EXPECT_EQ(Holder->Target, nullptr);
    }

    TEST_F(FActorLifecycleTest, TearDownEndsPlayOfEveryActor)
    {
        World->SpawnActor<ATestActor>(FActorSpawnParameters{FName("A")});
        World->SpawnActor<ATestActor>(FActorSpawnParameters{FName("B")});
        World->BeginPlay();
        TestEvents().clear();
        World->DestroyWorld();
        // Teardown ends play in level order, without a Destroyed event and without the Destroyed
        // reason.
        EXPECT_EQ(TestEvents(), (FEvents{"A:EndPlay", "B:EndPlay"}));
        // Replaces the destroyed world, so that the fixture's pointer does not go on naming it.
        World = UWorld::CreateWorld();
    }
}
