/*
 * Turns a source tree into an output folder, redoing only what changed. Run queues a job for each
 * source file and font, and worker threads carry them out. Each output passes through Update,
 * which compares a hash of its ingredients with the ledger of the last run; pictures and clips may
 * also come from the cache. Once the workers are done, the manifest is written, files that the new
 * ledger doesn't list are removed, and the ledger is saved last.
 */
#include "baker/baker.h"

#include <fmt/format.h>
#include <sodium.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "baker/clip.h"
#include "baker/picture.h"
#include "baker/source_error.h"

namespace vorandel::baker {
namespace {

using Json = nlohmann::json;

// Part of every key: change it when the same source should bake to something else.
constexpr std::string_view kRecipeVersion = "2";
// Larger pictures also get a copy at their own size, which a small window draws faster.
constexpr int kLargePicturePixels = 200'000;
// Lists each output with the key of what it was made from.
constexpr const char* kLedger = ".ledger.json";

// The file is copied to "fonts/" plus the name, without an extension.
struct Font {
    const char* name;
    const char* file;
};
constexpr Font kFonts[] = {
    {"body", "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-SemiBold.otf"},
    {"heavy", "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf"},
    {"counter", "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf"},
    {"logo", "/usr/share/fonts/opentype/lobster/lobster.otf"},
    {"fallback", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
};

// Names a result by what went into it: 16 bytes of hash as 32 hex digits, which also serve as the
// file name in the cache. The source's path isn't part of it, so equal sources share one cached
// result. Needs sodium_init, which Bake calls.
std::string Key(std::string_view recipe, std::string_view content) {
    const std::string input = fmt::format("{} {}\n{}", kRecipeVersion, recipe, content);
    unsigned char hash[crypto_generichash_BYTES_MIN];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(input.data()), input.size(), nullptr,
                       0);
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

// Good for a single Run, since the jobs, the ledger and the report only ever grow. Keeps a
// reference to the folders, which must outlive it.
class Baker {
public:
    explicit Baker(const Folders& folders) : folders_(folders) {
        if (fs::exists(folders_.output / kLedger)) {
            oldLedger_ = Json::parse(ReadFile(folders_.output / kLedger), nullptr, false);
        }
        // A damaged ledger parses to a discarded value instead of throwing. It then counts as
        // empty, and everything is made again.
        if (!oldLedger_.is_object()) oldLedger_ = Json::object();
    }

    Report Run() {
        // Clips take longest, so they go first.
        Queue("sound", ".score", &Baker::AddClip);
        Queue("art", ".svg", &Baker::AddPicture);
        Queue("text", "", &Baker::AddCopy);
        Queue("config", "", &Baker::AddCopy);
        for (const Font& font : kFonts) jobs_.push_back({font.file, fs::path("fonts") / font.name, &Baker::AddCopy});
        // Returns only when the workers have ended, so the manifest is complete, and the steps
        // below can read the shared members without the lock.
        RunJobs();
        Write("manifest.json", manifest_.dump(1) + "\n");
        RemoveStale();
        // Comes last, so that it describes files that are all in place.
        WriteFile(folders_.output / kLedger, ledger_.dump(1));
        // Threads finish in no fixed order; sorting makes the report the same from run to run.
        std::ranges::sort(report_.errors);
        return report_;
    }

private:
    using Make = std::function<void(const fs::path& target)>;
    using Add = void (Baker::*)(const fs::path& source, const fs::path& relative);

    struct Job {
        fs::path source;
        // Below the sources folder. The output goes to the same place below the output folder,
        // where pictures and clips get another extension.
        fs::path relative;
        Add add;
    };

    // "art/kit/coin.svg" is "kit/coin".
    static std::string AssetName(const fs::path& relative) {
        return relative.lexically_relative(*relative.begin()).replace_extension().generic_string();
    }

    void Queue(const char* folder, std::string_view extension, Add add) {
        if (!fs::is_directory(folders_.sources / folder)) return;
        for (const auto& entry : fs::recursive_directory_iterator(folders_.sources / folder)) {
            const fs::path& path = entry.path();
            // Files that start with a dot or an underscore make no output of their own:
            // "_parts.svg" is there for other pictures to use. Only the file's name counts, not
            // its folder's.
            if (!entry.is_regular_file() || path.filename().string().find_first_of("._") == 0) continue;
            if (extension.empty() || path.extension() == extension) {
                jobs_.push_back({path, path.lexically_relative(folders_.sources), add});
            }
        }
    }

    void RunJobs() {
        std::atomic<std::size_t> next = 0;
        // hardware_concurrency may be 0 when unknown, hence the minimum of one. Declared after
        // `next`, the threads are joined before the counter they share goes away.
        std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
        for (std::jthread& worker : workers) {
            worker = std::jthread([&] {
                for (std::size_t index; (index = next++) < jobs_.size();) RunJob(jobs_[index]);
            });
        }
    }

    // Runs on a worker thread, where an exception that got out would end the process. Only a
    // SourceError knows its line.
    void RunJob(const Job& job) {
        try {
            (this->*job.add)(job.source, job.relative);
        } catch (const std::exception& error) {
            const auto* located = dynamic_cast<const SourceError*>(&error);
            const std::string line = located ? fmt::format(":{}", located->Line()) : "";
            const std::scoped_lock lock(mutex_);
            report_.errors.push_back(fmt::format("{}{}: {}", job.source.string(), line, error.what()));
        }
    }

    void AddPicture(const fs::path& source, const fs::path& relative) {
        const Picture picture = ReadPicture(source);
        const auto render = [&](int scale, const char* extension) {
            // The extension is part of the key, which keeps the two sizes of a picture apart in
            // the cache.
            Produce(fs::path(relative).replace_extension(extension), Key(extension, picture.content),
                    [&](const fs::path& target) { BakePicture(picture, scale, target); });
        };
        Json entry = {{"width", picture.width}, {"height", picture.height}};
        if (!picture.slice.empty()) entry["slice"] = picture.slice;
        render(2, ".png");
        // Exactly 500 x 400 = 200,000 pixels is not yet large.
        if (picture.width * picture.height > kLargePicturePixels) {
            render(1, ".half.png");
            entry["half"] = true;
        }
        // Reached only if rendering succeeded, so the manifest doesn't list a faulty picture.
        const std::scoped_lock lock(mutex_);
        manifest_["pictures"][AssetName(relative)] = std::move(entry);
    }

    void AddClip(const fs::path& source, const fs::path& relative) {
        const std::string text = ReadFile(source);
        const fs::path clip = fs::path(relative).replace_extension(".ogg");
        // The score is parsed only when the clip has to be made, not when the ledger or the cache
        // already has it.
        Produce(clip, Key(".ogg", text), [&](const fs::path& target) { BakeClip(ParseScore(text), target); });
        // Measured on the output file, so the manifest gets its length even when nothing was
        // baked.
        const double seconds = ClipSeconds(folders_.output / clip);
        const std::scoped_lock lock(mutex_);
        manifest_["clips"][AssetName(relative)] = seconds;
    }

    void AddCopy(const fs::path& source, const fs::path& relative) { Write(relative, ReadFile(source)); }

    void Write(const fs::path& relative, const std::string& bytes) {
        Update(relative, Key("copy", bytes), [&](const fs::path& target) { WriteFile(target, bytes); });
    }

    // Like `Update`, for work that is worth caching.
    void Produce(const fs::path& relative, const std::string& key, const Make& make) {
        Update(relative, key, [&](const fs::path& target) {
            std::error_code miss;
            // With an error code, a missing entry or an unusable cache is just a miss. The counts
            // below are of output files, not of sources.
            const bool cached = !folders_.cache.empty() && fs::copy_file(folders_.cache / key, target, miss);
            if (!cached) {
                make(target);
                StoreInCache(target, key);
            }
            const std::scoped_lock lock(mutex_);
            ++(cached ? report_.fromCache : report_.baked);
        });
    }

    void StoreInCache(const fs::path& file, const std::string& key) const {
        if (folders_.cache.empty()) return;
        try {
            // The entry gets its name only at Commit, so that another baker sharing the cache
            // doesn't pick up half a copy.
            const TemporaryFile copy(folders_.cache / key);
            fs::copy_file(file, copy.Path());
            copy.Commit();
        } catch (const fs::filesystem_error&) {
            // The cache only saves time: a read-only or full one mustn't fail the build.
        }
    }

    // Makes an output, unless the one that is there was made from the same key.
    void Update(const fs::path& relative, const std::string& key, const Make& make) {
        const fs::path target = folders_.output / relative;
        // An output without an entry yields null, which equals no key. The file must exist too, so
        // deleting an output is enough to have it made again. The old ledger doesn't change during
        // the run and needs no lock.
        if (oldLedger_.value(relative.string(), Json()) != key || !fs::exists(target)) {
            const TemporaryFile file(target);
            // If this throws, the target isn't replaced and the new ledger gets no entry.
            make(file.Path());
            // If the run is cut short from here on, the old ledger mustn't vouch for the new file.
            fs::remove(folders_.output / kLedger);
            file.Commit();
        }
        const std::scoped_lock lock(mutex_);
        ledger_[relative.string()] = key;
    }

    void RemoveStale() {
        std::vector<fs::path> stale;
        for (const char* folder : {"art", "sound", "text", "config", "fonts"}) {
            if (!fs::is_directory(folders_.output / folder)) continue;
            for (const auto& entry : fs::recursive_directory_iterator(folders_.output / folder)) {
                const std::string name = entry.path().lexically_relative(folders_.output);
                // The output of a source that has become faulty isn't in the new ledger either, so
                // its earlier version goes too. The paths are collected first because deleting
                // files during the walk could upset it.
                if (entry.is_regular_file() && !ledger_.contains(name)) stale.push_back(entry.path());
            }
        }
        for (const fs::path& path : stale) report_.removed += fs::remove(path);
    }

    const Folders& folders_;
    std::vector<Job> jobs_;
    Json oldLedger_;

    // Guards the members below while the jobs run.
    std::mutex mutex_;
    Json ledger_ = Json::object();
    // Both sections exist from the start, so they appear even when empty. Json sorts its keys, so
    // the order in which jobs finish doesn't show in the file.
    Json manifest_ = {{"pictures", Json::object()}, {"clips", Json::object()}};
    Report report_;
};

}  // namespace

Report Bake(const Folders& folders) {
    // Gives 1 when it was already started, so Bake can be called repeatedly.
    if (sodium_init() < 0) throw std::runtime_error("cannot start libsodium");
    if (!fs::is_directory(folders.sources)) throw std::runtime_error(folders.sources.string() + " is not a folder");
    // In a shared folder RemoveStale would delete the sources themselves: the ledger lists
    // "art/kit/coin.png", not "art/kit/coin.svg". `equivalent` fails on a missing path, so
    // existence is checked first.
    if (fs::exists(folders.output) && fs::equivalent(folders.sources, folders.output)) {
        throw std::runtime_error("the output folder must not be the source folder");
    }
    return Baker(folders).Run();
}

}  // namespace vorandel::baker
