/*
 * Drives tweens, an animator, particles, colliders and audio sources through whole simulated
 * steps, then checks where the node or the sound stands. Callbacks write to events through Note or
 * Noting, and each entry carries the step at which it came, so order and timing are compared
 * together. The numbers rest on 60 steps to a second.
 */
#include "engine/audio/audio_source.h"
#include "engine/engine_test.h"
#include "engine/motion/animator.h"
#include "engine/motion/collider.h"
#include "engine/motion/particle_system.h"
#include "engine/motion/tween.h"

namespace vorandel {
namespace {

using testing::ElementsAre;

class Motion : public EngineTest {
protected:
    Node& node = AddNode({}, {20, 20});
};

TEST_F(Motion, TweensEndExactlyAndFollowTheirOwnClock) {
    tween::MoveTo(node, {100, 0}, {.name = "move", .time = 0.2f, .ease = Ease::OutBack, .onComplete = Noting("moved")});
    tween::ScaleFrom(node, Uniform(3), {.time = 0.2f, .realTime = true});
    // Six steps at scale 0 are 0.1 s of real time: the scaling is halfway from 3 to 1, while the
    // move has not begun. The move then needs 12 steps of its own, hence step 18.
    Time::SetScale(0);
    Step(6);
    EXPECT_NEAR(node.scale.x, 2, 1e-3);
    EXPECT_EQ(node.position.x, 0);
    Time::SetScale(1);
    Step(12);
    EXPECT_EQ(node.position, (Vec2{100, 0}));
    EXPECT_EQ(node.scale, Uniform(1));
    EXPECT_THAT(events, ElementsAre("moved@18"));

    tween::RotateTo(node, 60, {.name = "swing", .loop = tween::Loop::PingPong});
    Step(90);
    EXPECT_NEAR(node.rotation, 30, 1e-2);
    // A name that matches nothing leaves the swing running; without a name, all tweens of the node
    // stop.
    tween::Stop(node, "other");
    EXPECT_EQ(tween::Count(node, "swing"), 1);
    tween::Stop(node);
    EXPECT_EQ(tween::Count(node), 0);
}

TEST_F(Motion, AnAnimatorFollowsItsParameterAndStartsOverWhenEnabled) {
    Animator& animator = node.Add<Animator>();
    animator.AddState("Idle", {.pose = [this](float) { node.position.x = 0; }})
        .AddState("Open", {.length = 1, .next = "Held", .pose = [this](float t) { node.position.x = 100 * t; }})
        .AddState("Held", {.length = 1, .loop = true})
        .When("state", 1, "Open");
    animator.SetInteger("state", 1);
    Step(30);
    // Half of Open's 60 steps puts x at 50, and setting the value again does not disturb that.
    animator.SetInteger("state", 1);
    EXPECT_NEAR(node.position.x, 50, 0.1);
    Step(200);
    EXPECT_TRUE(animator.IsPlaying("Held"));
    EXPECT_EQ(node.position.x, 100);

    // Enabling poses the first state at once, so x is 0 again without a step.
    node.SetActive(false);
    node.SetActive(true);
    EXPECT_EQ(node.position.x, 0);
}

TEST_F(Motion, ParticlesOutliveTheirEmissionAndLeaveTheGamesLuckAlone) {
    // Drawn from a temporary, so the shared generator does not advance and must still yield this
    // value at the end.
    const std::uint64_t next = Random(SharedRandom()).Next();
    auto& sparks = node.Add<ParticleSystem>(ParticleStyle{.sprites = {Sprite::Disc()}, .rate = 30, .duration = 0.5f});
    sparks.Play();
    // Emission lasts 30 steps; at step 60 the particles already born are still alive, and by step
    // 95 they are gone.
    Step(60);
    EXPECT_TRUE(!sparks.IsEmitting() && sparks.IsPlaying());
    Step(35);
    EXPECT_FALSE(sparks.IsPlaying());
    EXPECT_EQ(SharedRandom().Next(), next);
}

TEST_F(Motion, CollidersReportEachContactOnceByTheirRealShapes) {
    Collider& ball = node.Add<Collider>(Collider::Shape::Circle);
    ball.onEnter.Connect([this](Collider&) { Note("enter"); });
    ball.onExit.Connect([this](Collider&) { Note("exit"); });
    AddNode({}, {200, 4}).Add<Collider>().node().rotation = 45;
    // The bar lies along y = x. The centre's distance from it is 70.7, 7.1, 7.1 and 14.1, and
    // contact needs at most 10 + 2. Upright bounds would already touch at the first position, and
    // a square ball would still touch at the last.
    for (const Vec2 position : {Vec2{50, -50}, Vec2{50, 40}, Vec2{50, 60}, Vec2{50, 70}}) {
        node.position = position;
        Step();
    }
    EXPECT_THAT(events, ElementsAre("enter@2", "exit@4"));
}

TEST_F(Motion, AClipPlaysForItsLengthOverItsPitchHeardOrNot) {
    AudioSource& source = node.Add<AudioSource>("shared/win2");
    AudioListener::SetVolume(0);
    Time::SetScale(0);
    source.pitch = 2;
    source.Play();
    while (source.IsPlaying()) Step();
    // The end is noticed only on a step, so the time may be off by about one step.
    EXPECT_NEAR(Time::RealNow(), source.clip.length() / 2, kStepSeconds * 1.01);

    source.loop = true;
    source.Play();
    Step(600);
    EXPECT_TRUE(source.IsPlaying());
    node.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Motion, MusicMakesWayForAFanfareButNotForAClickOrAMutedOne) {
    AudioSource& music = node.Add<AudioSource>("lobby/music", true);
    AudioSource& effect = node.Add<AudioSource>();
    music.isMusic = true;
    music.Play();
    const auto heardDuring = [&](AudioClip clip, float volume) {
        effect.volume = volume;
        effect.clip = clip;
        effect.Play();
        Step(20);
        return music.HeardVolume();
    };
    EXPECT_EQ(heardDuring("shared/coin", 1), 1);
    EXPECT_EQ(heardDuring("shared/reward", 0), 1);
    EXPECT_LT(heardDuring("shared/reward", 1), 0.5f);
    // Five seconds leave time for the fanfare to end and the music to return to full volume.
    Step(5 * kStepsPerSecond);
    EXPECT_EQ(music.HeardVolume(), 1);
}

}  // namespace
}  // namespace vorandel
