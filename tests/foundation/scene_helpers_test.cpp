/*
 * Runs delayed actions, waits, fades, pulses, sound settings and labels on nodes of a bare scene.
 * Most tests start something, disturb it by hiding its node, reloading the scene or stopping the
 * scaled clock, and then check whether it goes on, ends or is dropped. Timed callbacks write into
 * one shared list, whose order is part of what is checked.
 */
#include <gmock/gmock.h>

#include "foundation/anim_utils.h"
#include "foundation/behaviour_extensions.h"
#include "foundation/fade_extensions.h"
#include "foundation/localization_manager.h"
#include "foundation/localized_text.h"
#include "foundation/prefs.h"
#include "foundation/sound_manager.h"
#include "support/bare_scene.h"

namespace vorandel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SceneHelpersTest : public testing::Test, protected BareScene {
protected:
    // Returns an action that adds the text to notes when it runs, so a test sees both whether and
    // in which order callbacks came.
    Action Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }

    std::vector<std::string> notes;
};

TEST_F(SceneHelpersTest, ADelayedActionFollowsItsClockAndItsNode) {
    auto& owner = NewNode().Add<Component>();
    // A delay of zero runs inside the call, without waiting for a step.
    ExecuteIn(owner, 0, Note("at once"));
    EXPECT_THAT(notes, ElementsAre("at once"));

    // With the scale at 0 the first action makes no progress, while the one on real time still
    // fires after a second.
    Time::SetScale(0);
    ExecuteIn(owner, 1, Note("cancelled"));
    ExecuteIn(owner, 1, Note("real time"), true);
    Pass(1);
    // Hiding the node drops its pending action for good: showing it again and waiting two seconds
    // does not bring it back. On a hidden node even a zero delay does not run.
    owner.node().SetActive(false);
    ExecuteIn(owner, 0, Note("inactive"));
    owner.node().SetActive(true);
    Time::SetScale(1);
    Pass(2);
    EXPECT_THAT(notes, ElementsAre("at once", "real time"));
}

TEST_F(SceneHelpersTest, AWaitEndsByItsConditionOrByATimeOutThatASceneLoadDoesNotRestart) {
    // The owner hangs under the persistent root because it has to live through the reload below.
    auto& owner = world.PersistentRoot().AddChild("owner").Add<Component>();
    ExecuteUntil(
        owner, [] { return true; }, Note("met"), 15, Note("late"), Note("finish"));
    EXPECT_THAT(notes, ElementsAre("met", "finish"));

    notes.clear();
    // Moves the clock on before the next wait starts, so a time-out counted from zero would fire
    // too early. It also gives the wait that is already over a chance to report late, which it
    // must not.
    Pass(20);
    ExecuteUntil(
        owner, [] { return false; }, Note("met"), 15, Note("late"), Note("finish"));
    // No condition and a limit of 0 mean waiting without end, so neither callback may run.
    ExecuteUntil(owner, {}, Note("no limit"), 0, Note("no limit"));
    Pass(10);
    ReloadScene();
    // 10 + 4.9 is just short of the 15 second limit and the next 0.2 passes it. A wait restarted
    // by the reload would have reached only 5.1.
    Pass(4.9);
    EXPECT_THAT(notes, IsEmpty());
    Pass(0.2);
    EXPECT_THAT(notes, ElementsAre("late", "finish"));
}

TEST_F(SceneHelpersTest, LookupsKeepTheirOrderAndReportABadIndex) {
    Node& root = NewNode("root");
    auto& own = root.Add<Text>();
    auto& deep = root.AddChild("bare").AddChild("twin").Add<Text>();
    auto& hidden = root.AddChild("twin").Add<Text>();
    hidden.node().SetActive(false);

    // Breadth first puts the hidden child, one level down, before the deep one, two levels down,
    // and includes inactive nodes. The search by name below goes depth first and skips inactive
    // nodes unless told otherwise.
    EXPECT_THAT(GetComponentsInChildrenBFS<Text>(root), ElementsAre(&own, &hidden, &deep));
    EXPECT_THAT(GetComponentsInChildByName<Text>(own, "twin", true), ElementsAre(&deep, &hidden));
    EXPECT_THAT(GetComponentsInChildByName<Text>(own, ""), ElementsAre(&own, &deep));
    EXPECT_EQ(GetComponentInChildrenByName<Text>(root, ""), nullptr);

    EXPECT_EQ(GetComponentChild<Text>(root, 1), &hidden);
    // Child 0 exists but has no Text, which gives null without a message. Index 2 is past the end
    // and -1 is negative, and these two are logged.
    for (const int index : {0, 2, -1}) EXPECT_EQ(GetComponentChild<Text>(root, index), nullptr);
    EXPECT_THAT(log, ElementsAre("___index out of bounds not allowed", "___negative index not allowed"));
}

TEST_F(SceneHelpersTest, AFadeOutlivesItsScreenBeingHiddenButNotDestroyed) {
    auto& group = NewNode().Add<CanvasGroup>();
    group.alpha = 0.8f;
    // Starts from the present 0.8, so half of the 0.5 seconds leaves 0.4, even with the node
    // hidden.
    LerpAlphaOut(group, kCurrentAlpha, 0.5f, 0.05f);
    group.node().SetActive(false);
    Pass(0.25);
    EXPECT_NEAR(group.alpha, 0.4f, 1e-5);
    Pass(0.25);
    EXPECT_EQ(group.alpha, 0);

    LerpAlphaIn(group, 1, 10, 0.05f);
    ReloadScene();
    Pass(0.1);
    // The ten second fade has to end with its group; a routine left running would go on with a
    // destroyed component.
    EXPECT_EQ(world.RoutineCount(), 0u);
}

TEST_F(SceneHelpersTest, APulseIgnoresRepeatsAndEndsAtTheOriginalScale) {
    // The pulse must run on real time, since the scaled clock is stopped throughout.
    Time::SetScale(0);
    Node& button = NewNode();
    button.scale = {2, 1};
    // The second round shows that a finished pulse leaves the button ready for another.
    for (int pulse = 0; pulse < 2; ++pulse) {
        AnimUtils::Focus(button, 0.5f, 0.2f);
        EXPECT_EQ(button.scale, (Vec2{3, 1.5f}));
        Pass(0.1);
        // Half of the 0.2 seconds has brought x from 3 down to 2.5. A repeat that was not ignored
        // would enlarge the button again and could take the wrong scale as the original.
        AnimUtils::Focus(button, 0.5f, 0.2f);
        EXPECT_NEAR(button.scale.x, 2.5f, 0.1f);
        Pass(0.15);
        EXPECT_EQ(button.scale, (Vec2{2, 1}));
    }
}

TEST_F(SceneHelpersTest, EffectsAndMusicFollowTheirOwnSwitches) {
    Prefs::SetSoundOn(false);
    SoundManager::PlayClick();
    const AudioSource& click = *SoundManager::instance().click;
    // Switching effects off mutes the source but still plays it.
    EXPECT_TRUE(click.IsPlaying());
    EXPECT_EQ(click.volume, 0);

    Node& machine = NewNode();
    auto& music = machine.Add<AudioSource>();
    auto& effect = machine.AddChild("hidden").Add<AudioSource>();
    effect.node().SetActive(false);
    // Registering has to come before the configuration, which otherwise would treat this source as
    // an effect and mute it.
    SoundManager::RegisterMusic(music);
    SoundManager::ConfigAudios(machine);
    EXPECT_THAT((std::vector{music.volume, effect.volume}), ElementsAre(0.5f, 0));

    Prefs::SetSoundOn(true);
    Prefs::SetMusicOn(false);
    SoundManager::ConfigAllAudios();
    EXPECT_THAT((std::vector{music.volume, effect.volume, click.volume}), ElementsAre(0, 1, 1));
}

TEST_F(SceneHelpersTest, ALabelFollowsTheLanguage) {
    services.Emplace<LocalizationManager>(LocalizationSettings{}, "Sim,Yes,Sí\nNão,No,No");
    device.language = "English";
    // This label goes with the reload, and the language switches that follow must not reach it.
    AddLocalizedText(NewNode(), "Não", {});
    ReloadScene();
    const Text& label = AddLocalizedText(NewNode(), "Sim", {});
    EXPECT_EQ(label.text, "Yes");
    LocalizationManager::SwitchLanguage(Language::Spanish);
    EXPECT_EQ(label.text, "Sí");

    label.node().Get<LocalizedText>()->SetKey("Não");
    LocalizationManager::SwitchLanguage(Language::Portuguese);
    EXPECT_EQ(label.text, "Não");
}

}  // namespace
}  // namespace vorandel
