/*
 * Keeps typed values in a map and mirrors them in one JSON file. The static calls all work on the
 * instance that `Services` holds: setters touch only the map and raise `changed`, and the callback
 * at the end of a frame writes the whole document if that flag is up. The constructor reads the
 * file before anything else uses it. An empty `file` means that nothing is ever written.
 */
#include "engine/system/Preferences.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/base/Services.h"

namespace engine {
namespace {

/// Whenever the program is killed, `file` is the old one or the new one. Only its owner may read it.
void ReplaceFile(const std::filesystem::path& file, std::string_view content) {
    // The temporary file is made beside its target, because a rename replaces a file in one step
    // only within one file system.
    std::filesystem::create_directories(file.parent_path());
    std::string temporary = file.string() + ".XXXXXX";
    // `mkstemp` fills in the six X in place and creates the file with access for its owner alone.
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), temporary);

    // One `write` may take only part of the bytes, so the rest is offered again. An error other
    // than an interruption leaves `content` non-empty, which counts as failure below.
    while (!content.empty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR) break;
        if (written > 0) content.remove_prefix(static_cast<size_t>(written));
    }
    // The data must reach the disk before the name points to it, or a crash could leave an
    // incomplete file under the real name.
    const bool replaced = content.empty() && fsync(descriptor) == 0 && rename(temporary.c_str(), file.c_str()) == 0;
    // Kept now, since `close` and `unlink` may overwrite `errno`.
    const int error = errno;
    close(descriptor);
    if (!replaced) {
        unlink(temporary.c_str());
        throw std::system_error(error, std::generic_category(), file.string());
    }
}

}  // namespace

Preferences::Preferences() {
    if (Engine::Config().dataDir.empty()) return;
    file = Engine::Config().dataDir / fileName;
    Engine::On(FramePhase::End).Add(this, &Preferences::WriteChanges);
    try {
        Read();
    } catch (const std::exception&) {
        // The reason is left out: it may quote the file, which holds the login credential.
        values.clear();
        // Moves the file out of the way, so that the next write does not replace it with the
        // emptied map.
        SetAside();
    }
}

Preferences::~Preferences() {
    WriteAll();
}

bool Preferences::HasKey(std::string_view key) {
    return Services::Get<Preferences>().values.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    Preferences& self = Services::Get<Preferences>();
    // Deleting a key that does not exist causes no write, and an earlier change stays noted.
    self.changed |= self.values.erase(std::string(key)) > 0;
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) {
    const auto& values = Services::Get<Preferences>().values;
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value != nullptr ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

// A new key starts as the variant's default, the int 0. `SetInt("a", 0)` on a new key would thus
// look unchanged, which is why `added` counts too. The comparison has to come before the move.
void Preferences::Set(std::string_view key, Value value) {
    Preferences& self = Services::Get<Preferences>();
    const auto [entry, added] = self.values.try_emplace(std::string(key));
    self.changed |= added || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no form for the others, and one bad value must not cost the whole file.
    if (std::isfinite(value)) Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Preferences::Save() {
    Services::Get<Preferences>().WriteAll();
}

void Preferences::Read() {
    // No file yet is the normal first run, not an error.
    if (!std::filesystem::exists(file)) return;
    std::ifstream stream(file);
    const auto document = nlohmann::json::parse(stream);
    if (!document.is_object()) throw std::runtime_error("not an object");
    for (const auto& [key, value] : document.items()) {
        // Integers also answer true to `is_number`, so they are tested first. A float of 3 is
        // written as 3.0 and therefore comes back as a float.
        if (value.is_number_integer()) {
            values[key] = value.get<int>();
        } else if (value.is_number()) {
            values[key] = value.get<float>();
        } else {
            // Throws for a bool, null, array or object, and the constructor then treats the whole
            // file as unreadable.
            values[key] = value.get<std::string>();
        }
    }
}

void Preferences::SetAside() {
    std::error_code error;
    std::filesystem::path aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside, error); ++number) {
        aside = fmt::format("{}.unreadable-{}", file.string(), number);
    }
    std::filesystem::rename(file, aside, error);
    if (error) {
        Log::Error("{} is unreadable and cannot be set aside ({}); nothing will be saved", file.string(),
                   error.message());
        // With an empty path `WriteChanges` returns early, so the file that could not be moved is
        // left as it is.
        file.clear();
    } else {
        Log::Error("The preferences were unreadable and have been set aside as {}", aside.string());
    }
}

void Preferences::WriteAll() {
    changed = changed || lastWriteFailed;
    WriteChanges();
}

void Preferences::WriteChanges() {
    // The flag is lowered before the attempt, so a failed write waits for the next change or for
    // `WriteAll`.
    if (!std::exchange(changed, false) || file.empty()) return;
    lastWriteFailed = !Guarded("saving the preferences", [this] {
        auto document = nlohmann::json::object();
        for (const auto& entry : values) {
            std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
        }
        // Strings that are not valid UTF-8 get replacement characters; by default `dump` would
        // throw and nothing would be saved.
        ReplaceFile(file, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    });
}

}  // namespace engine
