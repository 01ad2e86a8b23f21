/*
 * Runs the application inside the lab and plays its user. Input goes in as events, and Step then
 * moves the device's clock on by a fixed slice and lets the application take one step; waits are
 * counted in such steps, not in real time. What is on screen is read through Sight, for finding
 * controls as well as for the state printed in errors. Restart replaces the Application, while the
 * folder, identifier and downloads in Parts live on. OtherDevice is a second Driver on the same
 * backend file.
 */
#include "lab/driver.h"

#include <fmt/format.h>

#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/application.h"
#include "engine/display/offscreen.h"
#include "engine/draw/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/input.h"
#include "foundation/localization_manager.h"
#include "foundation/prefs.h"
#include "foundation/strings.h"
#include "platform/data_folder.h"
#include "platform/downloads/simulated_downloads.h"
#include "platform/system_device.h"
#include "platform/temp_folder.h"

namespace vorandel::lab {
namespace {

using Kind = InputEvent::Kind;

constexpr std::size_t kMostLogLines = 20000;
// Looking at the screen costs far more than a step.
constexpr int kStepsBetweenLooks = 3;
constexpr int kLongestWaitSeconds = 30 * 24 * 60 * 60;

// Rounds up, so a wait is never shorter than asked. The 1e-6 absorbs floating-point noise: a
// product of 3.0000000001 gives 3 steps and not 4, while 3.2 gives 4. Zero seconds are zero steps.
int StepsIn(double seconds) {
    if (seconds < 0 || seconds > kLongestWaitSeconds) {
        throw std::invalid_argument(fmt::format("a time is from 0 to {} seconds", kLongestWaitSeconds));
    }
    return static_cast<int>(std::ceil(seconds * kStepsPerSecond - 1e-6));
}

void Push(InputEvent event) { AppState<Input>().Push(std::move(event)); }

// The counter lives in the closure, so each wait starts with a look and then looks on every third
// call. The calls between answer false, and a change may be noticed up to two steps late.
std::function<bool()> Sparingly(std::function<bool()> look) {
    return [look = std::move(look), asked = 0]() mutable { return asked++ % kStepsBetweenLooks == 0 && look(); };
}

}  // namespace

struct Driver::Parts {
    explicit Parts(const std::string& path)
        : temporary(path.empty() ? std::make_unique<TempFolder>() : nullptr),
          folder(temporary ? temporary->path() : path) {}

    // Declared before the folder, whose path comes from it. It exists only when no data folder was
    // named.
    std::unique_ptr<TempFolder> temporary;
    DataFolder folder;
    // As the game keeps it: saved as soon as the disk allows.
    std::optional<InstallSecret> identifier;
    SimulatedDownloads downloads;
    // Declared last and so destroyed first, while the folder and downloads that it was given still
    // exist.
    std::unique_ptr<Application> application;
};

Driver::Driver(DriverOptions options)
    : options_(std::move(options)), parts_(std::make_unique<Parts>(options_.settings.dataFolder)) {
    // Each data folder is a device of its own, the same one that the game would be there.
    device_.identifier = parts_->identifier.emplace(parts_->folder.PathOf(SystemDevice::kIdentifierFileName)).Value();
    Launch();
}

Driver::~Driver() = default;

SimulatedDownloads& Driver::downloads() { return parts_->downloads; }

void Driver::Launch() {
    // Captures this driver, so the driver has to stay where it is while the application runs.
    const auto keepLine = [this](std::string_view line) {
        if (options_.printLog) std::cerr << line << '\n';
        // A full log loses its older half at once, 10000 lines, which spares moving the whole list
        // for each new line.
        if (log_.size() == kMostLogLines) log_.erase(log_.begin(), log_.begin() + kMostLogLines / 2);
        log_.emplace_back(line);
    };
    // A restart mustn't replay the luck of the launch before it.
    Settings settings = options_.settings;
    // The launch count goes above the low 32 bits, where it can't meet the seed plus one that
    // OtherDevice uses.
    settings.seed += static_cast<std::uint64_t>(launches_++) << 32;
    parts_->application = std::make_unique<Application>(settings, Host{parts_->folder, device_, downloads(), keepLine});
    if (options_.onLaunch) options_.onLaunch();
    Step();
}

void Driver::Restart() {
    // The texts are checked while the old application still has its world; after the reset there
    // would be nothing to look at.
    CheckTexts();
    parts_->application.reset();
    downloads().DropPending();
    Launch();
}

Driver& Driver::OtherDevice() {
    if (!otherDevice_) {
        DriverOptions options = options_;
        // Without a folder of its own choosing it gets a temporary one, and with it another
        // identifier: the backend sees a different device.
        options.settings.dataFolder.clear();
        ++options.settings.seed;
        std::string& backendFile = options.settings.backend.backendFile;
        // With no backend file named, the first device's is in its own data folder, and the second
        // has to be pointed there to share it.
        if (backendFile.empty()) backendFile = parts_->folder.PathOf(kBackendFileName);
        otherDevice_ = std::make_unique<Driver>(std::move(options));
        // Starts the second clock level with the first. From here each moves with its own driver's
        // steps.
        otherDevice_->device_.now = device_.now;
    }
    return *otherDevice_;
}

// Listeners have three moments: onBeforeStep after the clock has moved, onStepped before the disk
// is awaited, and onStep once the writes are done. Code that reads saved files belongs in the
// last.
void Driver::Step() {
    device_.Advance(FromSeconds(1.0 / kStepsPerSecond));
    onBeforeStep.Emit();
    parts_->application->Step();
    parts_->identifier->Save();
    onStepped.Emit();
    parts_->application->AwaitDisk();
    onStep.Emit();
}

void Driver::Wait(double seconds) {
    for (int steps = StepsIn(seconds); steps > 0; --steps) Step();
}

void Driver::WaitFor(const std::function<bool()>& condition, std::string_view what, double seconds) {
    // Asked before the first step and again after the last one: a wait of 2 steps asks three
    // times, and one of 0 seconds asks once.
    for (int steps = StepsIn(seconds); !condition(); --steps) {
        if (steps == 0) throw std::runtime_error(fmt::format("waited {} s in vain for {}\n{}", seconds, what, State()));
        Step();
    }
}

void Driver::Until(std::string_view words) {
    WaitFor(Sparingly([&] { return Sees(words); }), fmt::format("the text \"{}\"", words));
}

void Driver::UntilPressable(std::string_view name) {
    WaitFor(Sparingly([&] { return CanPress(name); }), fmt::format("the control \"{}\"", name));
}

bool Driver::CanPress(std::string_view name) const {
    return std::ranges::any_of(Sight::Take().Named(name), &SeenControl::IsPressable);
}

void Driver::Press(std::string_view name) {
    const std::vector<SeenControl> named = Sight::Take().Named(name);
    // Several controls may share a name, and the first that can be pressed wins. If none can, the
    // reason below is that of the last.
    if (const auto found = std::ranges::find_if(named, &SeenControl::IsPressable); found != named.end()) {
        return Tap(*found->point);
    }
    const char* reason = named.empty() ? "hidden" : named.back().point ? "disabled" : "covered";
    throw std::runtime_error(fmt::format("can't press \"{}\": it is {}\n{}", name, reason, State()));
}

void Driver::Tap(Vec2 point, double heldSeconds) {
    onTouch.Emit(point);
    Push({Kind::PointerDown, point});
    // The press needs a step of its own, or down and up would reach the game together.
    Step();
    Wait(heldSeconds);
    Push({Kind::PointerUp, point});
    // A finger leaves nothing hovered.
    Push({Kind::PointerMove, kPictureSize});
    Step();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    Push({Kind::PointerDown, from});
    Step();
    for (int step = 1, steps = StepsIn(seconds); step <= steps; ++step) {
        // With 4 steps the pointer goes to 1/4, 2/4, 3/4 and 4/4 of the way, so it is at the end
        // before the release. A drag of 0 seconds skips the loop and the division with it.
        Push({Kind::PointerMove, Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps))});
        Step();
    }
    Push({Kind::PointerUp, to});
    Step();
}

void Driver::Key(std::string_view name) {
    const std::string lower = ToLowerAscii(std::string(name));
    Push({Kind::Key, {}, lower == "back" ? std::string(kBackKey) : lower});
    Step();
}

void Driver::Wheel(Vec2 at, Vec2 notches) {
    // A wheel event carries the notches where others carry a point, so the pointer has to be moved
    // there first.
    Push({Kind::PointerMove, at});
    Push({Kind::Wheel, notches});
    Step();
}

void Driver::Type(std::string_view text) {
    Push({Kind::Text, {}, std::string(text)});
    Step();
}

std::string Driver::State() const {
    const Sight sight = Sight::Take();
    nlohmann::ordered_json state = {{"scene", World::Current().ActiveSceneName()},
                                    {"coins", Prefs::GetCreditos()},
                                    {"pending_win", Prefs::GetGanhoCache()},
                                    {"texts", nlohmann::json::array()},
                                    {"controls", nlohmann::json::array()}};
    for (const Text* text : sight.texts) state["texts"].push_back(text->text);
    for (const SeenControl& seen : sight.Pressable()) state["controls"].push_back(seen.name());
    // Invalid UTF-8 is replaced, since dump would otherwise throw, and this text is part of other
    // errors' messages.
    return state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Draws the world as it stands, without a step, so taking a picture doesn't move the game on.
Bitmap Driver::Picture(float scale) const {
    Offscreen target(scale);
    Renderer(World::Current(), target).DrawFrame();
    return target.picture();
}

void Driver::CheckTexts() const {
    const Sight sight = Sight::Take();
    // The first text that overflows without leave to be cut ends the check; missing translations
    // are reported all together.
    for (Text* text : sight.texts) {
        if (!text->mayBeCut && text->Overflows()) throw std::runtime_error("this text doesn't fit: " + text->text);
    }
    if (!sight.slips.empty()) throw std::runtime_error(sight.slips.front());
    const auto& missing = LocalizationManager::instance().missingKeys();
    if (!missing.empty())
        throw std::runtime_error(fmt::format("no translation for \"{}\"", fmt::join(missing, "\", \"")));
}

}  // namespace vorandel::lab
