/*
 * Maps a task to the action that takes the player where it can be done. DestinationOf picks by
 * task type and returns a closure that runs only on a tap; the values taken from the task's
 * content are read beforehand. An empty function means that there is nowhere to go, and the task's
 * row then shows no link.
 */
#include "screens/events/TaskDestinations.h"

#include "engine/base/Strings.h"
#include "meta/duels/DuelManager.h"
#include "meta/events/EventTaskState.h"
#include "meta/world/AnimalModel.h"
#include "meta/world/LocationModel.h"
#include "screens/album/CardsAlbumWindow.h"
#include "screens/buffs/BuffSelector.h"
#include "screens/buffs/BuffSlot.h"
#include "screens/championships/ChampionshipWindow.h"
#include "screens/duels/WaitingForDuelWindow.h"
#include "screens/main/MainWindow.h"
#include "screens/shop/ShopWindow.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

using Destination = std::function<void()>;

WindowManager& Windows() {
    return *Manager::m.windowManager;
}

// Gives null both for a task without content and for content of another type, so callers have to
// check the result.
template <class Record>
const Record* RecordOf(const EventTaskState& task) {
    return dynamic_cast<const Record*>(task.contentModel.get());
}

// The closure keeps the bare pointer, so the category has to outlive it, as a string constant
// does.
Destination Shop(const char* category) {
    return [category] { ShopWindow::PushOrGoToTab(category); };
}

Destination Album(std::shared_ptr<AnimalModel> animal = nullptr) {
    return [animal] { Windows().Push<CardsAlbumWindow>()->Setup(animal); };
}

// Without conditions the destination is empty. Otherwise animal, location and rarity are looked up
// now and copied into the closure, which therefore does not depend on the record. A location that
// is not found is passed on as null.
template <class Record>
Destination AlbumWithConditions(const Record* conditions) {
    if (!conditions) return {};
    const auto* location = LocationModel::All().Find(conditions->location);
    return [animal = AnimalModel::GetModel(conditions->animal), place = location ? *location : nullptr,
            rarity = conditions->animalRarity] {
        Windows().Push<CardsAlbumWindow>()->SetupWithConditions(animal, place, rarity);
    };
}

// Goes back to the main window first, then looks for a slot of that buff in whichever selector the
// window has. If the window, the selector or the slot is missing, the player simply stays where
// the first step led.
void ReturnAndEquip(BuffTypeCondition buff) {
    Windows().PopUntil<MainWindow>();
    const auto main = Windows().GetWindow<MainWindow>();
    if (!main) return;
    const Ref<ABuffSelector> selector =
        main->buffSelector ? Ref<ABuffSelector>(main->buffSelector) : Ref<ABuffSelector>(main->buffSelectorNew);
    if (!selector) return;
    const auto slot = std::ranges::find_if(selector->buffSlots, [buff](const Ref<ABuffSlot>& candidate) {
        // The slot's type and the task's condition are compared by name in lower case, so a
        // difference in case does not matter.
        return ToLower(MemberName(candidate->buffType)) == ToLower(EnumName(buff));
    });
    // A slot whose buff is already equipped is left untapped.
    if (slot != selector->buffSlots.end() && !(*slot)->Model()->Equipped()) (*slot)->OnTap();
}

}  // namespace

Destination DestinationOf(const std::shared_ptr<EventTaskState>& task) {
    using enum EventTaskType;
    switch (task->TaskType()) {
        case PLAY_DUEL:
            return [task] { Windows().Push<WaitingForDuelWindow>()->Setup(JoinDuelPlace::EventTaskQuorvik, task); };
        case ANIMAL_HUNT: return AlbumWithConditions(RecordOf<AnimalHuntTask>(*task));
        case ANIMAL_BEST_CATCH: return AlbumWithConditions(RecordOf<AnimalBestCatchTask>(*task));
        case LURE_GET: return Shop(ShopWindow::SHOP_LURE_LINGROVE);
        case LURE_UPGRADE: {
            const auto* upgrade = RecordOf<LureUpgradeTask>(*task);
            return Album(upgrade ? AnimalModel::GetModel(upgrade->animal) : nullptr);
        }
        case BUFF_GET: return Shop(ShopWindow::SHOP_BUFF_LINGROVE);
        case BUFF_USE: {
            const auto* use = RecordOf<BuffUseTask>(*task);
            // Only the buff is captured, not the record; a task without a record counts as ANY.
            return [buff = use ? use->buff : BuffTypeCondition::ANY] { ReturnAndEquip(buff); };
        }
        case BOOSTER_OPEN: return Shop(ShopWindow::SHOP_BOOSTER_LINGROVE);
        case CHAMPIONSHIPS_FINISH: return [] { Windows().Push<ChampionshipWindow>(); };
        case LEVEL_UP:
        case CUMULATIVE_WEIGHT:
        case CUMULATIVE_STARS:
        case CUMULATIVE_POINTS: return Album();
        case CUMULATIVE_CURRENCY_CHANGE: {
            const auto* change = RecordOf<CumulativeCurrencyChangeTask>(*task);
            if (!change) return {};
            // Every currency other than HC leads to the soft currency's category.
            return Shop(change->currency == HC ? ShopWindow::SHOP_HARD_LINGROVE : ShopWindow::SHOP_SOFT_LINGROVE);
        }
    }
    return {};
}

}  // namespace vantel
