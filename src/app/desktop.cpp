/*
 * Runs the application in real time in a window. PlayOnDesktop creates the data folder, window,
 * device and downloads, lends them to the application and hands over to RunFrames. Each pass of
 * that loop feeds input to the game, runs the fixed steps that have come due, then follows with
 * sound and picture, and sleeps until shortly before the next step. After the loop the last
 * changes are flushed to disk.
 */
#include "app/desktop.h"

#include <chrono>
#include <iostream>
#include <thread>

#include "app/application.h"
#include "engine/audio/speakers.h"
#include "engine/core/assets.h"
#include "engine/display/window.h"
#include "engine/draw/renderer.h"
#include "engine/scene/world.h"
#include "platform/data_folder.h"
#include "platform/downloads/web_downloads.h"
#include "platform/system_device.h"

namespace vorandel {
namespace {

using Clock = std::chrono::steady_clock;

// Whole nanoseconds, rounded down: 60 steps a second would give 16,666,666.
constexpr std::chrono::nanoseconds kStep{1'000'000'000 / kStepsPerSecond};
// After a longer stall the game carries on from where it was, instead of racing to catch up.
constexpr int kMostStepsPerFrame = 8;
constexpr std::chrono::milliseconds kRestWhileMinimised{100};
// How often a guest's identifier that the disk refused is offered to it again.
constexpr std::chrono::seconds kIdentifierRetry{1};

void PrintLine(std::string_view line) { std::cerr << line << '\n'; }

void SetIcon(Window& window) {
    const auto bytes = AppState<Assets>().ReadText("art/kit/app_icon.png");
    // A missing file is decoded as empty data, and without a decoded picture the window keeps the
    // icon it has.
    if (const auto icon = Bitmap::Decode(bytes.value_or(""))) window.SetIcon(*icon);
}

void RunFrames(Application& application, Window& window, SystemDevice& device) {
    World& world = World::Current();
    Renderer renderer(world, window, Renderer::Pace::Moving);
    Speakers speakers;
    bool paused = false;
    Clock::time_point due = Clock::now();
    Clock::time_point identifierRetry = due;
    while (!world.quitRequested()) {
        Window::Events events = window.Poll();
        if (events.closed) break;
        for (InputEvent& event : events.input) AppState<Input>().Push(std::move(event));

        // Tells the world only when the state changes, not in every frame.
        if (paused != window.IsMinimised()) {
            paused = !paused;
            world.onPause.Emit(paused);
        }
        if (paused) {
            speakers.Silence();
            std::this_thread::sleep_for(kRestWhileMinimised);
            // Time spent minimised is dropped, so no steps pile up for the return.
            due = Clock::now();
            continue;
        }

        // Half a step's lead keeps a display that refreshes at the same rate from getting none, then two.
        const Clock::time_point horizon = Clock::now() + kStep / 2;
        // After a stall this moves the due time forward, and the steps before it are never run.
        due = std::max(due, horizon - kStep * kMostStepsPerFrame);
        for (; due <= horizon; due += kStep) application.Step();
        if (due >= identifierRetry) {
            device.KeepIdentifier();
            identifierRetry = due + kIdentifierRetry;
        }
        device.Reap();
        speakers.Follow();
        renderer.DrawFrame();
        // Waking a quarter step early puts the horizon a quarter step past the due time, so a
        // frame that is on time runs exactly one step.
        std::this_thread::sleep_until(due - kStep / 4);
    }
}

}  // namespace

void PlayOnDesktop(const Settings& settings, bool fullscreen) {
    const DataFolder folder(settings.dataFolder.empty() ? DataFolder::DefaultPath() : settings.dataFolder);
    Window window("Vorandel", fullscreen);
    SystemDevice device(folder.PathOf(SystemDevice::kIdentifierFileName));
    WebDownloads downloads;
    // Declared after everything that it borrows by reference, and so destroyed before it.
    Application application(settings, {folder, device, downloads, PrintLine});
    SetIcon(window);
    RunFrames(application, window, device);
    if (!application.Flush() || !device.KeepIdentifier())
        throw std::runtime_error("the last changes couldn't be saved in " + folder.path());
}

}  // namespace vorandel
