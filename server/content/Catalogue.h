#pragma once

#include <filesystem>

#include "core/content/ContentModel.h"
#include "server/content/Rules.h"

namespace server {

/// The content document and the texts, read and checked once.
class Catalogue {
public:
    /// Throws, with one sentence for the user, if a file is unreadable or the content contradicts itself.
    Catalogue(const std::filesystem::path& contentFile, const std::filesystem::path& textsDir);

    const vantel::ContentModel& Content() const { return *content; }
    const Rules& ServerRules() const { return rules; }

    /// The document as the client gets it, without the server's rules.
    const std::string& PublishedModel() const { return publishedModel; }
    const std::string& ModelHash() const { return modelHash; }
    /// The texts of a language as one JSON object, or null.
    const std::string* Texts(std::string_view language) const { return texts.Find(language); }
    const std::string& TextsHash() const { return textsHash; }

    /// A location's animals in the document's order.
    std::vector<const vantel::AnimalContentModel*> AnimalsOf(std::string_view locationId) const;
    /// The event that sells an offer, or null.
    const vantel::EventContentModel* EventOf(std::string_view offerId) const;

private:
    void ReadContent(const std::filesystem::path& file);
    void ReadTexts(const std::filesystem::path& folder);

    std::shared_ptr<const vantel::ContentModel> content;
    Rules rules;
    std::string publishedModel;
    std::string modelHash;
    OrderedMap<std::string, std::string> texts;
    std::string textsHash;
};

}  // namespace server
