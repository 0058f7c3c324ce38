#include "platform/common/Datapile.h"

#include "core/content/json/Json.h"
#include "engine/base/Strings.h"
#include "engine/http/Http.h"
#include "engine/system/Preferences.h"
#include "platform/ServiceSettings.h"

namespace vantel::common {
namespace {

class DatapileTransaction final : public IDatapileTransaction {
public:
    explicit DatapileTransaction(Ref<Datapile> pile) : datapile(pile) {}

    DatapileIdRef lookup(const std::string& schema, const std::string& table, const DatapileColumns& columns) override {
        return AddRow(DatapileOperation::LOOKUP, schema, table, columns);
    }
    DatapileIdRef insert(const std::string& schema, const std::string& table, const DatapileColumns& columns) override {
        return AddRow(DatapileOperation::INSERT, schema, table, columns);
    }
    DatapileIdRef ensure(const std::string& schema, const std::string& table, const DatapileColumns& columns) override {
        return AddRow(DatapileOperation::ENSURE, schema, table, columns);
    }
    void commit() override { datapile->add(rows.dump()); }

private:
    static Json Column(const std::string& name, DatapileIdRef row) { return {{"n", name}, {"ref", row.getIdRef()}}; }
    static Json Column(const std::string& name, const auto& value) { return {{"n", name}, {"v", value}}; }

    DatapileIdRef AddRow(DatapileOperation operation, const std::string& schema, const std::string& table,
                         const DatapileColumns& columns) {
        Json cells = Json::array();
        for (const auto& column : columns) {
            cells.push_back(std::visit([&](const auto& value) { return Column(column.first, value); }, column.second));
        }
        rows.push_back({{"ts", Util::now()},
                        {"sch", schema},
                        {"tbl", table},
                        {"op", ToLower(EnumName(operation))},
                        {"col", cells}});
        return {static_cast<int>(rows.size()) - 1};
    }

    Ref<Datapile> datapile;
    Json rows = Json::array();
};

/// Stores its batches again at its end, so also when the routine that posts them is stopped or outlives the pile.
struct Unsent {
    ~Unsent() {
        Datapile successor(endpoint);
        for (std::string& batch : batches) (pile ? *pile : successor).add(std::move(batch));
    }

    Ref<Datapile> pile;
    std::string endpoint;
    std::vector<std::string> batches;
};

}  // namespace

int32_t Util::now() {
    return static_cast<int32_t>(std::chrono::floor<std::chrono::seconds>(Time::Utc()).time_since_epoch().count());
}

Datapile::Datapile(std::string endpoint) : homeUrl(std::move(endpoint)) {
    while (Preferences::HasKey(DatapileUtil::key(nextId))) ++nextId;
}

std::unique_ptr<IDatapileTransaction> Datapile::transaction() {
    return std::make_unique<DatapileTransaction>(this);
}

void Datapile::add(std::string rows) {
    Preferences::SetString(DatapileUtil::key(generateId()), std::move(rows));
    Preferences::Save();
}

Routine Datapile::send() {
    Unsent unsent{this, homeUrl};
    std::vector<std::string>& batches = unsent.batches;
    for (int id = 1; id < nextId; ++id) {
        batches.push_back(Preferences::GetString(DatapileUtil::key(id)));
        Preferences::DeleteKey(DatapileUtil::key(id));
    }
    resetId();
    Preferences::Save();

    const std::string data = Json(batches).dump();
    Log::Message("Event Data sending: {}", data);
    const HttpCall call = Http::Send(HttpRequest::PostForm(homeUrl + "/event/track", {{"data", data}}));
    const HttpResponse response = co_await call;
    if (response.Succeeded()) {
        Log::Message("Event Data Sent");
        batches.clear();
    } else {
        Log::Error("Event Data not sent: {}", response.error);
    }
}

void Test::OnCollisionEnter() {
    constexpr int64_t testPlayerId = 1337;
    const std::string schema = "mobile_test";
    datapile = std::make_unique<Datapile>(ServiceSettings::Current().analyticsTestUrl);
    const auto rows = datapile->transaction();
    const DatapileIdRef family = rows->ensure(schema, "os_family", {{"name", "Linux"}});
    const DatapileIdRef system = rows->ensure(schema, "os", {{"name", "Debian"}, {"os_family_id", family}});
    rows->insert(schema, "login_event", {{"player_id", testPlayerId}, {"os_id", system}, {"ts", int64_t{Util::now()}}});
    rows->commit();
    StartRoutine(datapile->send());
}

}  // namespace vantel::common
