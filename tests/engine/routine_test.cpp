/*
 * Checks at which step, and in which order, coroutines and delayed calls of a component go on.
 * Small coroutines note a word when they resume, and the expected lists pair each word with its
 * step. A routine's body does not run when it is created, only once StartRoutine or a waiting
 * parent begins it.
 */
#include "engine/engine_test.h"

namespace vorandel {
namespace {

using testing::ElementsAre;

class Routines : public EngineTest {
protected:
    // Parameters are taken by value because the coroutine frame must own them: a reference to a
    // caller's temporary would dangle after the first wait.
    Routine After(Wait wait, std::string what) {
        co_await wait;
        Note(what);
    }

    Routine AfterChild(Routine child, std::string what) {
        co_await child;
        Note(what);
    }

    Routine AtOnce(std::string what) {
        Note(what);
        co_return;
    }

    // The action may stop this very routine. The code after it still runs up to the next co_await,
    // where the routine ends, so "outlived" is noted only if nothing stopped it.
    Routine Doing(Action action) {
        co_await NextFrame();
        action();
        Note("went on");
        co_await NextFrame();
        Note("outlived");
    }

    Component& owner = AddNode().Add<Component>();
};

TEST_F(Routines, WaitsLastWholeStepsAndAtLeastOne) {
    owner.StartRoutine(AtOnce("first step"));
    // 0.05 s is exactly 3 steps, and the float, slightly above 0.05, must not cost a fourth. 0.02
    // s is 1.2 steps and rounds up to 2.
    owner.StartRoutine(After(Seconds(0.05f), "0.05"));
    owner.StartRoutine(After(Seconds(0.02), "0.02"));
    owner.StartRoutine(After(Seconds(-1), "negative"));
    // Started before "next" but noted after it, since the end of the frame follows the ordinary
    // waits.
    owner.StartRoutine(After(EndOfFrame(), "end"));
    owner.StartRoutine(After(NextFrame(), "next"));
    // A condition that already holds does not suspend at all, hence step 0.
    owner.StartRoutine(After(WaitUntil([] { return true; }), "already"));
    owner.StartRoutine(After(WaitWhile([] { return Time::StepCount() < 4; }), "condition"));
    Step(5);
    EXPECT_THAT(events, ElementsAre("first step@0", "already@0", "negative@1", "next@1", "end@1", "0.02@2", "0.05@3",
                                    "condition@4"));
}

TEST_F(Routines, ThoseDueTogetherResumeInTheOrderInWhichTheyBeganToWait) {
    // All three fall due at step 3, having begun to wait at step 0 and, in this order, at step 2.
    owner.StartRoutine(After(Seconds(0.05), "long"));
    Step(2);
    owner.StartRoutine(After(NextFrame(), "short"));
    owner.Invoke("call", 0, Noting("call"));
    Step();
    EXPECT_THAT(events, ElementsAre("long@3", "short@3", "call@3"));
}

TEST_F(Routines, AChildRunsAtOnceAndTakesAtLeastAStep) {
    // A child that never waits still costs its parent a step; one that did wait lets the parent go
    // on in the same step.
    owner.StartRoutine(AfterChild(AtOnce("quick"), "after quick"));
    owner.StartRoutine(AfterChild(After(Seconds(0.05), "slow"), "after slow"));
    Step(4);
    EXPECT_THAT(events, ElementsAre("quick@0", "after quick@1", "slow@3", "after slow@3"));
}

TEST_F(Routines, TimeScaleZeroStopsOnlyGameTime) {
    owner.StartRoutine(After(Seconds(0.05), "game"));
    owner.StartRoutine(After(RealSeconds(0.05), "real"));
    Time::SetScale(0);
    Step(10);
    Time::SetScale(1);
    Step(3);
    EXPECT_THAT(events, ElementsAre("real@3", "game@13"));
}

TEST_F(Routines, DeactivationEndsRoutinesForGoodButNotDelayedCalls) {
    const RoutineHandle routine = owner.StartRoutine(After(NextFrame(), "routine"));
    owner.Invoke("call", 0, Noting("call"));
    owner.node().SetActive(false);
    // Starting on an inactive node does nothing, not even the part before a first wait, and
    // activation does not make up for it.
    owner.StartRoutine(AtOnce("started while inactive"));
    Step();
    owner.node().SetActive(true);
    Step(2);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_THAT(events, ElementsAre("call@1"));
}

TEST_F(Routines, ARoutineMayStopItselfOrDestroyItsOwner) {
    owner.StartRoutine(Doing([this] { owner.StopRoutine("self"); }), "self");
    Component& other = AddNode().Add<Component>();
    // Due at step 60, well within the 90, but its owner is gone since step 1.
    other.Invoke("late", 1, Noting("late"));
    other.StartRoutine(Doing([&other] { other.node().Destroy(); }));
    Step(90);
    EXPECT_THAT(events, ElementsAre("went on@1", "went on@1"));
    EXPECT_EQ(world.RoutineCount(), 0u);
}

TEST_F(Routines, CallsAreCancelledByNameOrHandleAndRepeatWithoutDrift) {
    owner.Invoke("twice", 0.1, Noting("one"));
    owner.Invoke("twice", 0.2, Noting("two"));
    owner.Invoke("handled", 0.1, Noting("handled")).Stop();
    EXPECT_TRUE(owner.IsInvoking("twice"));
    owner.CancelInvoke("twice");
    EXPECT_FALSE(owner.IsInvoking("twice"));

    int ticks = 0;
    // 0.07 s is 4.2 steps. Rounding each interval up to 5 would give 84 ticks in 420 steps;
    // counting from the planned times gives 7 / 0.07 = 100.
    owner.InvokeRepeating("tick", 0.07, 0.07, [&ticks] { ++ticks; });
    Step(7 * kStepsPerSecond);
    EXPECT_EQ(ticks, 100);
    EXPECT_THAT(events, testing::IsEmpty());
}

TEST_F(Routines, AFailureReachesWhoeverSteps) {
    // The exception is thrown in the child, passes through the waiting parent and leaves through
    // Step.
    owner.StartRoutine(AfterChild(Doing([] { throw std::runtime_error("broken"); }), "parent"));
    EXPECT_THROW(Step(), std::runtime_error);
}

}  // namespace
}  // namespace vorandel
