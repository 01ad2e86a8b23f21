/*
 * Checks how single instances and screens come to life, survive a scene change and give way to
 * duplicates. The fixture registers one scene that brings its own copies of the persistent types,
 * so loading it again sets new copies against the surviving ones. Creation and destruction partly
 * take effect in the next step, which is why the tests step the world between acting and checking.
 */
#include <gmock/gmock.h>

#include "foundation/resources_helper.h"
#include "foundation/screens/game_screen.h"
#include "foundation/screens/game_screen_manager.h"
#include "foundation/sound_manager.h"
#include "support/bare_services.h"

namespace vorandel {
namespace {

// The three variants differ in lifetime and origin: this one comes from a template and ends with
// its scene, while the next two outlive scene changes.
struct Local : Singleton<Local> {};
struct Lasting : SingletonPersistance<Lasting> {};
struct SelfMade : SingletonPersistanceAuto<SelfMade> {};

struct Notice : GameScreen<Notice> {
    bool DestroyOnClose() const override { return true; }
};

// Neither bound to a scene nor a pop-up, so it stays open across a scene change and is left out of
// the count.
struct Bar : GameScreen<Bar> {
    bool IsPersistent() const override { return true; }
    bool IsPopUp() const override { return false; }
};

// Asks for the instances before their own creation hooks have run.
struct EarlyReader : Component {
    void OnCreate() override {
        Lasting::instance();
        SelfMade::instance();
    }
};

// Gives each screen type a plain function that the catalog can hold as its template.
template <class T>
void BuildScreen(Node& root) {
    root.Add<T>().BuildRoot(ScreenLayer::PopUp);
}

class SingleInstances : public testing::Test, protected BareServices {
protected:
    // The reader is added first so that its hook asks for the instances before they have
    // registered themselves. Two copies of SelfMade make the scene compete with itself as well as
    // with an earlier load.
    SingleInstances() {
        Catalog& catalog = AppState<Catalog>();
        catalog.AddScene("Scene", [](Node& scene) {
            scene.AddChild("reader").Add<EarlyReader>();
            scene.AddChild("lasting").Add<Lasting>();
            scene.AddChild("one").Add<SelfMade>();
            scene.AddChild("two").Add<SelfMade>();
        });
        catalog.AddTemplate(TemplatePath<Notice>(), BuildScreen<Notice>);
        catalog.AddTemplate(TemplatePath<Bar>(), BuildScreen<Bar>);
        ChangeScene();
    }

    // The step is needed for the requested load to take place.
    void ChangeScene() {
        world.LoadScene("Scene");
        world.Step();
    }

    World& world = World::Current();
};

TEST_F(SingleInstances, ATemplateIsCopiedOncePerScene) {
    EXPECT_EQ(Local::TryInstance(), nullptr);
    AppState<Catalog>().AddTemplate("Managers/Local", [](Node& root) { root.Add<Local>(); });
    bool loaded = false;
    ResourcesHelper::LoadManagerAsync<Local>([&] { loaded = true; });
    EXPECT_FALSE(loaded);
    world.Step();
    // Loading ahead makes the template ready but creates no instance.
    EXPECT_TRUE(loaded && !Local::HasInstance());

    const Handle<Local> first = Local::instance();
    EXPECT_EQ(&Local::instance(), first.get());
    ChangeScene();
    // HasInstance only looks, whereas instance() would create a new copy here.
    EXPECT_FALSE(first || Local::HasInstance());
}

TEST_F(SingleInstances, ExactlyOnePersistentCopySurvives) {
    ASSERT_TRUE(Lasting::HasInstance() && SelfMade::HasInstance());
    Lasting* lasting = Lasting::Existing();
    SelfMade* selfMade = SelfMade::Existing();
    // The second load brings fresh copies, and the ones from before must win: the pointers are
    // compared, not just the number.
    ChangeScene();
    EXPECT_THAT(world.FindAll<Lasting>(), testing::ElementsAre(lasting));
    EXPECT_THAT(world.FindAll<SelfMade>(), testing::ElementsAre(selfMade));
}

TEST_F(SingleInstances, OneThatMakesItselfWorksWhenADyingSceneIsTheFirstToAsk) {
    struct Farewell : Component {
        // The first request for the sound manager comes while the old scene is being torn down.
        // The new instance must not be attached to that scene, or it would go with it.
        void OnDestroy() override { SoundManager::PlayClick(); }
    };
    world.ActiveScene().AddChild("farewell").Add<Farewell>();
    ChangeScene();
    ASSERT_TRUE(SoundManager::HasInstance());
    EXPECT_TRUE(SoundManager::instance().click->IsPlaying());
}

TEST_F(SingleInstances, OnlyShowingPopUpsAreCounted) {
    std::vector<bool> lines;
    GameScreenManager::HandleGrimselLines().Connect([&](bool show) { lines.push_back(show); });
    EXPECT_FALSE(Notice::instance().IsShowing());
    Notice::instance().Show();
    Notice::instance().Show();
    Bar::instance().Show();
    // Showing the same pop-up twice counts once, and Bar does not count.
    EXPECT_EQ(GameScreenManager::GetScreensOpenedCount(), 1);

    ChangeScene();
    // The pop-up went with its scene without being hidden, and the count still has to come down.
    EXPECT_EQ(GameScreenManager::GetScreensOpenedCount(), 0);
    EXPECT_TRUE(Bar::IsOpen());
    EXPECT_THAT(lines, testing::ElementsAre(false, false, true));
}

TEST_F(SingleInstances, AScreenDestroyedByClosingCanBeReopenedInTheSameStep) {
    const Handle<Notice> first = Notice::instance();
    first->Show();
    first->Hide();
    // The closed screen may still exist at this point. The request has to give a new copy, since
    // showing the old one would lose the screen when the step destroys it.
    Notice::instance().Show();
    world.Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(Notice::IsOpen());
}

}  // namespace
}  // namespace vorandel
