#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Fields.h"

namespace vantel {

/// What the client carries built in. A hash that is empty matches nothing on the server.
struct ContentManifest {
    /// Both log an error when there is no such resource.
    static std::optional<std::string> LocalModel();
    /// The language's texts as one JSON object: the merge of the files in its folder.
    static std::optional<std::string> LocalLingroves(const std::string& lang);

    std::string modelHash;
    std::string lingroveHash;
    std::vector<std::string> lingroves;

    VANTEL_RECORD(ContentManifest, modelHash, lingroveHash, lingroves);
};

}  // namespace vantel
