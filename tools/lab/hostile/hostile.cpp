/*
 * Runs numbered cases of spoilt data against the game and reports how many failed. The cases run
 * one after another in a forked child, which keeps its place and its counts in shared memory. When
 * the child dies or gives up, the parent reads there which case was running, prints how to repeat
 * it and forks again for the next one. A child that gets through the remaining cases ends the run.
 */
#include "lab/hostile/hostile.h"

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>
#include <iostream>
#include <nlohmann/json.hpp>

#include "lab/hostile/probe.h"
#include "lab/hostile/tour.h"
#include "platform/temp_folder.h"

namespace vorandel::lab {
namespace {

// An index into the names is cast to `DataKind`, so both must keep the same order.
constexpr int kKinds = std::size(kDataKindNames);
// Of the processor's time, so that a busy machine fails no case. Many times what a case takes under the sanitizers.
constexpr int kLongestTourSeconds = 120;
constexpr int kLongestProbeSeconds = 20;

// `number` counts through the whole run, and `kind` is an index into `kDataKindNames`.
struct Case {
    int number;
    int kind;
    bool tours;
};

// Shared with the process that runs the cases, so that it survives a crash.
struct Progress {
    struct Kind {
        int cases = 0;
        int tours = 0;
        std::int64_t spoilt = 0;
    };

    // The case now running. It moves on only after a case has ended well, so after a crash it
    // still names the culprit.
    int next = 0;
    std::array<Kind, kKinds> kinds;
    TourCounts tours;
};

// Must be called before the fork, so that parent and child see the same pages. The object is built
// inside the mapping, hence a deleter that unmaps instead of `delete`.
std::shared_ptr<Progress> SharedProgress() {
    void* memory = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("can't share memory");
    return {new (memory) Progress, [](Progress* progress) { munmap(progress, sizeof(Progress)); }};
}

// Without a named kind, the kinds take turns: of five, case 7 has kind 2 and is number 1 of its
// kind, and with `tourEvery` at 100, case 500 is number 100 of kind 0 and tours. With a named
// kind, the number itself is tested.
Case CaseOf(const HostileRequest& request, int number) {
    const auto tours = [&](int ofItsKind) { return request.tourEvery > 0 && ofItsKind % request.tourEvery == 0; };
    if (request.kind.empty()) return {number, number % kKinds, tours(number / kKinds)};
    const int kind = static_cast<int>(std::ranges::find(kDataKindNames, request.kind) - kDataKindNames);
    if (kind == kKinds) throw std::invalid_argument(fmt::format("the kinds are {}", fmt::join(kDataKindNames, ", ")));
    return {number, kind, tours(number)};
}

// SIGPROF ends the process when the time is up; 0 stops the timer.
void AllowSeconds(int seconds) {
    // The interval stays zero, so the timer fires once.
    const itimerval timer{.it_value = {.tv_sec = seconds}};
    setitimer(ITIMER_PROF, &timer, nullptr);
}

void RunCase(const HostileRequest& request, const Case& one, const Samples& samples, Progress& progress) {
    Progress::Kind& counts = progress.kinds[one.kind];
    ++counts.cases;
    counts.tours += one.tours;
    // The generator depends on the seed and the number alone, so a case draws the same numbers
    // whether it runs by itself or after others.
    Attack attack(static_cast<DataKind>(one.kind), samples, Random(Random(request.seed).Next() + one.number).Fork());
    AllowSeconds(one.tours ? kLongestTourSeconds : kLongestProbeSeconds);
    one.tours ? TourUnder(attack, progress.tours, request.printLog) : ProbeUnder(attack, request.printLog);
    AllowSeconds(0);
    // Reached only when the case ends well, so a failed case is counted above but adds nothing
    // here.
    counts.spoilt += attack.spoilt;
}

// Runs cases in a process of their own until one fails or none is left. Returns how it ended, or nothing if well.
std::string RunUntilFailure(const HostileRequest& request, const Samples& samples, Progress& progress) {
    // The child inherits the samples, so they are gathered just once however many children are
    // needed.
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("can't start a process");
    if (child == 0) {
        try {
            for (; progress.next - request.first < request.cases; ++progress.next) {
                RunCase(request, CaseOf(request, progress.next), samples, progress);
            }
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
            // Skips the exit handlers, so no search for leaks follows a case that has already
            // failed.
            std::_Exit(EXIT_FAILURE);
        }
        std::exit(EXIT_SUCCESS);  // here the sanitizer looks for leaks
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The timer's own signal means a hang. For a plain failure, the child has already written the
    // reason to standard error.
    if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGPROF ? "it hangs" : strsignal(WTERMSIG(status));
    return WEXITSTATUS(status) == EXIT_SUCCESS ? "" : "see above";
}

}  // namespace

bool RunHostile(const HostileRequest& request, std::ostream& out) {
    const auto start = std::chrono::steady_clock::now();
    CaseOf(request, request.first);  // refuses an unknown kind
    const TempFolder folder;
    const Samples samples = GatherSamples(folder.path());
    const std::shared_ptr<Progress> progress = SharedProgress();

    int failures = 0;
    // With first 10 and 5 cases, a crash in case 12 leaves `next` at 12. The step moves it to 13,
    // and a new child runs 13 and 14.
    for (progress->next = request.first; progress->next - request.first < request.cases; ++progress->next) {
        const std::string failure = RunUntilFailure(request, samples, *progress);
        if (failure.empty()) break;
        ++failures;
        if (progress->next - request.first == request.cases) break;  // a leak, which belongs to no one case
        const Case one = CaseOf(request, progress->next);
        // The flag is printed as 1 or 0. Every number divides by 1, so the repeated case tours,
        // and 0 turns tours off; thus it runs as it did here, though its kind is now named.
        std::cerr << fmt::format(
            "Case {} failed ({}). To repeat it: vorandel-lab hostile --seed {} --first {} --cases 1 --kind {} "
            "--tour-every {:d}\n",
            one.number, failure, request.seed, one.number, kDataKindNames[one.kind], one.tours);
    }

    nlohmann::ordered_json report = {{"seed", request.seed}, {"cases", request.cases}, {"failures", failures}};
    for (int kind = 0; kind < kKinds; ++kind) {
        const Progress::Kind& counts = progress->kinds[kind];
        report["kinds"][std::string(kDataKindNames[kind])] = {
            {"cases", counts.cases}, {"tours", counts.tours}, {"spoilt", counts.spoilt}};
    }
    const TourCounts& tours = progress->tours;
    report["tours"] = {
        {"lobbies", tours.lobbies}, {"payments", tours.payments}, {"rounds", tours.rounds}, {"frames", tours.frames}};
    // A quotient of whole counts, so 1.9 seconds are reported as 1.
    report["seconds"] = (std::chrono::steady_clock::now() - start) / std::chrono::seconds{1};
    out << report << std::endl;
    return failures == 0;
}

}  // namespace vorandel::lab
