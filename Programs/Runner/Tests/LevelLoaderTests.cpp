/*
 * Takes levels from JSON text to live actors and checks both ends of that path. Two actor classes
 * made for these tests supply properties of many types, some scene components and a falling body.
 * Loading runs in three steps that share one error list: the text is read, then checked against
 * the reflected classes, then spawned into a world. The tests with good levels go through all
 * three and look at the actors, while those with faulty ones stop after the check and compare
 * messages. BeginPlay and ticks are left to the test, since loading starts neither.
 */
#include "Runner/LevelLoader.h"

#include "Assets/StaticMesh.h"
#include "Navigation/NavigationSystem.h"
#include "Physics/BoxComponent.h"
#include "Physics/CollisionProfile.h"
#include "Physics/StaticMeshComponent.h"
#include "Scene/SceneComponent.h"
#include "World/LevelScriptActor.h"
#include "World/StaticMeshActor.h"
#include "World/World.h"

#include <gtest/gtest.h>

using namespace Runner;

// Has one property for each kind of value the loader converts: number, integer, flag, text,
// vector, actor reference, typed actor reference and lists. Levels name it "RunnerTestProp",
// without the A. The names and types here appear in the expected messages below, so renaming one
// breaks those cases.
class ARunnerTestProp : public AActor
{
    GENERATED_BODY(ARunnerTestProp, AActor)
public:
    ARunnerTestProp()
    {
        Body = CreateDefaultSubobject<USceneComponent>(TEXT("Body"));
        SetRootComponent(Body);
        Handle = CreateDefaultSubobject<USceneComponent>(TEXT("Handle"));
        Handle->SetupAttachment(Body);
        // A default subobject that is no scene component: it is listed among the actor's
        // components, yet has no transform or visibility for a level to override.
        Settings = CreateDefaultSubobject<UObject>(TEXT("Settings"));
    }
    void OnConstruction(const FTransform& Transform) override
    {
        Super::OnConstruction(Transform);
        // Keeps the value Delay had at construction, so a test can tell a value set before
        // OnConstruction from one set after it. With the level's 0.5 written too late, this would
        // hold the default 3.
        DelayAtConstruction = Delay;
    }
    UPROPERTY() float Delay = 3.0f;
    UPROPERTY() int32 Count = 1;
    UPROPERTY() bool bPickable = true;
    UPROPERTY() FString Label;
    UPROPERTY() FVector Offset;
    UPROPERTY() AActor* Partner = nullptr;
    UPROPERTY() ARunnerTestProp* OtherProp = nullptr;
    UPROPERTY() int32 Hidden = 0;
    UPROPERTY() TArray<FName> Tags;
    UPROPERTY() TArray<float> Weights;
    UPROPERTY() USceneComponent* Body = nullptr;
    UPROPERTY() USceneComponent* Handle = nullptr;
    UPROPERTY() UObject* Settings = nullptr;
    // Not reflected, so a level cannot name it and only OnConstruction writes it.
    float DelayAtConstruction = 0.0f;
};

IMPLEMENT_CLASS(ARunnerTestProp, "/Script/PelmoraRunnerTests")
void ARunnerTestProp::RegisterReflection(TClassBuilder<ARunnerTestProp>& C)
{
    REFLECT_PROPERTY(C, Delay, CPF_EditAnywhere);
    REFLECT_PROPERTY(C, Count, CPF_EditAnywhere);
    // Protected access does not keep a level from setting it: the edit flag decides, and the first
    // test turns it off.
    REFLECT_PROPERTY(C, bPickable, CPF_EditInstanceOnly, EAccess::Protected);
    REFLECT_PROPERTY(C, Label, CPF_EditAnywhere);
    REFLECT_PROPERTY(C, Offset, CPF_EditAnywhere);
    REFLECT_PROPERTY(C, Partner, CPF_EditAnywhere);
    REFLECT_PROPERTY(C, OtherProp, CPF_EditAnywhere);
    // Without an edit flag the loader refuses it on a placed instance, and these two flags are
    // what its message quotes as "VisibleAnywhere|BlueprintReadOnly".
    REFLECT_PROPERTY(C, Hidden, CPF_VisibleAnywhere | CPF_BlueprintReadOnly);
    REFLECT_PROPERTY(C, Tags, CPF_EditAnywhere);
    REFLECT_PROPERTY(C, Weights, CPF_EditAnywhere);
    REFLECT_PROPERTY(C, Body, CPF_VisibleAnywhere);
    REFLECT_PROPERTY(C, Handle, CPF_VisibleAnywhere);
    REFLECT_PROPERTY(C, Settings, CPF_VisibleAnywhere);
}

// A crate that starts falling when play begins.
class ARunnerTestCrate : public AActor
{
    GENERATED_BODY(ARunnerTestCrate, AActor)
public:
    ARunnerTestCrate()
    {
        Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
        SetRootComponent(Box);
        // The extent is half the size: the crate is 20 units high and its centre rests 10 above
        // whatever it stands on.
        Box->SetBoxExtent(FVector(10.0f));
        Box->SetCollisionProfileName(UCollisionProfile::PhysicsActor_ProfileName);
    }
    void BeginPlay() override
    {
        Super::BeginPlay();
        // Simulation is turned on here and not in the constructor, so the crate keeps its placed
        // position until the world begins play.
        Box->SetSimulatePhysics(true);
    }
    UPROPERTY() UBoxComponent* Box = nullptr;
};

IMPLEMENT_CLASS(ARunnerTestCrate, "/Script/PelmoraRunnerTests")
void ARunnerTestCrate::RegisterReflection(TClassBuilder<ARunnerTestCrate>& C)
{
    REFLECT_PROPERTY(C, Box, CPF_VisibleAnywhere);
}

namespace
{
struct FLevelLoaderTest : ::testing::Test
{
    // The test framework builds a new fixture for each test, so each one starts with an empty
    // world of its own, which TearDown destroys.
    UWorld* World = UWorld::CreateWorld(FName("LevelLoaderTest"));
    void TearDown() override { World->DestroyWorld(); }

    // Reads, checks and spawns a level that must load; its actors in level order.
    std::vector<AActor*> Load(const char* Text)
    {
        // Must outlive the spawning: the resolved actors point back into this description for
        // their names and values.
        FLevelDesc Desc;
        FResolvedLevel Resolved;
        std::vector<FLevelError> Errors;
        std::vector<AActor*> Spawned;
        // Each step needs the result of the one before it, so the chain stops at the first that
        // fails and leaves its faults in Errors.
        const bool bLoaded = FLevelFileReader::Read(Text, "t.level.json", Desc, Errors) && FLevelLoader::Check(Desc, Resolved, Errors) &&
                             FLevelLoader::Spawn(World, Resolved, Spawned, Errors);
        // An ASSERT cannot be used in a function that returns a value, so a failed load still
        // returns. Callers therefore assert the number of actors before they index the list.
        EXPECT_TRUE(bLoaded) << (Errors.empty() ? std::string() : Errors[0].Text());
        return Spawned;
    }

    // For levels that are well formed but wrong in content: the read has to succeed and the check
    // has to fail, so a slip in a case's JSON is not taken for the fault under test. It is static
    // because neither step needs the world.
    static std::vector<FLevelError> CheckErrors(const std::string& Text)
    {
        FLevelDesc Desc;
        FResolvedLevel Resolved;
        std::vector<FLevelError> Errors;
        EXPECT_TRUE(FLevelFileReader::Read(Text, "t.level.json", Desc, Errors)) << Errors[0].Text();
        EXPECT_FALSE(FLevelLoader::Check(Desc, Resolved, Errors));
        return Errors;
    }
};
}

TEST_F(FLevelLoaderTest, SpawnsActorsWithTheirValuesBeforeConstructionAndPlay)
{
    // Dish refers to Cover, which stands after it, so references can only be filled in once both
    // actors exist. The Handle shows how transforms combine: 5 units up, doubled by the actor's
    // scale and added to its height of 30, gives 40, and a yaw leaves the vertical offset alone.
    const char* Text = R"({
      "levelScript": "GX_LevelScriptActor",
      "actors": [
        { "name": "Dish", "class": "RunnerTestProp", "location": [10, 20, 30], "rotation": [0, 90, 0], "scale": [2, 2, 2],
          "properties": { "Delay": 0.5, "Count": 4, "bPickable": false, "Label": "petri dish", "Offset": [1, 2, 3],
                          "Partner": "Cover", "OtherProp": "Cover", "Tags": ["lab", "glass"], "Weights": [0.5, 2] },
          "components": { "Handle": { "location": [0, 0, 5], "visible": false } } },
        { "name": "Cover", "class": "RunnerTestProp", "properties": { "Partner": null } }
      ]
    })";
    const std::vector<AActor*> Spawned = Load(Text);
    ASSERT_EQ(Spawned.size(), 2u);

    ASSERT_NE(World->GetLevelScriptActor(), nullptr);
    EXPECT_EQ(World->GetLevelScriptActor()->GetClass()->GetName(), "GX_LevelScriptActor");

    auto* Dish = Cast<ARunnerTestProp>(Spawned[0]);
    auto* Cover = Cast<ARunnerTestProp>(Spawned[1]);
    ASSERT_TRUE(Dish && Cover);
    EXPECT_EQ(Dish->GetName(), "Dish");
    EXPECT_FLOAT_EQ(Dish->Delay, 0.5f);
    EXPECT_FLOAT_EQ(Dish->DelayAtConstruction, 0.5f); // values are in before OnConstruction
    EXPECT_EQ(Dish->Count, 4);
    EXPECT_FALSE(Dish->bPickable);
    EXPECT_EQ(Dish->Label, "petri dish");
    EXPECT_TRUE(Dish->Offset.Equals(FVector(1, 2, 3)));
    ASSERT_EQ(Dish->Tags.Num(), 2);
    // List items arrive one by one and in file order, with "glass" second.
    EXPECT_EQ(Dish->Tags[1], FName("glass"));
    ASSERT_EQ(Dish->Weights.Num(), 2);
    EXPECT_FLOAT_EQ(Dish->Weights[1], 2.0f);
    EXPECT_EQ(Dish->Partner, Cover); // a reference to an actor placed later in the file
    EXPECT_EQ(Dish->OtherProp, Cover);
    EXPECT_EQ(Cover->Partner, nullptr);
    EXPECT_TRUE(Dish->GetActorLocation().Equals(FVector(10, 20, 30)));
    // The second number of a level's rotation is the yaw.
    EXPECT_NEAR(Dish->GetActorRotation().Yaw, 90.0f, 1e-3);
    // The handle's relative place is scaled and turned with its actor.
    EXPECT_TRUE(Dish->Handle->GetComponentLocation().Equals(FVector(10, 20, 40), 1e-3f));
    EXPECT_FALSE(Dish->Handle->IsVisible());
    // Hiding the Handle must not reach the component it is attached to.
    EXPECT_TRUE(Dish->Body->IsVisible());
    // Spawning leaves play unstarted, so all values and references are in place before any
    // BeginPlay runs.
    EXPECT_FALSE(Dish->HasActorBegunPlay());
}

TEST_F(FLevelLoaderTest, EveryFaultIsFoundBeforeAnythingSpawns)
{
    // Actor is the JSON of one placed actor, written on a single line, and Message is a part of
    // the error it must give.
    struct FCase { const char* Actor; const char* Message; };
    // The range cases are valid JSON numbers that the property cannot hold: 99999999999 is above
    // the int32 limit of 2147483647, and 1e40 is above a float's largest value of about 3.4e38
    // though a double holds it. The case with "(x)" needs the J delimiter, because the parenthesis
    // and quote that end that text would close a plain raw string.
    const FCase Cases[] = {
        {R"({"name": "A", "class": "NoSuchThing"})", "/actors/0/class: unknown class 'NoSuchThing'"},
        {R"({"name": "A", "class": "SceneComponent"})", "class 'SceneComponent' is not an actor class"},
        {R"({"name": "A", "class": "GX_LevelScriptActor"})", "cannot be placed in a level"},
        {R"({"name": "A", "class": "RunnerTestProp", "properties": {"Dealy": 1}})", "/actors/0/properties/Dealy: unknown property 'Dealy' of RunnerTestProp"},
        {R"({"name": "A", "class": "RunnerTestProp", "properties": {"Hidden": 1}})", "cannot be set on a placed instance (it is VisibleAnywhere|BlueprintReadOnly)"},
        {R"({"name": "A", "class": "RunnerTestProp", "properties": {"Delay": "fast"}})", "wrong value type for 'Delay' (float): expected a number, got a string"},
        {R"({"name": "A", "class": "RunnerTestProp", "properties": {"Count": 1.5}})", "wrong value type for 'Count' (int32): expected an integer, got a number"},
        {R"({"name": "A", "class": "RunnerTestProp", "properties": {"bPickable": 0}})", "expected true or false, got an integer"},
        {R"({"name": "A", "class": "RunnerTestProp", "properties": {"Label": 3}})", "expected a string, got an integer"},
        {R"({"name": "A", "class": "RunnerTestProp", "properties": {"Offset": [1, 2]}})", "value [1,2] is not a valid FVector for 'Offset'"},
        {R"({"name": "A", "class": "RunnerTestProp", "properties": {"Count": 99999999999}})", "is not a valid int32"},
        {R"({"name": "A", "class": "RunnerTestProp", "properties": {"Delay": 1e40}})", "is not a valid float for 'Delay'"},
        {R"({"name": "A", "class": "RunnerTestProp", "properties": {"Offset": [0, -1e39, 0]}})", "is not a valid FVector for 'Offset'"},
        // Each item of a list is a value of its own: text is never spliced into the list.
        {R"({"name": "A", "class": "RunnerTestProp", "properties": {"Offset": ["600,1000,400"]}})",
         "expected an array of numbers (item 0 is a string), got an array"},
        {R"({"name": "A", "class": "RunnerTestProp", "properties": {"Offset": [1, "2", 3]}})", "(item 1 is a string)"},
        {R"({"name": "A", "class": "RunnerTestProp", "properties": {"Offset": [1, true, 3]}})", "(item 1 is a boolean)"},
        {R"({"name": "A", "class": "RunnerTestProp", "properties": {"Weights": ["1,2"]}})",
         "expected an array whose items are each a number (item 0 is a string)"},
        {R"({"name": "A", "class": "RunnerTestProp", "properties": {"Tags": ["a,b"]}})", "without ',', '(' or ')' (item 0 is \"a,b\")"},
        {R"J({"name": "A", "class": "RunnerTestProp", "properties": {"Tags": ["ok", "(x)"]}})J", "(item 1 is \"(x)\")"},
        {R"({"name": "A", "class": "RunnerTestProp", "properties": {"Tags": [["a"]]}})", "each a string (item 0 is an array)"},
        {R"({"name": "A", "class": "RunnerTestProp", "properties": {"Partner": "Nobody"}})", "no placed actor named 'Nobody' for 'Partner'"},
        {R"({"name": "A", "class": "RunnerTestProp", "properties": {"Partner": 7}})", "expected the name of a placed actor or null"},
        {R"({"name": "A", "class": "RunnerTestProp", "properties": {"OtherProp": "S"}})", "actor 'S' is a PlayerStart, not a RunnerTestProp"},
        {R"({"name": "A", "class": "RunnerTestProp", "components": {"Lid": {}}})", "/actors/0/components/Lid: unknown component 'Lid' of RunnerTestProp (its components: Body, Handle, Settings)"},
        {R"({"name": "A", "class": "RunnerTestProp", "components": {"Settings": {"visible": true}}})", "component 'Settings' is a Object, which has no transform or visibility"},
        {R"({"name": "A", "class": "RunnerTestProp", "components": {"Body": {"properties": {"Nope": 1}}}})", "unknown property 'Nope' of SceneComponent"},
        {R"({"name": "A", "class": "StaticMeshActor", "components": {"StaticMeshComponent0": {"properties": {"StaticMesh": "/Engine/BasicShapes/Nope.Nope"}}}})",
         "/actors/0/components/StaticMeshComponent0/properties/StaticMesh: no StaticMesh at '/Engine/BasicShapes/Nope.Nope' for 'StaticMesh'"},
        {R"({"name": "A", "class": "StaticMeshActor", "components": {"StaticMeshComponent0": {"properties": {"StaticMesh": "/Game/Test_Geometry/Test_Textures/Sounds/v0.v0"}}}})",
         "no StaticMesh at '/Game/Test_Geometry/Test_Textures/Sounds/v0.v0'"},
        {R"({"name": "A", "class": "StaticMeshActor", "components": {"StaticMeshComponent0": {"properties": {"StaticMesh": 3}}}})",
         "expected a content path or null, got an integer"},
    };
    for (const FCase& C : Cases)
    {
        const std::string Text = std::string("{\"actors\": [\n") + C.Actor + ",\n{\"name\": \"S\", \"class\": \"PlayerStart\"}\n]}";
        const std::vector<FLevelError> Errors = CheckErrors(Text);
        // One fault gives one error, so the correct "S" beside it must add none.
        ASSERT_EQ(Errors.size(), 1u) << C.Actor;
        EXPECT_EQ(Errors[0].Line, 2) << C.Actor;
        EXPECT_NE(Errors[0].Text().find(C.Message), std::string::npos) << Errors[0].Text();
    }

    const std::vector<FLevelError> Script = CheckErrors("{\n\"levelScript\": \"PlayerStart\", \"actors\": []}");
    ASSERT_EQ(Script.size(), 1u);
    // Here the whole text is compared, which pins the format: file, line, path, then message.
    EXPECT_EQ(Script[0].Text(), "t.level.json:2: /levelScript: class 'PlayerStart' is not a level script actor class");
    const std::vector<FLevelError> Mode = CheckErrors("{\"actors\": [],\n\"gameMode\": \"PlayerController\"}");
    ASSERT_EQ(Mode.size(), 1u);
    EXPECT_EQ(Mode[0].Text(), "t.level.json:2: /gameMode: class 'PlayerController' is not a game mode class");

    // Several faults in one file are all reported, each where it is.
    const std::vector<FLevelError> Many = CheckErrors(
        "{\"actors\": [\n{\"name\": \"A\", \"class\": \"Nope\"},\n{\"name\": \"B\", \"class\": \"RunnerTestProp\",\n"
        "  \"properties\": {\"Count\": true}}\n]}");
    ASSERT_EQ(Many.size(), 2u);
    EXPECT_EQ(Many[0].Line, 2);
    EXPECT_EQ(Many[1].Line, 4);
    EXPECT_TRUE(World->GetActors().Num() == 0);
}

// Every board counts each step change on the one pawn: a second one would count it twice,
// so a level holds one.
TEST_F(FLevelLoaderTest, ALevelHoldsOneInstructionBoard)
{
    const std::vector<FLevelError> Errors = CheckErrors("{\"actors\": [\n"
                                                        "{\"name\": \"Board\", \"class\": \"GX_TextActor\"},\n"
                                                        "{\"name\": \"S\", \"class\": \"PlayerStart\"},\n"
                                                        "{\"name\": \"Board2\",\n \"class\": \"GX_TextActor\"}\n]}");
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_EQ(Errors[0].Text(), "t.level.json:5: /actors/2/class: a second instruction board ('Board2'): a level holds one, and "
                                "'Board' (line 2) is it");
    EXPECT_EQ(World->GetActors().Num(), 0);
}

TEST_F(FLevelLoaderTest, MeshesNamedByTheLevelAreTheGeometryPlayIsBuiltOn)
{
    // An 8 m floor of the basic cube with the navigation bounds around its middle.
    const char* Text = R"({
      "actors": [
        { "name": "Floor", "class": "StaticMeshActor", "location": [0, 0, -5], "scale": [8, 8, 0.1],
          "components": { "StaticMeshComponent0": { "properties": { "StaticMesh": "/Engine/BasicShapes/Cube.Cube" } } } },
        { "name": "Bounds", "class": "NavMeshBoundsVolume", "location": [0, 0, 50], "scale": [3, 3, 2] },
        { "name": "Crate", "class": "RunnerTestCrate", "location": [0, 0, 100] }
      ]
    })";
    const std::vector<AActor*> Spawned = Load(Text);
    ASSERT_EQ(Spawned.size(), 3u);
    auto* Floor = Cast<AStaticMeshActor>(Spawned[0]);
    ASSERT_NE(Floor, nullptr);
    ASSERT_NE(Floor->GetStaticMeshComponent()->GetStaticMesh(), nullptr);
    // The mesh is given by its content path, "/Engine/BasicShapes/Cube.Cube", and the loaded asset
    // carries the last part as its name.
    EXPECT_EQ(Floor->GetStaticMeshComponent()->GetStaticMesh()->GetName(), "Cube");

    // The crate starts to simulate only now, and the ticks below are what move it.
    World->BeginPlay();
    World->Tick(World->FixedDeltaSeconds);
    UNavigationSystemV1* Nav = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(World);
    ASSERT_NE(Nav, nullptr);
    FNavLocation Out;
    // The point lies 20 above the floor's top, and the search box of 50 each way reaches down to
    // it.
    ASSERT_TRUE(Nav->ProjectPointToNavigation(FVector(100, -100, 20), Out, FVector(50, 50, 50)));
    EXPECT_NEAR(Out.Location.Z, 0.0f, 10.0f);
    // The floor's body is the mesh's: the crate comes to rest on it.
    for (int I = 0; I < 180; ++I)
        World->Tick(World->FixedDeltaSeconds);
    // The floor is centred at -5 and is 0.1 of a 100-unit cube thick, so its top is at 0 and the
    // crate's centre comes to rest at its half height of 10. Without a body from the mesh it would
    // have fallen past that.
    EXPECT_NEAR(Spawned[2]->GetActorLocation().Z, 10.0f, 1.0f);
}
