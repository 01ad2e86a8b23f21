// The little of SQLite that the preference store and the embedded backend need. Values are always bound, never spliced
// into the SQL.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace vorandel::sql {

class Error : public std::runtime_error {
public:
    Error(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

    // The file is corrupt or is no database, as opposed to a full disk or a lock.
    bool IsDamage() const;

private:
    int code_;
};

using Value = std::variant<std::monostate, std::int64_t, double, std::string>;

struct Row {
    std::vector<Value> values;

    // A column of another type reads as 0 or empty.
    std::int64_t Int(std::size_t column) const;
    double Real(std::size_t column) const;
    std::string Text(std::size_t column) const;
};

class Database {
public:
    static constexpr const char* kInMemory = ":memory:";

    // Opens or makes the file, readable by its user only, in WAL mode with every commit synced. Every operation throws
    // `Error` on failure.
    explicit Database(const std::string& path);

    // For reading a file beside which nothing can be written. It doesn't see changes that are still in the journal,
    // so it refuses a file that has any.
    static Database OpenFrozen(const std::string& path);

    // Throws an error that `IsDamage` unless the file's structure is sound.
    void CheckIntegrity();

    // Statements without parameters, such as a schema.
    void Execute(const std::string& statements);

    // Runs one statement with its `?` parameters and returns its rows.
    template <class... Parameters>
    std::vector<Row> Run(std::string_view statement, const Parameters&... parameters) {
        return RunBound(statement, {ToValue(parameters)...});
    }

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    Database() = default;

    template <class T>
    static Value ToValue(const T& value) {
        if constexpr (std::is_integral_v<T>) {
            return static_cast<std::int64_t>(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<double>(value);
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            return std::string(value);
        } else {
            return value;
        }
    }

    void Open(const std::string& name, int flags);
    std::vector<Row> RunBound(std::string_view statement, const std::vector<Value>& parameters);
    sqlite3_stmt* Prepare(std::string_view statement);
    void Check(int result) const;

    std::unique_ptr<sqlite3, Closer> connection_;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>, std::less<>> prepared_;
};

// Takes the write lock; rolls back unless committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    Database* database_;
};

// Renames a damaged, closed database and its journal to a name that is still free, and returns that name.
std::string SetAside(const std::string& path);

}  // namespace vorandel::sql
