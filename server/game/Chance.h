#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/content/SharedRecords.h"
#include "engine/math/Random.h"

namespace server {

/// A number in 0..1 that depends on nothing but its arguments: what the made-up players do needs no storing.
double FixedChance(std::string_view subject, int64_t first, int64_t second = 0);

/// One of the range's numbers.
int Draw(engine::Random& random, const vantel::Range& range);

/// A log-normal value whose median is `mean`.
double Draw(engine::Random& random, const vantel::LognormalParams& params);

/// One of `items`, each as likely as `weightOf` says; any of them when all weigh nothing. Throws when there is none.
template <class Item>
Item DrawWeighted(engine::Random& random, const std::vector<Item>& items, const auto& weightOf) {
    float total = 0;
    for (const Item& item : items) total += weightOf(item);
    float left = random.Value() * total;
    for (const Item& item : items) {
        left -= weightOf(item);
        if (left < 0) return item;
    }
    return items.at(random.Range(0, static_cast<int>(items.size())));
}

/// Takes one of `items` out of them.
template <class Item>
Item TakeAny(engine::Random& random, std::vector<Item>& items) {
    const int index = random.Range(0, static_cast<int>(items.size()));
    Item taken = items.at(index);
    items.erase(items.begin() + index);
    return taken;
}

}  // namespace server
