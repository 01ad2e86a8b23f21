/*
 * Checks the life of nodes and scenes: the order of component hooks, when destruction takes
 * effect, how loads replace, add to or cancel one another, and what a change of parent keeps. The
 * fixture registers three small scenes and notes loads with a plus and unloads with a minus.
 * Requests made between steps are carried out by the next Step, so the tests step before they look
 * at the result.
 */
#include "engine/engine_test.h"
#include "engine/scene/catalog.h"

namespace vorandel {
namespace {

using testing::ElementsAre;

class Scenes : public EngineTest {
protected:
    // Notes each hook as it runs. A hook called before note is set would throw
    // std::bad_function_call, so Add itself must not run OnCreate.
    struct Witness : Component {
        void OnCreate() override { note("created"); }
        void OnEnable() override { note("enabled"); }
        void OnStart() override { note("started"); }
        void OnUpdate() override { note("frame"); }
        void OnDisable() override { note("disabled"); }
        void OnDestroy() override { note("destroyed"); }

        std::function<void(const std::string&)> note;  // wired after `Add`, as a builder does
    };

    Scenes() {
        // Registration order gives the indices used below: First is 0, Second 1, Overlay 2.
        for (const char* name : {"First", "Second", "Overlay"}) {
            AppState<Catalog>().AddScene(name, [](Node& scene) { scene.AddChild("thing"); });
        }
        world.onSceneLoaded.Connect([this](const std::string& name, LoadMode) { Note("+" + name); });
        world.onSceneUnloaded.Connect([this](const std::string& name) { Note("-" + name); });
    }

    Node& AddWitness(bool active) {
        return world.ActiveScene().Instantiate("witness", [&](Node& node) {
            node.Add<Witness>().note = [this](const std::string& hook) { Note(hook); };
            node.SetActive(active);
        });
    }
};

TEST_F(Scenes, HooksRunInOrderAndDestructionWaitsForTheEndOfTheStep) {
    const Handle<Node> node = AddWitness(false);
    Step();
    node->SetActive(true);
    Step();
    node->SetActive(false);
    Step();
    // Enabling again does not repeat "started", which comes once, on the step after the first
    // activation.
    node->SetActive(true);
    node->Destroy();
    // Destroy only marks the node: its handle stays valid and it gets one more frame before it is
    // disabled and destroyed at the end of step 4.
    EXPECT_TRUE(node);
    Step();
    EXPECT_FALSE(node);
    EXPECT_THAT(events, ElementsAre("created@1", "enabled@1", "started@2", "frame@2", "disabled@2", "enabled@3",
                                    "frame@4", "disabled@4", "destroyed@4"));
}

TEST_F(Scenes, CallbacksAndListenersOfADestroyedOwnerAreDropped) {
    Node& node = AddNode();
    Signal<> signal;
    signal.Connect(node, Noting("signal"));
    const Action late = node.Guard(Noting("callback"));
    // 0.05 s is 3 steps, so the first Emit still finds the owner, and the second Emit and the
    // guarded call do not.
    node.Destroy(0.05);
    Step(2);
    signal.Emit();
    Step();
    signal.Emit();
    late();
    EXPECT_THAT(events, ElementsAre("signal@2"));
}

TEST_F(Scenes, ASingleLoadReplacesEverythingButThePersistent) {
    world.LoadScene(0);
    // Names are matched without regard to case, while the signals report the registered spelling.
    world.LoadScene("overlay", LoadMode::Additive);
    Step();
    const Handle<Node> local = AddNode(), kept = AddNode();
    kept->MakePersistent();

    const auto loading = world.LoadSceneAsync("Second");
    loading->onCompleted.Connect(Noting("completed"));
    Step();
    EXPECT_FALSE(local);
    EXPECT_TRUE(kept);
    EXPECT_EQ(world.ActiveSceneIndex(), 1);
    // Scenes leave in the reverse of the order in which they came, before the new one arrives; the
    // operation completes last.
    EXPECT_THAT(events, ElementsAre("+First@1", "+Overlay@1", "-Overlay@2", "-First@2", "+Second@2", "completed@2"));
    // An unknown name is refused by the call itself, not by a later step.
    EXPECT_THROW(world.LoadScene("Nowhere"), std::invalid_argument);
}

TEST_F(Scenes, ABackgroundLoadTakesAStepAndCanBeHeldBack) {
    std::shared_ptr<SceneOperation> held;
    // Asked for during step 1, Overlay arrives at step 2. Second stays held until the flag is set
    // after step 5, and the unload requested after that follows it in step 6.
    AddNode().Add<Component>().Invoke("load", 0, [&] {
        world.LoadSceneAsync("Overlay", LoadMode::Additive);
        held = world.LoadSceneAsync("Second", LoadMode::Additive);
        held->allowActivation = false;
    });
    Step(5);
    held->allowActivation = true;
    world.UnloadScene("OVERLAY");
    Step();
    EXPECT_THAT(events, ElementsAre("+Overlay@2", "+Second@6", "-Overlay@6"));
}

// Such as a machine held back because its player was logged out, while the game goes to the title.
TEST_F(Scenes, ASingleLoadSettlesTheLoadsThatWereStillToCome) {
    world.LoadScene(0);
    Step();
    const auto machine = world.LoadSceneAsync("Second");
    machine->allowActivation = false;
    machine->onCompleted.Connect(Noting("settled"));
    Step(2);
    // The single load completes the held operation without loading its scene, so no "+Second"
    // appears. Overlay, requested afterwards, is kept.
    world.LoadScene("First");
    world.LoadSceneAsync("Overlay", LoadMode::Additive);
    Step(3);
    EXPECT_TRUE(machine->isDone);
    EXPECT_EQ(world.ActiveSceneIndex(), 0);
    EXPECT_THAT(events, ElementsAre("+First@1", "settled@4", "-First@4", "+First@4", "+Overlay@4"));
}

TEST_F(Scenes, ANodeKeepsItsPlaceInThePictureWhenItChangesParent) {
    Node& turned = AddNode({100, 0});
    turned.rotation = 90;
    turned.scale = Uniform(2);
    Node& child = AddNode({100, 50});
    child.SetParent(turned);
    // The world offset from the parent is (0, 50). Turned back by 90 degrees it is (50, 0), and
    // halved by the scale (25, 0).
    EXPECT_LT(Distance(child.position, {25, 0}), 1e-3f);
    EXPECT_LT(Distance(child.WorldPosition(), {100, 50}), 1e-3f);
    // The child's own parent may not become its child, as that would close a loop.
    EXPECT_THROW(turned.SetParent(child), std::logic_error);
}

TEST(Applications, ShareNothingAndLeaveNothingBehind) {
    // Outlives the first set of services on purpose: the handle must read as empty once their
    // world is gone, and the second set counts steps from 0.
    Handle<Node> node;
    {
        Services first;
        node = World::Current().ActiveScene().AddChild("node");
        World::Current().Step();
    }
    Services second;
    EXPECT_FALSE(node);
    EXPECT_EQ(Time::StepCount(), 0);
}

}  // namespace
}  // namespace vorandel
