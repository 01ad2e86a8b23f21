/*
 * Wraps SQLite's default VFS in one that passes calls on to the real files but can interfere with
 * writes, truncations, syncs and deletions. `Open` puts a `File` with the table `kMethods` in
 * front of each real file. `Write` and `Truncate` ask `Strike` whether they may go ahead, then let
 * `NoteUndo` save what they are about to destroy; `Sync` drops those records, and `CutPower` plays
 * back the ones that are left. A crash closes nothing: it raises `generation_`, which makes the
 * handles opened before it dead while later ones work.
 */
#include "platform/storage_faults.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstring>
#include <new>
#include <stdexcept>

namespace vorandel {

// SQLite allocates `szOsFile` bytes per handle and knows only the `sqlite3_file` at their start,
// so `base` must stay the first member for the cast in `Of` to hold. `real` is a separate
// allocation that this object owns until `Close`.
struct StorageFaults::File {
    sqlite3_file base;
    sqlite3_file* real;
    StorageFaults* owner;
    int generation;
    // Empty for a temporary file, which no crash keeps.
    std::string path;

    static File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
    const sqlite3_io_methods& Real() const { return *real->pMethods; }
};

struct StorageFaults::FileMethods {
    static int Close(sqlite3_file* handle) {
        File& file = File::Of(handle);
        const int result = file.Real().xClose(file.real);
        // Dead handles are counted down too, since `Delete` does nothing until the last of them is
        // closed.
        --file.owner->openByGeneration_[file.generation];
        sqlite3_free(file.real);
        // The memory belongs to SQLite and the object was placed in it, so only the destructor
        // runs.
        file.~File();
        return result;
    }
    static int Read(sqlite3_file* handle, void* data, int amount, sqlite3_int64 offset) {
        File& file = File::Of(handle);
        return file.Real().xRead(file.real, data, amount, offset);
    }
    static int Write(sqlite3_file* handle, const void* data, int amount, sqlite3_int64 offset) {
        File& file = File::Of(handle);
        if (const auto struck = file.owner->Strike(file)) return *struck;
        // Must come before the write, because it reads the old bytes from the file itself.
        file.owner->NoteUndo(file, offset, amount);
        return file.Real().xWrite(file.real, data, amount, offset);
    }
    static int Truncate(sqlite3_file* handle, sqlite3_int64 size) {
        File& file = File::Of(handle);
        if (const auto struck = file.owner->Strike(file)) return *struck;
        sqlite3_int64 now = 0;
        // Only a truncation that shrinks the file loses bytes. Cutting 10000 bytes to 4096 saves
        // the 5904 from offset 4096 on.
        if (file.Real().xFileSize(file.real, &now) == SQLITE_OK && now > size)
            file.owner->NoteUndo(file, size, now - size);
        return file.Real().xTruncate(file.real, size);
    }
    static int Sync(sqlite3_file* handle, int flags) {
        File& file = File::Of(handle);
        // A dead process makes nothing durable, so its sync isn't counted and leaves the undo
        // records for a later power cut.
        if (file.owner->IsDead(file)) return SQLITE_OK;
        const int result = file.Real().xSync(file.real, flags);
        ++file.owner->syncs_;
        if (result == SQLITE_OK) file.owner->unsynced_.erase(file.path);
        return result;
    }
    static int FileSize(sqlite3_file* handle, sqlite3_int64* size) {
        File& file = File::Of(handle);
        return file.Real().xFileSize(file.real, size);
    }
    static int Lock(sqlite3_file* handle, int level) {
        File& file = File::Of(handle);
        return file.Real().xLock(file.real, level);
    }
    static int Unlock(sqlite3_file* handle, int level) {
        File& file = File::Of(handle);
        return file.Real().xUnlock(file.real, level);
    }
    static int CheckReservedLock(sqlite3_file* handle, int* result) {
        File& file = File::Of(handle);
        return file.Real().xCheckReservedLock(file.real, result);
    }
    static int FileControl(sqlite3_file* handle, int operation, void* argument) {
        File& file = File::Of(handle);
        return file.Real().xFileControl(file.real, operation, argument);
    }
    static int SectorSize(sqlite3_file* handle) {
        File& file = File::Of(handle);
        return file.Real().xSectorSize(file.real);
    }
    static int DeviceCharacteristics(sqlite3_file* handle) {
        File& file = File::Of(handle);
        return file.Real().xDeviceCharacteristics(file.real);
    }
    static int ShmMap(sqlite3_file* handle, int region, int size, int extend, void volatile** memory) {
        File& file = File::Of(handle);
        return file.Real().xShmMap(file.real, region, size, extend, memory);
    }
    static int ShmLock(sqlite3_file* handle, int offset, int count, int flags) {
        File& file = File::Of(handle);
        return file.Real().xShmLock(file.real, offset, count, flags);
    }
    static void ShmBarrier(sqlite3_file* handle) {
        File& file = File::Of(handle);
        file.Real().xShmBarrier(file.real);
    }
    static int ShmUnmap(sqlite3_file* handle, int deleteFlag) {
        File& file = File::Of(handle);
        return file.Real().xShmUnmap(file.real, deleteFlag);
    }

    // Without memory mapping, which would write past the layer.
    static constexpr sqlite3_io_methods kMethods = {
        2,
        Close,
        Read,
        Write,
        Truncate,
        Sync,
        FileSize,
        Lock,
        Unlock,
        CheckReservedLock,
        FileControl,
        SectorSize,
        DeviceCharacteristics,
        ShmMap,
        ShmLock,
        ShmBarrier,
        ShmUnmap,
        nullptr,
        nullptr,
    };
};

StorageFaults::StorageFaults() : vfs_(std::make_unique<sqlite3_vfs>()), base_(sqlite3_vfs_find(nullptr)) {
    if (!base_) throw std::runtime_error("SQLite has no file layer");
    *vfs_ = *base_;
    // SQLite reserves this much for each handle; `Open` allocates the real file's own size
    // separately.
    vfs_->szOsFile = sizeof(File);
    vfs_->zName = "vorandel-faults";
    vfs_->pAppData = this;
    vfs_->xOpen = Open;
    vfs_->xDelete = Delete;
    sqlite3_vfs_register(vfs_.get(), 1);
}

StorageFaults::~StorageFaults() {
    sqlite3_vfs_unregister(vfs_.get());
    // Registering a layer that is already known just makes it the default again.
    sqlite3_vfs_register(base_, 1);
}

// The numbers count from construction, not from this call, and `Clear` doesn't reset `writes_`. A
// caller that wants the next write to fail passes `writes() + 1`.
void StorageFaults::Fail(Failure failure, int first, int count) {
    failure_ = failure;
    failFrom_ = first;
    failCount_ = count;
}

void StorageFaults::CrashAt(int write) {
    crashAt_ = write;
    cutsPower_ = false;
}

void StorageFaults::CutPowerAt(int write) {
    crashAt_ = write;
    cutsPower_ = true;
}

void StorageFaults::CutPower() {
    Crash();
    for (auto& [path, undos] : unsynced_) {
        // Uses plain system calls, so the rollback is neither counted nor struck. A file that
        // can't be opened, such as one that is gone, is skipped.
        const int descriptor = open(path.c_str(), O_RDWR | O_CLOEXEC);
        if (descriptor < 0) continue;
        // Newest first, since each record holds what the write before it left. If 50 bytes are
        // appended to a file of 100 and then overwritten, the first step restores the file of 150
        // and the second cuts it back to 100.
        for (auto undo = undos.rbegin(); undo != undos.rend(); ++undo) {
            if (pwrite(descriptor, undo->bytes.data(), undo->bytes.size(), undo->offset) < 0) break;
            if (ftruncate(descriptor, undo->sizeBefore) != 0) break;
        }
        close(descriptor);
    }
    unsynced_.clear();
}

void StorageFaults::Clear() {
    failure_ = Failure::None;
    crashAt_ = 0;
    only_.clear();
}

int StorageFaults::Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* handle, int flags, int* flagsOut) {
    auto& self = *static_cast<StorageFaults*>(vfs->pAppData);
    auto* real = static_cast<sqlite3_file*>(sqlite3_malloc(self.base_->szOsFile));
    if (!real) return SQLITE_NOMEM;
    // Zeroed so that `pMethods` reads as null if the layer below fails before setting it.
    std::memset(real, 0, self.base_->szOsFile);
    const int result = self.base_->xOpen(self.base_, name, real, flags, flagsOut);
    if (result != SQLITE_OK || !real->pMethods) {
        // A layer may set `pMethods` even when opening fails, and then the file still has to be
        // closed.
        if (real->pMethods) real->pMethods->xClose(real);
        sqlite3_free(real);
        // Null tells SQLite that there is nothing to close in this handle.
        handle->pMethods = nullptr;
        return result == SQLITE_OK ? SQLITE_CANTOPEN : result;
    }
    auto* file = new (handle) File{{&FileMethods::kMethods}, real, &self, self.generation_, name ? name : ""};
    ++self.openByGeneration_[file->generation];
    return SQLITE_OK;
}

int StorageFaults::Delete(sqlite3_vfs* vfs, const char* name, int syncDirectory) {
    auto& self = *static_cast<StorageFaults*>(vfs->pAppData);
    // A dead process deletes nothing; what it leaves is what the next start finds.
    for (const auto& [generation, open] : self.openByGeneration_) {
        // A deletion comes with a name but no handle, so it can't be told who asks. While a file
        // of an earlier generation is open, the dead process is taken to be asking and is told
        // that it succeeded.
        if (generation < self.generation_ && open > 0) return SQLITE_OK;
    }
    // Otherwise a later power cut would write the old file's bytes into a new one of the same
    // name.
    self.unsynced_.erase(name);
    return self.base_->xDelete(self.base_, name, syncDirectory);
}

bool StorageFaults::IsDead(const File& file) const { return file.generation < generation_; }

// Gives each live write or truncation its number, whether or not it then fails. Dead handles get
// SQLITE_OK, so that SQLite carries on as if the data were stored.
std::optional<int> StorageFaults::Strike(const File& file) {
    if (IsDead(file)) return SQLITE_OK;
    // Files that don't match take no number either, so while `only_` is set the planned numbers
    // count matching files alone.
    if (!only_.empty() && file.path.find(only_) == std::string::npos) return std::nullopt;
    ++writes_;
    // With `>=`, a number that has already passed strikes at the next counted write.
    if (crashAt_ > 0 && writes_ >= crashAt_) {
        cutsPower_ ? CutPower() : Crash();
        return SQLITE_OK;
    }
    // With `failFrom_` 5 and `failCount_` 2, writes 5 and 6 fail and write 7 goes through.
    const bool failing =
        failure_ != Failure::None && writes_ >= failFrom_ && (failCount_ < 0 || writes_ < failFrom_ + failCount_);
    if (failing) return failure_ == Failure::Full ? SQLITE_FULL : SQLITE_IOERR_WRITE;
    return std::nullopt;
}

void StorageFaults::NoteUndo(File& file, long long offset, long long size) {
    if (file.path.empty()) return;
    sqlite3_int64 sizeBefore = 0;
    if (file.Real().xFileSize(file.real, &sizeBefore) != SQLITE_OK) return;
    Undo undo{offset, {}, sizeBefore};
    if (offset < sizeBefore) {
        // Only the overlap with the old content needs saving: 4096 bytes written at 8192 into a
        // file of 10000 save 10000 - 8192 = 1808. Whatever lies beyond disappears when the old
        // size is restored.
        undo.bytes.resize(std::min(size, sizeBefore - offset));
        if (file.Real().xRead(file.real, undo.bytes.data(), static_cast<int>(undo.bytes.size()), offset) != SQLITE_OK)
            undo.bytes.clear();
    }
    unsynced_[file.path].push_back(std::move(undo));
}

// Resetting `crashAt_` makes a plan strike once, so that files opened afterwards can write.
void StorageFaults::Crash() {
    ++crashes_;
    ++generation_;
    crashAt_ = 0;
}

}  // namespace vorandel
