// The device's key-value store of whole numbers, decimals and texts. Reached with `Service<PreferenceStore>()`.
//
// Reads and writes touch memory only. What one step changed is committed together at its end, so it reaches the disk
// together or not at all: crediting a win and clearing its source can't be torn apart by a crash. The game begins that
// commit on a thread of the store's own and goes on drawing while the disk syncs; the picture and the next step wait
// for it.
#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "engine/core/signal.h"

namespace vorandel {

namespace sql {
class Database;
}

class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;

    static constexpr std::string_view kFileName = "preferences.db";
    // While writes fail, only one call of `Commit` in so many tries again.
    static constexpr int kCommitsPerRetry = 60;

    // Keeps nothing beyond its own life.
    PreferenceStore();
    // Loads the file, or starts empty when there is none or it is damaged. Throws std::runtime_error when a file exists
    // and can be neither read nor set aside, because playing on would overwrite what it holds.
    explicit PreferenceStore(std::string path);
    // Doesn't commit: an unfinished step is dropped, as in a crash. A commit already begun is finished.
    ~PreferenceStore();

    // An absent key, or one of another type, gives the fallback. A whole number also reads as a decimal.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    const Value* Find(std::string_view key) const;
    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
    std::vector<std::string> KeysStartingWith(std::string_view prefix) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void Set(std::string_view key, Value value);
    void DeleteKey(std::string_view key);

    // Writes every unsaved change in one transaction; false when some remain. They are kept for a later call.
    bool Commit();
    // The same, but tries at once however recently a write failed. For the last moment before quitting.
    bool Flush();

    // `Commit` in two halves. The first hands the changes to the store's thread and returns; the disk's trouble and the
    // actions that waited for it are dealt with by `Settle`, on the caller's thread. Each call settles the one before.
    void BeginCommit();
    // Waits until the commit begun last is on the disk or has failed. It runs nothing: for what mustn't be shown before
    // it is kept, such as a picture.
    void AwaitDisk();
    // Waits as `AwaitDisk` does, then acts on the outcome as `Commit` would: false when that commit failed, or when
    // none was begun because writes still fail.
    bool Settle();

    // Runs the action once everything set so far is on the disk: at once when it is, else after the commit that puts it
    // there. A request that must not be sent before its record is kept waits so. Dropped with the store, as in a crash.
    void WhenSaved(std::function<void()> action);

    // The name under which a damaged file was kept, when the store started empty for that reason.
    const std::optional<std::string>& setAsideAs() const { return setAsideAs_; }

    // Raised with the reason when writing stops working, and not again until it has worked.
    Signal<const std::string&> onWriteFailed;

private:
    using Changes = std::vector<std::pair<std::string, std::optional<Value>>>;
    struct Outcome {
        std::optional<std::string> error;
        bool damaged = false;
    };
    // A commit on its way: the changes and its outcome are shared with the store's thread, under `mutex_`.
    struct Flight {
        Changes changes;
        std::optional<Outcome> outcome;
        std::vector<std::function<void()>> whenSaved;
    };

    void Open();
    void Load(sql::Database& database);
    // Settles the commit before, then begins one unless writes fail and it isn't yet their turn to try again.
    void Begin(bool onOwnThread);
    void Launch(bool onOwnThread);
    Outcome Write(const Changes& changes);
    void RunWriter(std::stop_token stop);

    std::string path_;
    std::unique_ptr<sql::Database> database_;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> unsaved_;
    std::optional<std::string> setAsideAs_;
    std::vector<std::function<void()>> whenSaved_;
    bool failing_ = false;
    int commitsSinceAttempt_ = 0;

    std::optional<Flight> flight_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    // Started with the first commit that it takes. Last, so that it stops before the rest is gone.
    std::jthread writer_;
};

}  // namespace vorandel
