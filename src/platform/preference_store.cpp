/*
 * Keeps all preferences in a map and writes the changed ones to an SQLite file in one transaction.
 * `Set` and `DeleteKey` note keys in `unsaved_`; `Launch` pairs them with their current values in
 * a flight, which is written on the caller's thread or the store's own. `Settle` waits for the
 * outcome, then runs the waiting actions or puts the keys back for another attempt. At most one
 * flight exists at a time, so each commit settles the one before it. The flight's outcome, guarded
 * by the mutex, tells whose turn it is to use the database.
 */
#include "platform/preference_store.h"

#include <sys/stat.h>

#include <stdexcept>
#include <utility>

#include "platform/sqlite.h"

namespace vorandel {
namespace {

bool HoldsData(const std::string& path) {
    struct stat file {};
    return stat(path.c_str(), &file) == 0 && file.st_size > 0;
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::~PreferenceStore() { AwaitDisk(); }

PreferenceStore::PreferenceStore(std::string path) : path_(std::move(path)) {
    // Asked before `Open`, which may create the file. An empty file counts as none.
    const bool existed = HoldsData(path_);
    try {
        Open();
        Load(*database_);
        return;
    } catch (const sql::Error& error) {
        database_.reset();
        // The next write opens the file again, and reports if that still fails.
        try {
            if (error.IsDamage()) {
                setAsideAs_ = sql::SetAside(path_);
            } else if (existed) {
                // The file is sound but couldn't be opened or read the usual way, so its values
                // are taken from a frozen view and `database_` stays null until a write.
                sql::Database frozen = sql::Database::OpenFrozen(path_);
                Load(frozen);
            }
        } catch (const sql::Error& fatal) {
            throw std::runtime_error("can't read the saved game " + path_ + ": " + fatal.what());
        }
    }
}

void PreferenceStore::Open() {
    auto database = std::make_unique<sql::Database>(path_);
    database->Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    // Assigned only once the table exists, so a connection held here can be written to without
    // another check.
    database_ = std::move(database);
}

void PreferenceStore::Load(sql::Database& database) {
    database.CheckIntegrity();
    for (const sql::Row& row : database.Run("SELECT key, value FROM preferences")) {
        // A value of any other type is skipped, and its key reads as absent.
        const sql::Value& value = row.values[1];
        if (const auto* whole = std::get_if<std::int64_t>(&value)) values_[row.Text(0)] = static_cast<int>(*whole);
        if (const auto* real = std::get_if<double>(&value)) values_[row.Text(0)] = static_cast<float>(*real);
        if (const auto* text = std::get_if<std::string>(&value)) values_[row.Text(0)] = *text;
    }
}

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    // `std::get_if` gives null for a null pointer too, so an absent key and one of another type
    // both end in the fallback.
    const int* value = std::get_if<int>(Find(key));
    return value ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const Value* value = Find(key);
    if (const float* real = std::get_if<float>(value)) return *real;
    if (const int* whole = std::get_if<int>(value)) return static_cast<float>(*whole);
    return fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = std::get_if<std::string>(Find(key));
    return value ? *value : std::string(fallback);
}

std::vector<std::string> PreferenceStore::KeysStartingWith(std::string_view prefix) const {
    std::vector<std::string> keys;
    // Keys are sorted, so those that share a prefix stand together and the loop can stop at the
    // first that differs.
    for (auto entry = values_.lower_bound(prefix); entry != values_.end() && entry->first.starts_with(prefix);
         ++entry) {
        keys.push_back(entry->first);
    }
    return keys;
}

void PreferenceStore::Set(std::string_view key, Value value) {
    // Equality covers the type: a whole 1 over a decimal 1.0 is a change and gets saved.
    if (const Value* held = Find(key); held && *held == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    unsaved_.emplace(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    // Noted before the erasure, because `key` may be a view of the very text that the map holds.
    unsaved_.emplace(key);
    values_.erase(found);
}

bool PreferenceStore::Commit() {
    Begin(false);
    return Settle();
}

bool PreferenceStore::Flush() {
    // Brings back the changes of a commit that failed, so that the launch below includes them.
    Settle();
    commitsSinceAttempt_ = 0;
    Launch(false);
    return Settle();
}

void PreferenceStore::BeginCommit() { Begin(true); }

void PreferenceStore::Begin(bool onOwnThread) {
    Settle();
    // After a failed attempt the next 59 calls stop here and the 60th tries again. Without a
    // flight, `Settle` then returns false.
    if (failing_ && ++commitsSinceAttempt_ < kCommitsPerRetry) return;
    commitsSinceAttempt_ = 0;
    Launch(onOwnThread);
}

void PreferenceStore::AwaitDisk() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return !flight_ || flight_->outcome; });
}

bool PreferenceStore::Settle() {
    std::optional<Flight> landed;
    {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return !flight_ || flight_->outcome; });
        // Taken out under the lock, so the actions below run without it and find no flight in
        // their way.
        landed = std::exchange(flight_, std::nullopt);
    }
    if (!landed) return !failing_;
    const Outcome& outcome = *landed->outcome;
    if (!outcome.error) {
        failing_ = false;
        for (const std::function<void()>& action : landed->whenSaved) action();
        return true;
    }
    // Only the keys return. `Launch` looks the values up anew, so anything set since then wins
    // over what failed.
    for (const auto& [key, value] : landed->changes) unsaved_.insert(key);
    // Memory still holds everything, so the next attempt fills a new file.
    if (outcome.damaged) {
        for (const auto& [key, value] : values_) unsaved_.insert(key);
    }
    // Put in front, so that older actions still run before newer ones.
    whenSaved_.insert(whenSaved_.begin(), std::make_move_iterator(landed->whenSaved.begin()),
                      std::make_move_iterator(landed->whenSaved.end()));
    if (!std::exchange(failing_, true)) onWriteFailed.Emit(*outcome.error);
    return false;
}

void PreferenceStore::WhenSaved(std::function<void()> action) {
    if (!unsaved_.empty()) return whenSaved_.push_back(std::move(action));
    // Only this thread begins and settles commits, so it may look at whether one is on its way without the lock.
    if (flight_) return flight_->whenSaved.push_back(std::move(action));
    action();
}

void PreferenceStore::Launch(bool onOwnThread) {
    Flight flight;
    flight.whenSaved = std::exchange(whenSaved_, {});
    // Without a path no changes are gathered, and the commit counts as a success at once.
    if (!path_.empty()) {
        for (const std::string& key : unsaved_) {
            const Value* value = Find(key);
            flight.changes.emplace_back(key, value ? std::optional(*value) : std::nullopt);
        }
    }
    unsaved_.clear();
    if (flight.changes.empty()) {
        // An outcome without an error means success, so actions that waited still run in `Settle`.
        flight.outcome.emplace();
    } else if (!onOwnThread) {
        flight.outcome = Write(flight.changes);
    }
    std::scoped_lock lock(mutex_);
    flight_ = std::move(flight);
    if (flight_->outcome) return;
    if (!writer_.joinable()) writer_ = std::jthread([this](std::stop_token stop) { RunWriter(std::move(stop)); });
    wake_.notify_all();
}

void PreferenceStore::RunWriter(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    // Once a stop is requested the wait returns whether a flight is pending: a pending one is
    // still written, and with none the loop ends.
    while (wake_.wait(lock, stop, [this] { return flight_ && !flight_->outcome; })) {
        // Nothing else touches the changes of a flight, nor the database, until its outcome is in.
        const Changes& changes = flight_->changes;
        lock.unlock();
        Outcome outcome = Write(changes);
        lock.lock();
        flight_->outcome = std::move(outcome);
        wake_.notify_all();
    }
}

PreferenceStore::Outcome PreferenceStore::Write(const Changes& changes) {
    try {
        if (!database_) Open();
        sql::Transaction transaction(*database_);
        for (const auto& [key, value] : changes) {
            const auto store = [&](const auto& held) {
                database_->Run("INSERT OR REPLACE INTO preferences VALUES (?, ?)", key, held);
            };
            if (value) {
                std::visit(store, *value);
            } else {
                database_->Run("DELETE FROM preferences WHERE key = ?", key);
            }
        }
        transaction.Commit();
        return {};
    } catch (const sql::Error& error) {
        // A connection that was opened while the file was read-only stays so; the next attempt starts afresh.
        database_.reset();
        if (!error.IsDamage()) return {.error = error.what()};
        try {
            sql::SetAside(path_);
        } catch (const sql::Error& aside) {
            // `damaged` stays false because the old file is still in place; only this flight's
            // keys are tried again.
            return {.error = aside.what()};
        }
        return {.error = error.what(), .damaged = true};
    }
}

}  // namespace vorandel
