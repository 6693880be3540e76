#include "engine/services/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <array>
#include <limits>
#include <map>
#include <set>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Stored in the kind column so a float 1 and an int 1 stay distinct.
enum Kind : int { kInt = 0, kFloat = 1, kString = 2 };

constexpr std::array<const char*, 3> kSidecars = {"-journal", "-wal", "-shm"};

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
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_INTERRUPT:
        case SQLITE_READONLY: return true;
        default: return false;
    }
}

bool PathTaken(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found;
}

fs::path WithSuffix(const fs::path& p, const std::string& suffix) {
    fs::path out = p;
    out += suffix;
    return out;
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, column));
    const int size = sqlite3_column_bytes(stmt, column);
    return data ? std::string(data, size_t(size)) : std::string();
}

}  // namespace

struct SqlitePreferenceStore::Impl {
    using Map = std::map<std::string, PreferenceValue, std::less<>>;

    fs::path file;
    sqlite3* db = nullptr;
    Map values;
    std::set<std::string, std::less<>> dirty;
    bool clearAll = false;
    bool durable = false;

    void Open();
    int TryOpen(std::string& reason);
    bool ReadRow(sqlite3_stmt* row);
    bool MoveAside(fs::path& movedTo, std::string& reason);
    bool Exec(const char* sql);
    void Close();
};

void SqlitePreferenceStore::Impl::Open() {
    const std::string name = file.string();
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (ec) {
        Debug::LogError(Format("PlayerPrefs: cannot create the folder {0} ({1}); preferences will not be saved",
                               file.parent_path().string(), ec.message()));
        return;
    }

    std::string reason;
    const int rc = TryOpen(reason);
    if (rc == SQLITE_OK) {
        if (sqlite3_db_readonly(db, "main") == 1) {
            Debug::LogError(Format("PlayerPrefs: {0} is read-only; preferences will not be saved", name));
            Close();
            return;
        }
        durable = true;
        return;
    }
    values.clear();
    if (IsTransient(rc)) {
        Debug::LogError(
            Format("PlayerPrefs: cannot open {0} ({1}); preferences will not be saved this session", name, reason));
        return;
    }

    fs::path movedTo;
    std::string moveError;
    if (!MoveAside(movedTo, moveError)) {
        Debug::LogError(
            Format("PlayerPrefs: cannot read {0} ({1}) and cannot move it aside ({2}); preferences will not be saved "
                   "this session",
                   name, reason, moveError));
        return;
    }
    Debug::LogError(Format("PlayerPrefs: cannot read {0} ({1}); moved it to {2} and starting with empty preferences",
                           name, reason, movedTo.string()));

    std::string retryReason;
    if (TryOpen(retryReason) != SQLITE_OK) {
        values.clear();
        Debug::LogError(Format("PlayerPrefs: cannot create {0} ({1}); preferences will not be saved this session", name,
                               retryReason));
        return;
    }
    durable = true;
}

int SqlitePreferenceStore::Impl::TryOpen(std::string& reason) {
    Close();
    values.clear();
    auto fail = [&](int code) {
        reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        Close();
        return code == SQLITE_OK ? SQLITE_ERROR : code;
    };

    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_busy_timeout(db, 2000);

    {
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

    rc = sqlite3_exec(db,
                      "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);

    Statement select(db, "SELECT key, kind, value FROM prefs");
    if (!select.Ok()) return fail(select.Code());
    while ((rc = sqlite3_step(select.Get())) == SQLITE_ROW) ReadRow(select.Get());
    if (rc != SQLITE_DONE) return fail(rc);
    return SQLITE_OK;
}

bool SqlitePreferenceStore::Impl::ReadRow(sqlite3_stmt* row) {
    std::string key = ColumnText(row, 0);
    const int kind = sqlite3_column_int(row, 1);
    const int type = sqlite3_column_type(row, 2);
    if (kind == kInt && type == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(row, 2);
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
    Debug::LogWarning(Format("PlayerPrefs: skipping unreadable entry \"{0}\" in {1}", key, file.string()));
    return false;
}

bool SqlitePreferenceStore::Impl::MoveAside(fs::path& movedTo, std::string& reason) {
    Close();
    fs::path target;
    for (int n = 1;; ++n) {
        target = WithSuffix(file, ".corrupt-" + std::to_string(n));
        bool taken = PathTaken(target);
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

bool SqlitePreferenceStore::Impl::Exec(const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void SqlitePreferenceStore::Impl::Close() {
    if (db) sqlite3_close_v2(db);
    db = nullptr;
}

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file) : impl_(std::make_unique<Impl>()) {
    impl_->file = std::move(file);
    impl_->Open();
}

SqlitePreferenceStore::~SqlitePreferenceStore() { impl_->Close(); }

std::optional<PreferenceValue> SqlitePreferenceStore::Get(std::string_view key) const {
    const auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return std::nullopt;
    return it->second;
}

void SqlitePreferenceStore::Set(std::string_view key, PreferenceValue value) {
    impl_->values.insert_or_assign(std::string(key), std::move(value));
    impl_->dirty.emplace(key);
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    return impl_->values.find(key) != impl_->values.end();
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    const auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return;
    impl_->values.erase(it);
    impl_->dirty.emplace(key);
}

void SqlitePreferenceStore::DeleteAll() {
    impl_->values.clear();
    impl_->dirty.clear();
    impl_->clearAll = true;
}

bool SqlitePreferenceStore::Save() {
    Impl& s = *impl_;
    if (!s.durable) {
        Debug::LogError(Format("PlayerPrefs: preferences not saved: {0} is not available", s.file.string()));
        return false;
    }
    if (!s.clearAll && s.dirty.empty()) return true;

    auto fail = [&] {
        const std::string reason = sqlite3_errmsg(s.db);
        s.Exec("ROLLBACK");
        Debug::LogError(Format("PlayerPrefs: could not save preferences to {0} ({1}); they are kept in memory",
                               s.file.string(), reason));
        return false;
    };

    if (!s.Exec("BEGIN IMMEDIATE")) return fail();
    if (s.clearAll && !s.Exec("DELETE FROM prefs")) return fail();
    Statement upsert(s.db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
    Statement remove(s.db, "DELETE FROM prefs WHERE key = ?1");
    if (!upsert.Ok() || !remove.Ok()) return fail();

    for (const std::string& key : s.dirty) {
        const auto it = s.values.find(key);
        sqlite3_stmt* stmt = it == s.values.end() ? remove.Get() : upsert.Get();
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        sqlite3_bind_text(stmt, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
        if (it != s.values.end()) {
            const PreferenceValue& v = it->second;
            if (const auto* i = std::get_if<std::int32_t>(&v)) {
                sqlite3_bind_int(stmt, 2, kInt);
                sqlite3_bind_int(stmt, 3, *i);
            } else if (const auto* f = std::get_if<float>(&v)) {
                sqlite3_bind_int(stmt, 2, kFloat);
                sqlite3_bind_double(stmt, 3, double(*f));
            } else {
                const std::string& text = std::get<std::string>(v);
                sqlite3_bind_int(stmt, 2, kString);
                sqlite3_bind_text(stmt, 3, text.data(), int(text.size()), SQLITE_TRANSIENT);
            }
        }
        if (sqlite3_step(stmt) != SQLITE_DONE) return fail();
    }
    if (!s.Exec("COMMIT")) return fail();

    s.dirty.clear();
    s.clearAll = false;
    return true;
}

bool SqlitePreferenceStore::HasUnsavedChanges() const { return impl_->clearAll || !impl_->dirty.empty(); }

const std::filesystem::path& SqlitePreferenceStore::File() const { return impl_->file; }

bool SqlitePreferenceStore::IsDurable() const { return impl_->durable; }

}  // namespace engine
