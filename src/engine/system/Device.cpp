/*
 * Gathers facts about a Linux machine once, when the desktop device is built, from the kernel's
 * text files, `uname` and SDL; later changes to the machine don't reach `facts`. Reachability and
 * the opening of addresses are worked out anew at each call instead. The scripted device reads
 * nothing from the machine and starts from fixed values.
 */
#include "engine/system/Device.h"

#include <ifaddrs.h>
#include <linux/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/math/Math.h"

namespace engine {
namespace {

/// What follows the first colon in the first line that starts with `label`; without a label, the first line.
std::string ReadSystemValue(const char* path, std::string_view label = {}) {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        // A label matches as a prefix. If the matching line has no colon, `find` gives `npos`,
        // adding 1 wraps it to 0, and the whole line is returned.
        if (line.starts_with(label)) return std::string(Trim(line.substr(label.empty() ? 0 : line.find(':') + 1)));
    }
    // A file that cannot be opened ends up here too, so callers can't tell it from a missing
    // label.
    return {};
}

int ProcessorMhz() {
    // The kernel gives this peak in kHz: 3600000 becomes 3600. Where the file is missing, the
    // first core's entry in cpuinfo serves, already in MHz, and failing that 0.
    const auto peakKhz = TryParseDouble(ReadSystemValue("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"));
    return RoundToInt(peakKhz ? *peakKhz / 1000
                              : TryParseDouble(ReadSystemValue("/proc/cpuinfo", "cpu MHz")).value_or(0));
}

std::string PreferredLanguage() {
    // SDL returns the whole list as one block, most preferred first, ended by an entry without a
    // language; one `SDL_free` releases it all.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    if (!locales || locales->language == nullptr) return {};
    return locales->country == nullptr ? locales->language : fmt::format("{}_{}", locales->language, locales->country);
}

/// Without a scheme the system's opener would take the text for a file or an option.
bool HasScheme(std::string_view address) {
    const size_t colon = address.find(':');
    // Only letters may precede the colon: "mailto:a@b" passes, while ":a" and "/tmp/a:b" do not.
    return colon != std::string_view::npos && colon > 0 &&
           std::ranges::all_of(address.substr(0, colon),
                               [](unsigned char letter) { return std::isalpha(letter) != 0; });
}

/// Whether a program of that name can be run from the search path.
bool IsOnPath(std::string_view program) {
    const char* path = std::getenv("PATH");
    for (const std::string_view folder : Split(path == nullptr ? "" : path, ':')) {
        // An empty entry would make the path "/program" and so probe the root folder.
        if (folder.empty()) continue;
        if (access(fmt::format("{}/{}", folder, program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

}  // namespace

DesktopDevice::DesktopDevice(bool serverIsLocal) : needsNetwork(!serverIsLocal) {
    utsname system{};
    // Zeroed beforehand, the fields read as empty strings if this call fails.
    uname(&system);
    facts.model = ReadSystemValue("/sys/devices/virtual/dmi/id/product_name");
    if (facts.model.empty()) facts.model = "PC";
    facts.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    facts.processorType = ReadSystemValue("/proc/cpuinfo", "model name");
    if (facts.processorType.empty()) facts.processorType = system.machine;
    facts.processorCount = SDL_GetCPUCount();
    facts.processorFrequencyMhz = ProcessorMhz();
    facts.systemMemoryMb = SDL_GetSystemRAM();
    facts.systemLanguage = PreferredLanguage();
}

bool DesktopDevice::IsReachable() const {
    ifaddrs* first = nullptr;
    // `needsNetwork` comes first so that a local server skips the query. A failed query counts as
    // reachable.
    if (!needsNetwork || getifaddrs(&first) != 0) return true;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
        const int family = entry->ifa_addr != nullptr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // Loopback runs even without a network; its extra bit makes the masked value differ from
        // `IFF_RUNNING` alone.
        const bool isUp = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        if (isUp && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

bool DesktopDevice::OpenAddress(const std::string& address) {
    if (!HasScheme(address)) {
        Log::Error("\"{}\" is no address", address);
        return false;
    }
    // The address goes to xdg-open in a process of its own, whose fate is never heard of: without the program the
    // call succeeds and nothing opens.
    if (!IsOnPath("xdg-open")) {
        Log::Warning("Cannot open {}: there is no xdg-open", address);
        return false;
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Error("Cannot open {}: {}", address, SDL_GetError());
        return false;
    }
    return true;
}

ScriptedDevice::ScriptedDevice() {
    // `graphicsShaderLevel` isn't named here, so it keeps its default of 35.
    facts = {.model = "Scripted device",
             .operatingSystem = "Scripted system",
             .processorType = "Scripted processor",
             .processorCount = 8,
             .processorFrequencyMhz = 2800,
             .systemMemoryMb = 8192,
             .systemLanguage = "en_US",
             .graphicsDeviceName = "Scripted graphics",
             .graphicsMemoryMb = 2048,
             .screenWidth = 1920,
             .screenHeight = 1080};
}

}  // namespace engine
