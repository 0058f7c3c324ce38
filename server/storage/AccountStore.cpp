/*
 * Keeps each player as one serialized blob under an id, and maps the digests of login and platform
 * ids to players. Each statement with values goes through Query, which prepares, binds and steps
 * it at once and turns SQLite's errors into exceptions; Execute runs fixed text. Methods called
 * inside Transaction succeed or vanish together, while outside it each statement commits by
 * itself.
 */
#include "server/storage/AccountStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "server/storage/Player.pb.h"
#include "server/storage/Secrets.h"

namespace server {

namespace {

// How long SQLite retries a locked database before it reports it as busy.
constexpr int busyTimeoutMilliseconds = 2000;

// A commit reaches the operating system before it returns, so killing the process loses nothing. Only a power cut can
// cost the last moments, which spares a disk flush for every request. The lock keeps a second server off the
// folder, where each would overwrite what the other has acknowledged.
constexpr const char* schema = R"(
    PRAGMA locking_mode = EXCLUSIVE;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, state BLOB NOT NULL);
    CREATE TABLE IF NOT EXISTS identities (
        kind TEXT NOT NULL, digest TEXT NOT NULL, player INTEGER NOT NULL, PRIMARY KEY (kind, digest));
    BEGIN EXCLUSIVE;
    COMMIT;
)";

void Check(sqlite3* database, int status) {
    // A step that succeeds answers SQLITE_ROW or SQLITE_DONE rather than SQLITE_OK, so all three
    // pass.
    if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE) {
        throw std::runtime_error(sqlite3_errmsg(database));
    }
}

struct Blob {
    std::string_view bytes;
};

/// A statement, run up to its first row.
class Query {
public:
    Query(sqlite3* database, const char* text, const auto&... values) {
        sqlite3_stmt* prepared = nullptr;
        Check(database, sqlite3_prepare_v2(database, text, -1, &prepared, nullptr));
        // Owned before anything is bound, so the statement is finalized even if a later check
        // throws.
        statement.reset(prepared);
        // SQLite numbers parameters from 1, and the comma fold binds the values from left to
        // right, so they must be passed in the order of the question marks.
        int position = 0;
        (Check(database, Bind(++position, values)), ...);
        // One step is enough for both uses: a statement without rows runs to its end, and a SELECT
        // halts on its first row, which stays readable while this object lives.
        status = sqlite3_step(prepared);
        Check(database, status);
    }

    bool HasRow() const { return status == SQLITE_ROW; }
    int64_t Integer() const { return sqlite3_column_int64(statement.get(), 0); }

    bool ParseInto(Player& player) const {
        // For an empty blob SQLite gives a null pointer and a size of 0, which parses as a Player
        // with nothing set. That is how a newly created account loads.
        const void* bytes = sqlite3_column_blob(statement.get(), 0);
        return player.ParseFromArray(bytes, sqlite3_column_bytes(statement.get(), 0));
    }

private:
    int Bind(int position, int64_t value) { return sqlite3_bind_int64(statement.get(), position, value); }
    int Bind(int position, std::string_view text) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary such as the result of Digest
        // may be passed.
        return sqlite3_bind_text64(statement.get(), position, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    int Bind(int position, Blob blob) {
        return sqlite3_bind_blob64(statement.get(), position, blob.bytes.data(), blob.bytes.size(), SQLITE_TRANSIENT);
    }

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement{nullptr, sqlite3_finalize};
    int status = SQLITE_OK;
};

/// Runs a statement that returns no rows.
void Run(sqlite3* database, const char* text, const auto&... values) {
    const Query done(database, text, values...);
}

}  // namespace

AccountStore::AccountStore(const std::filesystem::path& folder) : database(nullptr, sqlite3_close) {
    const std::string file = folder.empty() ? ":memory:" : (folder / "accounts.sqlite").string();
    try {
        if (!folder.empty()) std::filesystem::create_directories(folder);
        sqlite3* opened = nullptr;
        const int status = sqlite3_open(file.c_str(), &opened);
        // SQLite usually hands out a connection even when opening fails. It is taken over before
        // the check, so that its message can be read and it still gets closed.
        database.reset(opened);
        Check(opened, status);
        // Set before the schema runs, since that is where the lock is first asked for.
        sqlite3_busy_timeout(opened, busyTimeoutMilliseconds);
        Execute(schema);
    } catch (const std::exception& failure) {
        throw std::runtime_error(fmt::format("Cannot keep the accounts in {}: {}.", file, failure.what()));
    }
}

void AccountStore::Transaction(const std::function<void()>& changes) {
    // Stands outside the try, as a failed BEGIN leaves nothing to roll back. SQLite does not nest
    // transactions, so calling Transaction from within `changes` throws.
    Execute("BEGIN");
    try {
        changes();
        Execute("COMMIT");
    } catch (...) {
        // The result is ignored on purpose: SQLite may already have rolled back by itself, and the
        // first error is the one to pass on.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

int64_t AccountStore::Create() {
    // MAX over an empty table is null, so the first account gets firstPlayerId, 100001; if the
    // highest id is 100007, the next is 100008.
    Run(database.get(), "INSERT INTO players SELECT IFNULL(MAX(id) + 1, ?), x'' FROM players", firstPlayerId);
    return sqlite3_last_insert_rowid(database.get());
}

Player AccountStore::Load(int64_t playerId) {
    const Query query(database.get(), "SELECT state FROM players WHERE id = ?", playerId);
    Player player;
    // An id without a row and a state that does not parse end in the same exception.
    if (!query.HasRow() || !query.ParseInto(player)) {
        throw std::runtime_error(fmt::format("the account of player {} is damaged", playerId));
    }
    return player;
}

void AccountStore::Save(const Player& player) {
    const std::string state = player.SerializeAsString();
    // The row is found by the id inside the player's own state, which must therefore be set. The
    // account must already exist, since an UPDATE that matches no row is not an error.
    Run(database.get(), "UPDATE players SET state = ? WHERE id = ?", Blob{state}, player.info().player_id());
}

std::string AccountStore::IssueAuthId(int64_t playerId) {
    // The caller gets the one readable copy; the store keeps a digest, from which the id cannot be
    // recovered.
    std::string authId = NewSecret();
    Remember("auth", authId, playerId);
    return authId;
}

std::optional<int64_t> AccountStore::FindByAuthId(std::string_view authId) {
    return Find("auth", authId);
}

void AccountStore::Link(std::string_view platformId, int64_t playerId) {
    Remember("link", platformId, playerId);
}

std::optional<int64_t> AccountStore::FindByLink(std::string_view platformId) {
    return Find("link", platformId);
}

void AccountStore::Execute(const char* statements) {
    Check(database.get(), sqlite3_exec(database.get(), statements, nullptr, nullptr, nullptr));
}

void AccountStore::Remember(std::string_view kind, std::string_view key, int64_t playerId) {
    // Kind and digest form the primary key, so linking a platform id again moves it to the new
    // player, while one player may have many keys.
    Run(database.get(), "INSERT OR REPLACE INTO identities VALUES (?, ?, ?)", kind, Digest(key), playerId);
}

std::optional<int64_t> AccountStore::Find(std::string_view kind, std::string_view key) {
    const Query query(database.get(), "SELECT player FROM identities WHERE kind = ? AND digest = ?", kind, Digest(key));
    return query.HasRow() ? std::optional(query.Integer()) : std::nullopt;
}

}  // namespace server
