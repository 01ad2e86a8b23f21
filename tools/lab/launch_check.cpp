/*
 * Starts the real game as a separate process and watches it from outside, through the X server and
 * /proc, to time its first picture and to compare its load with the window shown and hidden.
 * CheckLaunch runs the steps in order and fills the report. Game owns the process and stops it
 * when it goes out of scope, Screen owns the connection to the display, and Await polls a
 * condition until it holds or patience runs out. The code depends on Linux and X11.
 */
#include "lab/launch_check.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/temp_folder.h"

// Last, for its macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

// POSIX leaves this declaration to the program. Passing it on gives the game the same environment,
// DISPLAY included.
extern char** environ;

namespace vorandel::lab {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kPatience = 20s;
// The times in the report can't be finer than this pause plus the time that one look takes.
constexpr auto kLook = 2ms;
// Long enough for the login screen to settle, and for a hidden game to stop.
constexpr auto kSettle = 2s;
constexpr auto kSample = 3s;

double Seconds(Clock::duration span) { return std::chrono::duration<double>(span).count(); }

// A request for a window that has gone, or isn't shown yet, is no reason to stop.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

// Owns one child process. It can't be copied, because two owners would both signal and reap the
// same process.
class Game {
public:
    explicit Game(const std::string& dataFolder) {
        // The link leads to the running program itself, so the game is found beside it whatever
        // the current folder is.
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vorandel";
        if (!std::filesystem::exists(program)) throw std::runtime_error("there is no game beside the lab: " + program);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Sound devices that are missing are reported at length.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::string dataOption = "--data-dir";
        std::string folder = dataFolder;
        // The argument list wants pointers to writable text, hence the local strings, which must
        // live until posix_spawn returns.
        char* arguments[] = {const_cast<char*>(program.c_str()), dataOption.data(), folder.data(), nullptr};
        const int failure = posix_spawn(&pid_, program.c_str(), &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        // posix_spawn returns its error instead of setting errno. Throwing from the constructor
        // means that the destructor won't run, and there is no child for it to stop.
        if (failure != 0) throw std::runtime_error("can't start " + program);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // As closing the window would, though a game that hangs is killed.
    ~Game() {
        // A pid of 0 would make kill signal this program's own process group.
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        for (const auto due = Clock::now() + kPatience; Clock::now() < due; std::this_thread::sleep_for(10ms)) {
            // WNOHANG makes waitpid return at once, with the pid only when the game has ended.
            // That also reaps it, so no zombie stays behind.
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
        }
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }

    pid_t pid() const { return pid_; }

    // Of all its threads.
    Clock::duration Cpu() const {
        std::ifstream file("/proc/" + std::to_string(pid_) + "/stat");
        std::string line;
        std::getline(file, line);
        // The fields after the program's name, which is in brackets, start with the third.
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        std::string field;
        long user = 0, system = 0;
        // Field 14 is the user time and field 15 the system time, both in clock ticks. With 100
        // ticks to the second, 250 and 50 make 3 seconds.
        for (int number = 3; number <= 15 && fields >> field; ++number) {
            if (number == 14) user = std::stol(field);
            if (number == 15) system = std::stol(field);
        }
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
            static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK))));
    }

    // The share of one core that it took over that long.
    double CpuPercent(Clock::duration span) const {
        const Clock::duration before = Cpu();
        std::this_thread::sleep_for(span);
        // Rounded to one decimal: 0.45 seconds of work in 3 seconds give 15.0. Several busy
        // threads can take it past 100.
        return std::round(1000 * Seconds(Cpu() - before) / Seconds(span)) / 10;
    }

    long PeakResidentMebibytes() const {
        std::ifstream file("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(file, line);) {
            // The name takes up 6 characters, and stol skips the blanks after it. The kernel
            // counts in kB, so 204800 becomes 200. This is the highest use so far, not the present
            // one.
            if (line.starts_with("VmHWM:")) return std::stol(line.substr(6)) >> 10;
        }
        return 0;
    }

private:
    pid_t pid_ = 0;
};

class Screen {
public:
    Screen() : display_(XOpenDisplay(nullptr)) {
        if (!display_) throw std::runtime_error("can't reach the display");
        // Xlib's own handler ends the program on such an error. The setting holds for the whole
        // process, not just this connection.
        XSetErrorHandler(IgnoreError);
        pidAtom_ = XInternAtom(display_, "_NET_WM_PID", False);
    }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    ~Screen() { XCloseDisplay(display_); }

    // The top-level windows of that process: a library may make one of its own for a moment.
    std::vector<Window> WindowsOf(pid_t pid) const {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        std::vector<Window> found;
        if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) return found;
        for (unsigned i = 0; i < count; ++i) {
            Atom type = 0;
            int format = 0;
            unsigned long items = 0, after = 0;
            unsigned char* value = nullptr;
            const int status = XGetWindowProperty(display_, children[i], pidAtom_, 0, 1, False, XA_CARDINAL, &type,
                                                  &format, &items, &after, &value);
            // Xlib hands over items of format 32 as longs, even where a long has 64 bits, so the
            // value must be read as an unsigned long before it is narrowed.
            if (status == Success && value && items == 1 && format == 32 &&
                static_cast<pid_t>(*reinterpret_cast<unsigned long*>(value)) == pid) {
                found.push_back(children[i]);
            }
            if (value) XFree(value);
        }
        if (children) XFree(children);
        return found;
    }

    // Whether anything but black is on show in it.
    bool ShowsAPicture(Window window) const {
        XWindowAttributes attributes{};
        // The contents of a window that isn't viewable can't be fetched, so a hidden one counts as
        // showing nothing.
        if (!XGetWindowAttributes(display_, window, &attributes) || attributes.map_state != IsViewable) return false;
        XImage* image = XGetImage(display_, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
        if (!image) return false;
        bool shows = false;
        // Every seventh pixel each way is enough: 1280 by 720 takes at most 183 times 103 looks.
        // The mask drops the top byte, which holds no colour, and the first pixel that isn't black
        // ends the search.
        for (int y = 0; y < image->height && !shows; y += 7) {
            for (int x = 0; x < image->width && !shows; x += 7) shows = (XGetPixel(image, x, y) & 0xffffff) != 0;
        }
        XDestroyImage(image);
        return shows;
    }

    void Hide(Window window) const {
        XUnmapWindow(display_, window);
        // Requests wait in a buffer on this side. XSync sends them and returns once the server has
        // dealt with them, so that the timing which follows starts from the real change.
        XSync(display_, False);
    }

    void Show(Window window) const {
        XMapWindow(display_, window);
        XSync(display_, False);
    }

private:
    Display* display_;
    Atom pidAtom_;
};

// How long it took the condition to hold, or nothing after a long wait.
std::optional<Clock::duration> Await(Clock::time_point since, const std::function<bool()>& condition) {
    // The condition is tried before the first pause, so one that already holds costs no wait. The
    // start may lie before the call, as it does for the launch.
    while (!condition()) {
        if (Clock::now() - since > kPatience) return std::nullopt;
        std::this_thread::sleep_for(kLook);
    }
    return Clock::now() - since;
}

}  // namespace

nlohmann::ordered_json CheckLaunch() {
    nlohmann::ordered_json report = {{"scene", "Launch"}};
    if (!std::getenv("DISPLAY")) {
        report["skipped"] = "there is no display";
        return report;
    }
    const Screen screen;
    const TempFolder data;
    // Taken before the process is started, so that starting it counts too. The game is declared
    // last of the three and so stops first, while its folder and the display still exist.
    const Clock::time_point launch = Clock::now();
    const Game game(data.path());
    Window window = 0;
    const auto first = Await(launch, [&] {
        for (const Window candidate : screen.WindowsOf(game.pid())) {
            if (screen.ShowsAPicture(candidate)) window = candidate;
        }
        return window != 0;
    });
    if (!first) throw std::runtime_error("the game showed nothing in its window");
    report["first_picture_s"] = std::round(Seconds(*first) * 1000) / 1000;

    std::this_thread::sleep_for(kSettle);
    report["shown_cpu_percent"] = game.CpuPercent(kSample);
    screen.Hide(window);
    std::this_thread::sleep_for(kSettle);
    // Where a tick is 10 ms, 5 ticks in the 3 seconds come to 1.7 percent, and 6 ticks reach the
    // limit of 2.
    const double hiddenCpu = game.CpuPercent(kSample);
    report["minimised_cpu_percent"] = hiddenCpu;
    screen.Show(window);
    // Hiding made the window unviewable, so this waits for it to be mapped and to have a picture
    // again. Running out of time puts null in the report instead of ending the check.
    const auto again = Await(Clock::now(), [&] { return screen.ShowsAPicture(window); });
    // Drawing a single frame takes more than a few milliseconds.
    report["minimised_draws_nothing"] = hiddenCpu < 2;
    report["draws_again_s"] = again ? nlohmann::ordered_json(std::round(Seconds(*again) * 1000) / 1000) : nullptr;
    report["rss_mib"] = game.PeakResidentMebibytes();
    return report;
}

}  // namespace vorandel::lab
