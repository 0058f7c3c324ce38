/*
 * Takes one snapshot of what the game costs and turns it into JSON. Measure collects the frame
 * times twice, before and after its own pictures, and Percentile and Memory reduce raw readings to
 * single numbers. ToJson walks the fields listed in VANTEL_RECORD, so a new field has to be listed
 * there to be printed.
 */
#include "tools/drive/Statistics.h"

#include <algorithm>
#include <fstream>

#include "engine/base/Strings.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"

namespace vantel::drive {

Statistics Statistics::Measure(DrivenGame& game) {
    constexpr int pictures = 7;
    // Taken before DrawFrames, so that the pictures drawn here do not count as frames of the run;
    // pictureMs comes from the second call.
    const std::vector<double> frameTimes = game.TakeFrameTimes();
    game.DrawFrames(pictures);
    return {.frames = static_cast<int>(frameTimes.size()),
            .frameMsMedian = Percentile(frameTimes, 0.5),
            .frameMs99 = Percentile(frameTimes, 0.99),
            .frameMsMax = Percentile(frameTimes, 1),
            .pictureMs = Percentile(game.TakeFrameTimes(), 0.5),
            .drawCalls = Graphics::Statistics().drawCalls,
            .triangles = Graphics::Statistics().triangles,
            .objects = Scenes::ObjectCount(),
            .owners = static_cast<int>(Lifetime::LiveCount()),
            .memoryMb = Memory("VmRSS"),
            .peakMemoryMb = Memory("VmHWM")};
}

// Works on a copy, because nth_element reorders it. For 7 values a share of 0.5 gives place 3, the
// middle one, and 1 gives place 6, the largest.
double Statistics::Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    const auto place = values.begin() + RoundToInt(share * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, place);
    return *place;
}

double Statistics::Memory(std::string_view field) {
    constexpr double kilobytesPerMegabyte = 1024;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel writes kilobytes: "VmRSS: 20480 kB" has 20480 as its second word and gives
        // 20.
        if (line.starts_with(field)) return ParseDouble(Words(line).at(1)) / kilobytesPerMegabyte;
    }
    return 0;
}

std::string Statistics::ToJson() const {
    std::vector<std::string> members;
    ForEachField<Statistics>([&](std::string_view name, auto member) {
        // Rounds to three decimals, 16.66667 to 16.667. The factor is a double, so that an int
        // field cannot overflow.
        members.push_back(fmt::format("\"{}\": {}", name, std::round(this->*member * 1000.0) / 1000));
    });
    return fmt::format("{{{}}}", fmt::join(members, ", "));
}

}  // namespace vantel::drive
