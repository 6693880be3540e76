/*
 * Keeps preferences in memory and writes the changed ones to an SQLite table when Save is called.
 * Opening checks the file, reads its rows into a map and tries a write; a damaged file is renamed
 * and a new one started, while a busy or protected one is left in place and saving is off. Get and
 * Set work on the map alone, and Save turns the recorded changes into one transaction. Where the
 * write-ahead log is in use, a second thread with its own connection syncs it after a save.
 */
#include "engine/services/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <unistd.h>

#include <array>
#include <condition_variable>
#include <limits>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Stored in the kind column so a float 1 and an int 1 stay distinct.
enum Kind : int { kInt = 0, kFloat = 1, kString = 2 };

// The files SQLite may keep beside a database, named by appending these to its full file name.
constexpr std::array<const char*, 3> kSidecars = {"-journal", "-wal", "-shm"};

// Owns a prepared statement for one scope. Finalizing a null statement does nothing, so a failed
// prepare needs no special care.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return rc_ == SQLITE_OK; }
    int Code() const { return rc_; }
    sqlite3_stmt* Get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
};

// Busy, locked or read-only files are in use or protected, not damaged: they are never moved aside.
bool IsTransient(int code) {
    // The low byte is the primary result code and higher bits add detail: SQLITE_BUSY_SNAPSHOT is
    // 517, and 517 & 0xff is 5, SQLITE_BUSY.
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_INTERRUPT:
        case SQLITE_READONLY: return true;
        default: return false;
    }
}

// Looks at the name itself without following links, so a dangling link counts as taken. So does a
// name whose status cannot be read.
bool PathTaken(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found;
}

// Appends to the file name, "prefs.db" to "prefs.db-wal", where the / operator would make a child
// path.
fs::path WithSuffix(const fs::path& p, const std::string& suffix) {
    fs::path out = p;
    out += suffix;
    return out;
}

// The length comes from SQLite, so text with zero bytes inside is kept whole. An empty blob is
// reported as a null pointer and becomes an empty string.
std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, column));
    const int size = sqlite3_column_bytes(stmt, column);
    return data ? std::string(data, size_t(size)) : std::string();
}

// Syncs the write-ahead log into the database file on its own connection and thread, so a Save on
// the calling thread only writes and never waits for the disk.
class Checkpointer {
public:
    Checkpointer(fs::path file, int busyMs) : thread_([this, file = std::move(file), busyMs] { Run(file, busyMs); }) {}
    ~Checkpointer() {
        {
            // Set under the mutex, so the thread cannot miss it between testing the condition and
            // going to sleep.
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    // Asks for a checkpoint soon; requests made while one runs join the next.
    void Request() {
        {
            std::lock_guard lock(mutex_);
            pending_ = true;
        }
        wake_.notify_one();
    }

private:
    // Body of the thread. If its connection cannot be opened it still serves the loop, and
    // requests then do nothing; the log is synced later, by other connections.
    void Run(const fs::path& file, int busyMs) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            // A failed open can still hand back a connection, which has to be released.
            sqlite3_close_v2(db);
            db = nullptr;
        }
        if (db) sqlite3_busy_timeout(db, busyMs);
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return pending_ || stop_; });
            // What is still in the log at the end is synced when the store's own connection closes.
            if (stop_) break;
            // Cleared before unlocking, so a request that arrives during the checkpoint sets it
            // again and gets a round of its own.
            pending_ = false;
            // The mutex is free while the disk works, so Request does not wait for it. A passive
            // checkpoint in turn does not wait for readers or writers.
            lock.unlock();
            if (db) sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            lock.lock();
        }
        lock.unlock();
        sqlite3_close_v2(db);
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool pending_ = false;
    bool stop_ = false;
    // Last, so it starts after everything it uses.
    std::thread thread_;
};

}  // namespace

// The state behind the store. The map holds the current values; dirty and clearAll hold what the
// file does not have yet. db stays null while nothing is open, and the values remain usable
// without it.
struct SqlitePreferenceStore::Impl {
    using Map = std::map<std::string, PreferenceValue, std::less<>>;

    fs::path file;
    SqliteStoreOptions options;
    sqlite3* db = nullptr;
    Map values;
    // Keys to write at the next Save: one still in values is stored, one no longer there is
    // deleted from the table.
    std::set<std::string, std::less<>> dirty;
    // The whole table is to be emptied before the dirty keys are written.
    bool clearAll = false;
    // Set once a trial write has succeeded; while false, Save just counts a failure.
    bool durable = false;
    bool wal = false;
    // Statements of a Save, prepared once.
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
    sqlite3_stmt* clear = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    std::unique_ptr<Checkpointer> checkpointer;
    // The total over the store's life, while failuresSinceSave starts again at zero after a good
    // save.
    int failedSaves = 0;
    int failuresSinceSave = 0;
    std::string lastFailure;

    void Open();
    int TryOpen(std::string& reason);
    void FinishOpen();
    bool PrepareWrites(std::string& reason);
    bool ReadRow(sqlite3_stmt* row);
    bool MoveAside(fs::path& movedTo, std::string& reason);
    bool Run(sqlite3_stmt* stmt);
    bool SaveFailed(const std::string& reason);
    void Close();
};

// Ends in one of three ways: open and writable, readable with saving off, or empty with saving
// off. The error log tells which, and the constructor does not fail for a bad file.
void SqlitePreferenceStore::Impl::Open() {
    const std::string name = file.string();
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (ec) {
        Debug::LogError(
            Format("PlayerPrefs: cannot create the folder {0} ({1}); preferences will not be saved in this run",
                   file.parent_path().string(), ec.message()));
        return;
    }

    std::string reason;
    const int rc = TryOpen(reason);
    if (rc == SQLITE_OK) {
        FinishOpen();
        return;
    }
    // A read that broke off halfway may have left some rows, which must not pass for the full set.
    values.clear();
    if (IsTransient(rc)) {
        Debug::LogError(
            Format("PlayerPrefs: cannot open {0} ({1}); preferences will not be saved in this run", name, reason));
        return;
    }
    if (!PathTaken(file)) {
        // Nothing there to set aside: the file could not be made.
        const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
        if (::access(folder.c_str(), W_OK) != 0)
            Debug::LogError(
                Format("PlayerPrefs: the folder {0} is not writable, so {1} cannot be created; preferences "
                       "will not be saved in this run",
                       folder.string(), file.filename().string()));
        else
            Debug::LogError(Format("PlayerPrefs: cannot create {0} ({1}); preferences will not be saved in this run",
                                   name, reason));
        return;
    }

    // What remains is a file that exists and cannot be read as a database. If it cannot be renamed
    // it is left there and no new one is started, so its data is not overwritten.
    fs::path movedTo;
    std::string moveError;
    if (!MoveAside(movedTo, moveError)) {
        Debug::LogError(
            Format("PlayerPrefs: cannot read {0} ({1}) and cannot move it aside ({2}); preferences will not be saved "
                   "in this run",
                   name, reason, moveError));
        return;
    }
    Debug::LogError(Format("PlayerPrefs: cannot read {0} ({1}); moved it to {2} and starting with empty preferences",
                           name, reason, movedTo.string()));

    // One retry on the now free name; a second failure is reported without moving anything more.
    std::string retryReason;
    if (TryOpen(retryReason) != SQLITE_OK) {
        values.clear();
        Debug::LogError(Format("PlayerPrefs: cannot create {0} ({1}); preferences will not be saved in this run", name,
                               retryReason));
        return;
    }
    FinishOpen();
}

// Runs after a successful TryOpen and decides whether the store may save. The write test comes
// before the switch to write-ahead logging, because that switch itself changes the file.
void SqlitePreferenceStore::Impl::FinishOpen() {
    const std::string name = file.string();
    // The values read stay in use either way; only saving is off.
    if (sqlite3_db_readonly(db, "main") == 1) {
        Debug::LogError(
            Format("PlayerPrefs: {0} is read-only; its preferences are used but will not be saved in this run", name));
        Close();
        return;
    }
    std::string reason;
    if (!PrepareWrites(reason)) {
        Debug::LogError(
            Format("PlayerPrefs: {0} cannot take writes ({1}); it is kept as it is, its preferences are "
                   "used but will not be saved in this run",
                   name, reason));
        Close();
        return;
    }
    durable = true;
    // Where the file system allows it, a commit only appends to the log: a killed process still keeps it,
    // and the syncs that guard against a power cut run on the checkpoint thread. A file that cannot take
    // writes is never switched, so it stays byte for byte as it was.
    wal = false;
    {
        Statement mode(db, "PRAGMA journal_mode=WAL");
        wal = mode.Ok() && sqlite3_step(mode.Get()) == SQLITE_ROW && ColumnText(mode.Get(), 0) == "wal";
    }
    if (wal && sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK) wal = false;
    if (wal) checkpointer = std::make_unique<Checkpointer>(file, int(options.busyTimeout.count()));
}

// Opens, checks and reads the file, leaving db open on SQLITE_OK and closed otherwise. It starts
// from a clean state, so Open can call it again after moving a file aside.
int SqlitePreferenceStore::Impl::TryOpen(std::string& reason) {
    Close();
    values.clear();
    // The message belongs to the connection, so it is taken before Close. A Statement may still be
    // alive at that point; sqlite3_close_v2 allows this and releases the connection once the last
    // statement is finalized.
    auto fail = [&](int code) {
        reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        Close();
        return code == SQLITE_OK ? SQLITE_ERROR : code;
    };

    // SQLite does not read the content at this point, so a file that is no database shows up at
    // the check below.
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_busy_timeout(db, int(options.busyTimeout.count()));

    {
        // The first row is either "ok" or the first problem found, so one step is enough.
        Statement check(db, "PRAGMA quick_check");
        if (!check.Ok()) return fail(check.Code());
        rc = sqlite3_step(check.Get());
        if (rc != SQLITE_ROW) return fail(rc);
        const std::string verdict = ColumnText(check.Get(), 0);
        if (verdict != "ok") {
            reason = "damaged: " + verdict;
            Close();
            return SQLITE_CORRUPT;
        }
    }

    // On a read-only file that already has the table this writes nothing and succeeds, so its
    // values can still be read; FinishOpen then turns saving off.
    rc = sqlite3_exec(db,
                      "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);

    // ReadRow's result is ignored on purpose: one bad entry is skipped with a warning and does not
    // make the file count as damaged.
    Statement select(db, "SELECT key, kind, value FROM prefs");
    if (!select.Ok()) return fail(select.Code());
    while ((rc = sqlite3_step(select.Get())) == SQLITE_ROW) ReadRow(select.Get());
    if (rc != SQLITE_DONE) return fail(rc);
    return SQLITE_OK;
}

// Prepares the statements a Save runs and tries a write that is rolled back, so a file that can be read
// but not written (a view or a trigger in place of the table, a lock held elsewhere) is found at open.
bool SqlitePreferenceStore::Impl::PrepareWrites(std::string& reason) {
    // The persistent flag tells SQLite that the statement will be kept and reused for long.
    const auto prepare = [&](const char* sql, sqlite3_stmt*& stmt) {
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) == SQLITE_OK;
    };
    // The chain stops at the first failure, so sqlite3_errmsg still describes it. Statements
    // already prepared are finalized by the Close in FinishOpen.
    const bool prepared = prepare("BEGIN IMMEDIATE", begin) && prepare("COMMIT", commit) &&
                          prepare("ROLLBACK", rollback) && prepare("DELETE FROM prefs", clear) &&
                          prepare("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", upsert) &&
                          prepare("DELETE FROM prefs WHERE key = ?1", remove);
    if (!prepared) {
        reason = sqlite3_errmsg(db);
        return false;
    }
    // BEGIN IMMEDIATE takes the write lock at once instead of at the first write, so a lock held
    // elsewhere fails here, after the busy timeout.
    if (!Run(begin)) {
        reason = sqlite3_errmsg(db);
        return false;
    }
    // A blob key cannot collide with a text key, and the rollback leaves the file as it was anyway.
    const int rc = sqlite3_exec(db, "INSERT INTO prefs (key, kind, value) VALUES (randomblob(16), 0, 0)", nullptr,
                                nullptr, nullptr);
    // Read before the rollback runs, which would replace the message.
    if (rc != SQLITE_OK) reason = sqlite3_errmsg(db);
    Run(rollback);
    return rc == SQLITE_OK;
}

// Accepts a row when its kind fits the stored type. The alternative of the variant is picked by
// index, so no conversion chooses it.
bool SqlitePreferenceStore::Impl::ReadRow(sqlite3_stmt* row) {
    std::string key = ColumnText(row, 0);
    const int kind = sqlite3_column_int(row, 1);
    const int type = sqlite3_column_type(row, 2);
    if (kind == kInt && type == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(row, 2);
        // A larger number is skipped rather than cut: 3000000000 is above 2147483647 and ends at
        // the warning below.
        if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()) {
            values.insert_or_assign(std::move(key), PreferenceValue(std::in_place_index<0>, std::int32_t(v)));
            return true;
        }
    } else if (kind == kFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
        values.insert_or_assign(std::move(key),
                                PreferenceValue(std::in_place_index<1>, float(sqlite3_column_double(row, 2))));
        return true;
    } else if (kind == kFloat && type == SQLITE_NULL) {
        // SQLite keeps NaN as NULL.
        values.insert_or_assign(std::move(key),
                                PreferenceValue(std::in_place_index<1>, std::numeric_limits<float>::quiet_NaN()));
        return true;
    } else if (kind == kString && (type == SQLITE_TEXT || type == SQLITE_BLOB)) {
        values.insert_or_assign(std::move(key), PreferenceValue(std::in_place_index<2>, ColumnText(row, 2)));
        return true;
    }
    // The key is still whole here, as it is moved from just in the branches that return. The row
    // stays in the file until a Set of the same key or a DeleteAll is saved.
    Debug::LogWarning(Format("PlayerPrefs: skipping unreadable entry \"{0}\" in {1}", key, file.string()));
    return false;
}

// Renames the database and its sidecar files to the first free number: with "prefs.db.corrupt-1"
// present, "prefs.db" becomes "prefs.db.corrupt-2" and "prefs.db-wal" becomes
// "prefs.db.corrupt-2-wal". movedTo is set on full success.
bool SqlitePreferenceStore::Impl::MoveAside(fs::path& movedTo, std::string& reason) {
    Close();
    fs::path target;
    for (int n = 1;; ++n) {
        target = WithSuffix(file, ".corrupt-" + std::to_string(n));
        bool taken = PathTaken(target);
        // The sidecar names must be free as well, since a rename would replace an older set's
        // files.
        for (const char* sidecar : kSidecars) taken = taken || PathTaken(WithSuffix(target, sidecar));
        if (!taken) break;
    }
    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec) {
        reason = ec.message();
        return false;
    }
    // A journal left beside the damaged file belongs to it; applied to the new file it would corrupt that too.
    for (const char* sidecar : kSidecars) {
        const fs::path from = WithSuffix(file, sidecar);
        if (!PathTaken(from)) continue;
        fs::rename(from, WithSuffix(target, sidecar), ec);
        if (ec) {
            reason = Format("moved the file to {0} but not {1}: {2}", target.string(), from.string(), ec.message());
            return false;
        }
    }
    movedTo = target;
    return true;
}

// Runs a statement that yields no rows of interest. The reset makes it ready for the next use and
// keeps its bindings; the result of the step is what counts.
bool SqlitePreferenceStore::Impl::Run(sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

// A store that cannot save keeps failing the same way on every flush: that is said once, then counted.
bool SqlitePreferenceStore::Impl::SaveFailed(const std::string& reason) {
    ++failedSaves;
    ++failuresSinceSave;
    // Compared with the last reason alone, so a different failure is logged again. Save clears the
    // reason on success, after which the same failure is news once more.
    if (reason != lastFailure)
        Debug::LogError(
            Format("PlayerPrefs: could not save preferences to {0} ({1}); they are kept in memory, and "
                   "further failures like this one are only counted",
                   file.string(), reason));
    lastFailure = reason;
    return false;
}

// May be called repeatedly or with nothing open. The values stay, so a store that cannot save goes
// on answering Get.
void SqlitePreferenceStore::Impl::Close() {
    // The checkpoint thread's connection goes first, so closing the last one folds the log into the file.
    checkpointer.reset();
    for (sqlite3_stmt** stmt : {&begin, &commit, &rollback, &clear, &upsert, &remove}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (db) sqlite3_close_v2(db);
    db = nullptr;
}

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file, SqliteStoreOptions options)
    : impl_(std::make_unique<Impl>()) {
    // Open reads both fields, so they are set first.
    impl_->file = std::move(file);
    impl_->options = options;
    impl_->Open();
}

// Does not save: changes since the last good Save are dropped.
SqlitePreferenceStore::~SqlitePreferenceStore() { impl_->Close(); }

std::optional<PreferenceValue> SqlitePreferenceStore::Get(std::string_view key) const {
    const auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return std::nullopt;
    return it->second;
}

// The key is marked even when the value is the same as before, so the next Save writes it.
void SqlitePreferenceStore::Set(std::string_view key, PreferenceValue value) {
    impl_->values.insert_or_assign(std::string(key), std::move(value));
    impl_->dirty.emplace(key);
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    return impl_->values.find(key) != impl_->values.end();
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    const auto it = impl_->values.find(key);
    // A key that is not there leaves nothing new to write, and an earlier mark on it stays.
    if (it == impl_->values.end()) return;
    impl_->values.erase(it);
    // The mark outlives the value; Save finds the key missing from values and deletes its row. If
    // the row was not stored yet, that delete matches nothing.
    impl_->dirty.emplace(key);
}

// Emptying the table covers the earlier marks, so they are dropped. Set a, DeleteAll, Set b leads
// Save to clear the table and then write b alone.
void SqlitePreferenceStore::DeleteAll() {
    impl_->values.clear();
    impl_->dirty.clear();
    impl_->clearAll = true;
}

// Writes the recorded changes in one transaction, so the file has either the whole set or none of
// it. On failure the marks stay and the next Save tries them again.
bool SqlitePreferenceStore::Save() {
    Impl& s = *impl_;
    // Opening said why this store is not saved; each flush is only counted.
    if (!s.durable) {
        ++s.failedSaves;
        return false;
    }
    if (!s.clearAll && s.dirty.empty()) return true;

    // The reason is read before the rollback can replace it. When BEGIN itself failed there is
    // nothing to roll back, and the result of that step is ignored.
    auto fail = [&] {
        const std::string reason = sqlite3_errmsg(s.db);
        s.Run(s.rollback);
        return s.SaveFailed(reason);
    };

    if (!s.Run(s.begin)) return fail();
    // Must come before the loop, or it would delete the rows just written.
    if (s.clearAll && !s.Run(s.clear)) return fail();
    for (const std::string& key : s.dirty) {
        const auto it = s.values.find(key);
        sqlite3_stmt* stmt = it == s.values.end() ? s.remove : s.upsert;
        // The statement still holds the previous key's bindings, since a reset does not remove
        // them.
        sqlite3_clear_bindings(stmt);
        // SQLITE_STATIC means SQLite does not copy the text. That holds because the strings live
        // in dirty and values, which do not change before the statement has run.
        sqlite3_bind_text(stmt, 1, key.data(), int(key.size()), SQLITE_STATIC);
        if (it != s.values.end()) {
            const PreferenceValue& v = it->second;
            if (const auto* i = std::get_if<std::int32_t>(&v)) {
                sqlite3_bind_int(stmt, 2, kInt);
                sqlite3_bind_int(stmt, 3, *i);
            } else if (const auto* f = std::get_if<float>(&v)) {
                sqlite3_bind_int(stmt, 2, kFloat);
                // Widening a float to double is exact, so the cast back in ReadRow gives the same
                // float.
                sqlite3_bind_double(stmt, 3, double(*f));
            } else {
                const std::string& text = std::get<std::string>(v);
                sqlite3_bind_int(stmt, 2, kString);
                sqlite3_bind_text(stmt, 3, text.data(), int(text.size()), SQLITE_STATIC);
            }
        }
        if (!s.Run(stmt)) return fail();
    }
    if (!s.Run(s.commit)) return fail();

    // Forgotten only now that the commit has succeeded; earlier, a failed commit would lose the
    // changes.
    s.dirty.clear();
    s.clearAll = false;
    if (s.failuresSinceSave > 0)
        Debug::LogWarning(Format("PlayerPrefs: saved preferences to {0} again after {1} failed saves", s.file.string(),
                                 s.failuresSinceSave));
    s.failuresSinceSave = 0;
    s.lastFailure.clear();
    // The changes are in the log already, so this asks for the sync and returns without waiting
    // for it.
    if (s.checkpointer) s.checkpointer->Request();
    return true;
}

// Stays true after a failed Save, and in a store that cannot save it stays true from the first
// change on.
bool SqlitePreferenceStore::HasUnsavedChanges() const { return impl_->clearAll || !impl_->dirty.empty(); }

const std::filesystem::path& SqlitePreferenceStore::File() const { return impl_->file; }

bool SqlitePreferenceStore::IsDurable() const { return impl_->durable; }

// Includes calls to Save on a store that is not durable, even when there was nothing to write.
int SqlitePreferenceStore::FailedSaves() const { return impl_->failedSaves; }

bool SqlitePreferenceStore::UsesWriteAheadLog() const { return impl_->durable && impl_->wal; }

}  // namespace engine
