#pragma once

#include "tools/drive/DrivenGame.h"

namespace vantel::drive {

/// What the game costs as it stands.
struct Statistics {
    /// Sums up the frames since the last measurement, then draws a few pictures.
    static Statistics Measure(DrivenGame& game);
    static double Percentile(std::vector<double> values, double share);
    /// In megabytes; `field` is a line of the kernel's status of this process, such as "VmRSS".
    static double Memory(std::string_view field);

    std::string ToJson() const;

    int frames = 0;
    double frameMsMedian = 0;
    double frameMs99 = 0;
    double frameMsMax = 0;
    double pictureMs = 0;
    int drawCalls = 0;
    int triangles = 0;
    int objects = 0;
    int owners = 0;
    double memoryMb = 0;
    double peakMemoryMb = 0;

    VANTEL_RECORD(Statistics, frames, frameMsMedian, frameMs99, frameMsMax, pictureMs, drawCalls, triangles, objects,
                  owners, memoryMb, peakMemoryMb);
};

}  // namespace vantel::drive
