#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace server {

class Player;

/// The accounts, in SQLite. Authentication ids and platform ids are stored only as digests.
class AccountStore {
public:
    /// Ids below this belong to the made-up players.
    static constexpr int64_t firstPlayerId = 100001;

    /// With an empty folder, the accounts live in memory.
    explicit AccountStore(const std::filesystem::path& folder);

    /// Commits what `changes` does to the store; if it throws, nothing of it.
    void Transaction(const std::function<void()>& changes);

    /// Makes an empty account and returns its player id.
    int64_t Create();
    Player Load(int64_t playerId);
    void Save(const Player& player);

    /// A new id that logs in to the account; the earlier ones stay valid, for the player's other devices.
    std::string IssueAuthId(int64_t playerId);
    std::optional<int64_t> FindByAuthId(std::string_view authId);

    void Link(std::string_view platformId, int64_t playerId);
    std::optional<int64_t> FindByLink(std::string_view platformId);

private:
    void Execute(const char* statements);
    void Remember(std::string_view kind, std::string_view key, int64_t playerId);
    std::optional<int64_t> Find(std::string_view kind, std::string_view key);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

}  // namespace server
