#include "core/content/ContentModel.h"

#include "core/content/json/Deserializer.h"

namespace vantel {

std::shared_ptr<const ContentModel> ContentModel::Parse(std::string_view json) {
    const Json document = ParseJson(json);
    if (document.is_null()) throw Deserializer::DeserializationException("The content document is null");
    return std::make_shared<const ContentModel>(Deserializer::Deserialize<ContentModel>(document));
}

}  // namespace vantel
