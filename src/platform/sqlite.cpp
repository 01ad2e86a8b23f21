/*
 * Wraps an SQLite connection so that failures become `Error` exceptions and handles are released
 * by their owners. `RunBound` takes a compiled statement from the cache, binds the parameters,
 * copies out the rows and resets the statement for its next use. `Transaction` brackets several
 * such runs and rolls back unless `Commit` succeeded. A damaged file can be detected with
 * `CheckIntegrity` or `IsDamage` and moved away with `SetAside`.
 */
#include "platform/sqlite.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vorandel::sql {
namespace {

constexpr int kBusyTimeoutMs = 2000;
constexpr const char* kJournalSuffix = "-wal";

template <class T>
T ValueOr(const Value& value) {
    // No conversion takes place: a real 3.0 read as a whole number gives 0, as does a null, and a
    // number read as text gives an empty string.
    const T* held = std::get_if<T>(&value);
    return held ? *held : T{};
}

int Bind(sqlite3_stmt* statement, int index, const Value& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *whole);
    if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
    if (const auto* text = std::get_if<std::string>(&value)) {
        // `SQLITE_STATIC` means that SQLite keeps the pointer and makes no copy, so the text must
        // stay unchanged until the statement has finished stepping.
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, index);
}

Value Column(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, index)};
        case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
        case SQLITE_NULL: return {};
        default:
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
            // SQLite returns a null pointer for a blob of length zero, and a string can't be built
            // from that.
            return bytes ? std::string(bytes, sqlite3_column_bytes(statement, index)) : std::string();
    }
}

}  // namespace

bool Error::IsDamage() const { return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB; }

std::int64_t Row::Int(std::size_t column) const { return ValueOr<std::int64_t>(values.at(column)); }
double Row::Real(std::size_t column) const { return ValueOr<double>(values.at(column)); }
std::string Row::Text(std::size_t column) const { return ValueOr<std::string>(values.at(column)); }

void Database::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void Database::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(const std::string& path) {
    // SQLite would make the file readable by everyone; its journals copy the mode that they find.
    if (path != kInMemory) {
        // `O_EXCL` limits this to a file that doesn't exist yet; an existing one keeps its mode. A
        // failure is ignored here because `Open` meets the same trouble and reports it.
        if (const int file = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600); file >= 0) close(file);
    }
    Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // Every commit is synced before it returns: what the player has been shown survives a power cut, and neither file
    // can lose its latest commits apart from the other's.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
}

Database Database::OpenFrozen(const std::string& path) {
    // `immutable=1` makes SQLite ignore the journal, so opening a database with changes still in
    // it would silently show old data. An absent or empty journal holds nothing to miss.
    if (struct stat journal{}; stat((path + kJournalSuffix).c_str(), &journal) == 0 && journal.st_size > 0) {
        throw Error(SQLITE_CANTOPEN, "the latest changes are in a journal that can't be opened");
    }
    std::string uri = "file:";
    // In a URI, "?" would begin the options, "#" the fragment and "%" an escape. A path "a?b"
    // becomes "a%3Fb".
    for (const char c : path) uri += c == '%' ? "%25" : c == '?' ? "%3F" : c == '#' ? "%23" : std::string(1, c);
    Database database;
    database.Open(uri + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    return database;
}

void Database::Open(const std::string& name, int flags) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
    // Stored before the check, because SQLite usually hands out a connection even when opening
    // fails. It must still be closed, and `Check` reads the message from it.
    connection_.reset(connection);
    Check(result);
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
}

void Database::CheckIntegrity() {
    // The argument stops the check at the first problem. A sound file yields the single row "ok";
    // damage that stops the statement itself is thrown before the comparison.
    const std::string verdict = Run("PRAGMA quick_check(1)").at(0).Text(0);
    if (verdict != "ok") throw Error(SQLITE_CORRUPT, verdict);
}

void Database::Execute(const std::string& statements) {
    // Runs several statements in one text, whereas `Prepare` compiles only the first.
    Check(sqlite3_exec(connection_.get(), statements.c_str(), nullptr, nullptr, nullptr));
}

std::vector<Row> Database::RunBound(std::string_view statement, const std::vector<Value>& parameters) {
    // The deleter resets the statement and doesn't finalize it, since the cache owns it. It also
    // runs when binding or stepping throws, so the statement doesn't stay active.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> running(Prepare(statement), &sqlite3_reset);
    int index = 0;
    // SQLite numbers parameters from 1, hence the increment before use.
    for (const Value& parameter : parameters) Check(Bind(running.get(), ++index, parameter));

    std::vector<Row> rows;
    int result;
    while ((result = sqlite3_step(running.get())) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(running.get()); ++column) {
            row.values.push_back(Column(running.get(), column));
        }
    }
    if (result != SQLITE_DONE) Check(result);
    return rows;
}

sqlite3_stmt* Database::Prepare(std::string_view statement) {
    if (const auto found = prepared_.find(statement); found != prepared_.end()) return found->second.get();
    sqlite3_stmt* fresh = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), statement.data(), static_cast<int>(statement.size()), &fresh, nullptr));
    // Reached only after successful compilation, so a faulty statement is never cached. The key is
    // a copy, because the caller's view may not outlive the call.
    prepared_[std::string(statement)].reset(fresh);
    return fresh;
}

void Database::Check(int result) const {
    // The message belongs to the connection's latest call, so the check must come before any other
    // call on it.
    if (result != SQLITE_OK) throw Error(result, sqlite3_errmsg(connection_.get()));
}

// `IMMEDIATE` takes the write lock at the start, so waiting for another writer happens here and
// not halfway through. If this throws, no destructor runs and nothing is rolled back.
Transaction::Transaction(Database& database) : database_(&database) { database.Run("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
    if (!database_) return;
    try {
        database_->Run("ROLLBACK");
    } catch (const Error&) {
        // After some failures, a full disk among them, SQLite has rolled back by itself.
    }
}

void Transaction::Commit() {
    database_->Run("COMMIT");
    // Cleared only after the commit went through; if it throws, the destructor still tries to roll
    // back.
    database_ = nullptr;
}

std::string SetAside(const std::string& path) {
    std::string aside;
    int number = 0;
    do {
        // Tries ".damaged-1", ".damaged-2" and so on up to the first free name, because `rename`
        // would replace an earlier copy without a word.
        aside = path + ".damaged-" + std::to_string(++number);
    } while (access(aside.c_str(), F_OK) == 0);
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        throw Error(SQLITE_CANTOPEN,
                    std::string("the file is damaged and can't be set aside: ") + std::strerror(errno));
    }
    // The journal goes with its database, so that a new file at the old path doesn't meet it. It
    // may not exist, so the result is ignored.
    std::rename((path + kJournalSuffix).c_str(), (aside + kJournalSuffix).c_str());
    return aside;
}

}  // namespace vorandel::sql
