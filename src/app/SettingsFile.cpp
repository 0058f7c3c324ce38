/*
 * Reads a JSON settings file into the server table, the service settings and the minigame name,
 * and refuses any section or setting it does not recognise. Load walks the top-level sections,
 * ReadServer finds or creates the table row for a server id, and Overlay copies JSON members into
 * a record by matching their keys to field names. A standard exception raised on the way leaves
 * Load as one runtime_error that names the file.
 */
#include "app/SettingsFile.h"

#include "core/content/json/Deserializer.h"
#include "engine/assets/Resources.h"

namespace vantel {
namespace {

/// Unlike the server's content, a file that a person wrote is better refused than half understood.
template <class Record>
void Overlay(Record& record, const Json& json) {
    if (!json.is_object()) throw std::invalid_argument(json.dump() + " is not an object");
    for (const auto& item : json.items()) {
        bool known = false;
        engine::ForEachField<Record>([&](std::string_view name, auto member) {
            if (name != item.key()) return;
            // The field's own type picks the deserializer, so a new field in a record needs no
            // code here.
            record.*member = Deserializer::Deserialize<std::remove_reference_t<decltype(record.*member)>>(item.value());
            known = true;
        });
        if (!known) throw std::invalid_argument("there is no setting \"" + item.key() + "\"");
    }
}

void ReadServer(ServerTable& table, const std::string& id, const Json& json) {
    ConnectionConfig* config = table.Find(id);
    // A known id keeps its present value in each field the file leaves out, while a new id starts
    // from the defaults of ConnectionConfig.
    Overlay(config != nullptr ? *config : table.configs.emplace_back(ConnectionConfig{.id = id}), json);
}

}  // namespace

SettingsFile SettingsFile::Load(const std::filesystem::path& file) try {
    SettingsFile settings;
    const Json document = ParseJson(engine::Resources::ReadFile(file));
    for (const auto& section : document.items()) {
        if (section.key() == "servers") {
            for (const auto& server : section.value().items())
                ReadServer(settings.servers, server.key(), server.value());
        } else if (section.key() == "services") {
            Overlay(settings.services, section.value());
        } else if (section.key() == "minigame") {
            settings.minigame = section.value().get<std::string>();
        } else {
            throw std::invalid_argument("there is no section \"" + section.key() + "\"");
        }
    }
    return settings;
} catch (const std::exception& failure) {
    throw std::runtime_error(fmt::format("The settings file {} cannot be used: {}.", file.string(), failure.what()));
}

}  // namespace vantel
