// Plays the real application without a display, on a simulated device, as fast as the machine allows. Scripts and the
// tests of screens and machines both go through it. Whatever can't be done throws `std::runtime_error`.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/settings.h"
#include "engine/core/signal.h"
#include "lab/sight.h"
#include "platform/simulated_device.h"

namespace vorandel {
class Application;
class SimulatedDownloads;
struct Bitmap;
}  // namespace vorandel

namespace vorandel::lab {

class Audit;

struct DriverOptions {
    // Without a data folder, a temporary one is used and removed.
    Settings settings;
    bool printLog = false;
    // Runs at every launch, before the first step.
    Action onLaunch;
};

class Driver {
public:
    static constexpr double kPatienceSeconds = 120;

    // Launches the application and takes its first step.
    explicit Driver(DriverOptions options = {});
    ~Driver();

    void Step();
    void Wait(double seconds);
    // Steps until the condition holds; `what` completes "waited in vain for ...".
    void WaitFor(const std::function<bool()>& condition, std::string_view what, double seconds = kPatienceSeconds);
    // Until a text on screen contains these words.
    void Until(std::string_view words);
    void UntilPressable(std::string_view name);

    bool Sees(std::string_view words) const { return Sight::Take().FindText(words); }
    bool CanPress(std::string_view name) const;

    // A real press and release, a step each, on the control with that name or caption.
    void Press(std::string_view name);
    void Tap(Vec2 point, double heldSeconds = 0);
    void Drag(Vec2 from, Vec2 to, double seconds = 0.25);
    void Key(std::string_view name);
    // Notches of the wheel with the pointer at that point; up or right where positive.
    void Wheel(Vec2 at, Vec2 notches);
    void Type(std::string_view text);

    // Logs in as a guest if need be, answers the pop-ups and opens the scene, whatever the level.
    void Enter(std::string_view scene);
    // Drops the application without warning and starts it on the same data.
    void Restart();
    // A second device on the same backend, launched at the first call. Time passes on each only as it is stepped.
    Driver& OtherDevice();

    // One line of JSON: scene, coins, pending win, texts and pressable controls.
    std::string State() const;
    Bitmap Picture(float scale = 1) const;
    // Throws when a text on screen is cut, or a text was asked for that has no translation.
    void CheckTexts() const;

    // Each outlives a restart.
    SimulatedDevice& device() { return device_; }
    SimulatedDownloads& downloads();
    const std::vector<std::string>& log() const { return log_; }

    // Around every step, whoever asked for it. `onStepped` comes while the step's commit may still be on its way to the
    // disk, as when the game paints; `onStep` once it has landed or failed.
    Signal<> onBeforeStep;
    Signal<> onStepped;
    Signal<> onStep;
    // Before the step in which a tap comes down on this point.
    Signal<Vec2> onTouch;

    // None until a script's `audit` line.
    std::shared_ptr<Audit> audit;

private:
    struct Parts;

    void Launch();

    DriverOptions options_;
    SimulatedDevice device_;
    std::vector<std::string> log_;  // the latest lines
    int launches_ = 0;
    std::unique_ptr<Parts> parts_;
    std::unique_ptr<Driver> otherDevice_;
};

}  // namespace vorandel::lab
