// Trouble on demand between SQLite and the disk, for tests and the lab: a write that fails, a disk that fills and
// empties again, a crash at the Nth write, and a power cut that loses whatever wasn't synced yet.
//
// While it lives it is SQLite's default file layer, for both of the game's files; files opened earlier keep the layer
// that they had. It must outlive every database opened through it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3_vfs;
struct sqlite3_file;

namespace vorandel {

class StorageFaults {
public:
    enum class Failure {
        None,
        Error,  // the write fails, as a failing device's does
        Full,   // the disk is full
    };

    StorageFaults();
    ~StorageFaults();
    StorageFaults(const StorageFaults&) = delete;
    StorageFaults& operator=(const StorageFaults&) = delete;

    // Writes so far, counted from 1, and the syncs that made them durable.
    int writes() const { return writes_; }
    int syncs() const { return syncs_; }

    // Writes numbered `first` to `first + count - 1` fail so; a count below 0 lasts until `Clear`.
    void Fail(Failure failure, int first, int count = 1);
    // From now until `Clear`, only files whose path contains this are struck, as if the others were on another disk.
    void StrikeOnly(std::string pathPart) { only_ = std::move(pathPart); }
    // The process dies just before the write of that number: neither it nor any later write of the files open then
    // reaches the disk. What is opened after the crash works again.
    void CrashAt(int write);
    // A crash, and then every write since its file was last synced is undone, as the disk's cache would lose it.
    void CutPower();
    // The same, just before the write of that number.
    void CutPowerAt(int write);
    // How many crashes and power cuts have come so far.
    int crashes() const { return crashes_; }
    void Clear();

    struct File;
    struct FileMethods;

private:
    struct Undo {
        long long offset;
        std::string bytes;
        long long sizeBefore;
    };

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* flagsOut);
    static int Delete(sqlite3_vfs* vfs, const char* name, int syncDirectory);

    bool IsDead(const File& file) const;
    // None when the write goes ahead; else what it returns.
    std::optional<int> Strike(const File& file);
    void NoteUndo(File& file, long long offset, long long size);
    void Crash();

    std::unique_ptr<sqlite3_vfs> vfs_;
    sqlite3_vfs* base_;
    int writes_ = 0;
    int syncs_ = 0;
    Failure failure_ = Failure::None;
    int failFrom_ = 0;
    int failCount_ = 0;
    int crashAt_ = 0;
    bool cutsPower_ = false;
    std::string only_;
    int crashes_ = 0;
    // Files opened before the latest crash belong to a dead process.
    int generation_ = 0;
    std::map<int, int> openByGeneration_;
    std::map<std::string, std::vector<Undo>> unsynced_;
};

}  // namespace vorandel
