// The device's key-value store of whole numbers, decimals and texts. Reached with `Service<PreferenceStore>()`.
//
// Reads and writes touch memory only. The application calls `Commit` at the end of each step, so what one step changed
// reaches the disk together or not at all: crediting a win and clearing its source can't be torn apart by a crash.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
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
    // Doesn't commit: an unfinished step is dropped, as in a crash.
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

    // Runs the action once everything set so far is on the disk: at once when it is, else after the commit that puts it
    // there. A request that must not be sent before its record is kept waits so. Dropped with the store, as in a crash.
    void WhenSaved(std::function<void()> action);

    // The name under which a damaged file was kept, when the store started empty for that reason.
    const std::optional<std::string>& setAsideAs() const { return setAsideAs_; }

    // Raised with the reason when writing stops working, and not again until it has worked.
    Signal<const std::string&> onWriteFailed;

private:
    void Open();
    void Load(sql::Database& database);
    void Write();

    std::string path_;
    std::unique_ptr<sql::Database> database_;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> unsaved_;
    std::optional<std::string> setAsideAs_;
    std::vector<std::function<void()>> whenSaved_;
    bool failing_ = false;
    int commitsSinceAttempt_ = 0;
};

}  // namespace vorandel
