#include "engine/base/Services.h"

#include <stdexcept>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {
namespace {

struct KeptService {
    std::shared_ptr<void> service;
    void** place;
};

std::vector<KeptService> kept;

}  // namespace

void Services::Keep(std::shared_ptr<void> service, void** place) {
    kept.push_back({std::move(service), place});
}

void Services::ThrowMissing(const std::type_info& type) {
    throw std::logic_error("nothing provides " + TypeName(type));
}

void Services::EndAll() {
    while (!kept.empty()) {
        // Taken off the list first: a destructor may well ask for another service.
        const KeptService latest = std::move(kept.back());
        kept.pop_back();
        *latest.place = nullptr;
    }
}

}  // namespace engine
