#include "platform/storage/save_file.h"

#include <array>
#include <fstream>
#include <limits>
#include <optional>
#include <system_error>

#include <sqlite3.h>

#include "platform/base/log.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

constexpr int applicationId = 0x56784d72;  ///< in the database header, so that a stranger's database is told apart
constexpr int schemaVersion = 1;
constexpr std::string_view databaseMagic{"SQLite format 3\0", 16};
constexpr int lockWaitMs = 250;  ///< another copy of the game may be in the middle of a write
/// A database's companions: a journal left by a write that was cut short belongs to its file, and must move with it.
constexpr std::array companions{"-journal", "-wal", "-shm"};

enum class Verdict { Good, Empty, Damaged, Unreadable };

struct Finding {
    Verdict verdict;
    std::string reason;  ///< for the player, when not good
};

fs::path withSuffix(const fs::path& file, std::string_view suffix) { return fs::path(file.string() + suffix.data()); }

bool run(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

/// A damaged file is set aside; one that cannot be reached just now (locked, no permission) is left alone.
Verdict judge(int code) {
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_ERROR: return Verdict::Damaged;  // a schema that is not ours: no such table or column
        default: return Verdict::Unreadable;
    }
}

/// Runs a query that yields one value; `read` takes it from the statement.
template <class Read>
std::optional<Finding> query(sqlite3* db, const char* sql, Read&& read) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code == SQLITE_OK) {
        code = sqlite3_step(statement);
        if (code == SQLITE_ROW) read(statement);
    }
    std::optional<Finding> failure;
    if (code != SQLITE_ROW && code != SQLITE_DONE) failure = Finding{judge(code), sqlite3_errmsg(db)};
    sqlite3_finalize(statement);
    return failure;
}

std::optional<Finding> loadValues(sqlite3* db, Preferences::Values& values) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, "SELECT key, value FROM preferences", -1, &statement, nullptr);
    while (code == SQLITE_OK || code == SQLITE_ROW) {
        if ((code = sqlite3_step(statement)) != SQLITE_ROW) break;
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                        static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
        switch (sqlite3_column_type(statement, 1)) {
            case SQLITE_INTEGER: {
                // A number from an edited file may not fit; it stops at the ends, as `add` does.
                constexpr auto low = std::numeric_limits<int>::min(), high = std::numeric_limits<int>::max();
                values[key] =
                    static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(statement, 1), low, high));
                break;
            }
            case SQLITE_FLOAT: values[key] = static_cast<float>(sqlite3_column_double(statement, 1)); break;
            case SQLITE_TEXT:
                values[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)),
                                          static_cast<std::size_t>(sqlite3_column_bytes(statement, 1)));
                break;
            default: break;  // nothing that we write; the key reads as its default
        }
    }
    std::optional<Finding> failure;
    if (code != SQLITE_DONE) failure = Finding{judge(code), sqlite3_errmsg(db)};
    sqlite3_finalize(statement);
    return failure;
}

/// Opens `file` into `db` and tells what it holds. A good save's values land in `values`.
Finding examine(const fs::path& file, sqlite3*& db, Preferences::Values& values) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (!error && size > 0) {
        std::array<char, databaseMagic.size()> start{};
        std::ifstream stream(file, std::ios::binary);
        if (!stream) return {Verdict::Unreadable, "the file cannot be read"};
        stream.read(start.data(), start.size());
        if (std::string_view(start.data(), static_cast<std::size_t>(stream.gcount())) != databaseMagic) {
            return {Verdict::Damaged, "it is not a saved game"};
        }
    }

    int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) return {Verdict::Unreadable, db ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
    sqlite3_busy_timeout(db, lockWaitMs);

    std::string verdict;
    if (auto failure = query(db, "PRAGMA integrity_check(1)", [&](sqlite3_stmt* row) {
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        })) {
        return *failure;
    }
    if (verdict != "ok") return {Verdict::Damaged, verdict};

    // A save whose first write was cut short is rolled back to nothing: no tables, no marks. It is begun anew.
    int tables = 0;
    int application = 0;
    int version = 0;
    if (auto failure = query(db, "SELECT count(*) FROM sqlite_schema",
                             [&](sqlite3_stmt* row) { tables = sqlite3_column_int(row, 0); })) {
        return *failure;
    }
    if (tables == 0) return {Verdict::Empty, ""};
    if (auto failure =
            query(db, "PRAGMA application_id", [&](sqlite3_stmt* row) { application = sqlite3_column_int(row, 0); })) {
        return *failure;
    }
    if (application != applicationId) return {Verdict::Damaged, "it is another program's database"};
    if (auto failure =
            query(db, "PRAGMA user_version", [&](sqlite3_stmt* row) { version = sqlite3_column_int(row, 0); })) {
        return *failure;
    }
    if (version > schemaVersion) return {Verdict::Unreadable, "it was written by a newer version of the game"};
    if (version < schemaVersion) return {Verdict::Damaged, "its layout is unknown"};

    if (auto failure = loadValues(db, values)) return *failure;
    return {Verdict::Good, ""};
}

/// The table and the marks go in together, so that a cut-short start leaves an empty file, never a half-made one.
bool begin(sqlite3* db, std::string& error) {
    const std::string schema = fmt::format(
        "BEGIN IMMEDIATE;"
        "CREATE TABLE preferences(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"  // values keep their own type
        "PRAGMA application_id = {};"
        "PRAGMA user_version = {};"
        "COMMIT;",
        applicationId, schemaVersion);
    if (run(db, schema.c_str(), error)) return true;
    if (!sqlite3_get_autocommit(db)) run(db, "ROLLBACK", error);
    return false;
}

/// Moves a damaged save and its journal to the first free name of the form "save.damaged-2.db".
std::optional<fs::path> setAside(const fs::path& file, std::string& error) {
    for (int number = 1;; ++number) {
        const std::string mark = number == 1 ? ".damaged" : fmt::format(".damaged-{}", number);
        fs::path kept = file;
        kept.replace_filename(file.stem().string() + mark + file.extension().string());
        std::error_code taken;
        if (fs::exists(fs::symlink_status(kept, taken))) continue;

        std::error_code failed;
        fs::rename(file, kept, failed);
        if (failed) {
            error = failed.message();
            return std::nullopt;
        }
        for (const char* companion : companions) {
            std::error_code absent;
            if (fs::exists(withSuffix(file, companion), absent)) {
                fs::rename(withSuffix(file, companion), withSuffix(kept, companion), absent);
            }
        }
        return kept;
    }
}

void close(sqlite3*& db) {
    sqlite3_close(db);
    db = nullptr;
}

}  // namespace

std::unique_ptr<SaveFile> SaveFile::open(const fs::path& file, Preferences::Values& values) {
    std::error_code ignored;  // a folder that cannot be made shows up below as a save that cannot be begun
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ignored);

    sqlite3* db = nullptr;
    Finding found = examine(file, db, values);
    if (found.verdict == Verdict::Damaged) {
        close(db);
        values.clear();
        std::string error;
        const std::optional<fs::path> kept = setAside(file, error);
        if (!kept) {
            log::notice(fmt::format(
                "The saved game \"{}\" is damaged ({}) and could not be moved aside ({}). It is left as it is, "
                "and progress made now will not be saved.",
                file.string(), found.reason, error));
            return nullptr;
        }
        log::notice(
            fmt::format("The saved game \"{}\" is damaged ({}). It was kept as \"{}\", and a new save was begun.",
                        file.string(), found.reason, kept->filename().string()));
        found = examine(file, db, values);
    }

    std::string error;
    if (found.verdict == Verdict::Empty && !begin(db, error)) found = {Verdict::Unreadable, error};
    if (found.verdict != Verdict::Good && found.verdict != Verdict::Empty) {
        close(db);
        values.clear();
        log::notice(
            fmt::format("The saved game \"{}\" could not be opened ({}). Play goes on, but progress will not be saved.",
                        file.string(), found.reason));
        return nullptr;
    }
    return std::unique_ptr<SaveFile>(new SaveFile(file, db));
}

SaveFile::~SaveFile() {
    sqlite3_finalize(upsert_);
    sqlite3_close(db_);
}

bool SaveFile::write(const Preferences::Values& changes, std::string& error) {
    if (!upsert_ && sqlite3_prepare_v2(db_,
                                       "INSERT INTO preferences(key, value) VALUES(?1, ?2) "
                                       "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                                       -1, &upsert_, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    if (!run(db_, "BEGIN IMMEDIATE", error)) return false;

    bool written = true;
    for (const auto& [key, value] : changes) {
        sqlite3_reset(upsert_);
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (const int* number = std::get_if<int>(&value)) {
            sqlite3_bind_int(upsert_, 2, *number);
        } else if (const float* real = std::get_if<float>(&value)) {
            sqlite3_bind_double(upsert_, 2, *real);
        } else {
            const std::string& text = std::get<std::string>(value);
            sqlite3_bind_text(upsert_, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        if (sqlite3_step(upsert_) != SQLITE_DONE) {
            error = sqlite3_errmsg(db_);
            written = false;
            break;
        }
    }
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);

    if (written) written = run(db_, "COMMIT", error);
    // A failed commit may leave the transaction open; what it wrote must not reach the file later.
    std::string ignored;
    if (!sqlite3_get_autocommit(db_)) run(db_, "ROLLBACK", ignored);
    return written;
}

}  // namespace vx
