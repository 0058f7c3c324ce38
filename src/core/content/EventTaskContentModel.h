#pragma once

#include "core/content/Placeholder.h"
#include "core/content/SharedRecords.h"

namespace vantel {

enum class EventTaskType {
    PLAY_DUEL,
    ANIMAL_HUNT,
    ANIMAL_BEST_CATCH,
    LURE_GET,
    LURE_UPGRADE,
    BUFF_GET,
    BUFF_USE,
    BOOSTER_OPEN,
    CHAMPIONSHIPS_FINISH,
    LEVEL_UP,
    CUMULATIVE_WEIGHT,
    CUMULATIVE_STARS,
    CUMULATIVE_POINTS,
    CUMULATIVE_CURRENCY_CHANGE
};
VANTEL_ENUM(EventTaskType, PLAY_DUEL, ANIMAL_HUNT, ANIMAL_BEST_CATCH, LURE_GET, LURE_UPGRADE, BUFF_GET, BUFF_USE,
            BOOSTER_OPEN, CHAMPIONSHIPS_FINISH, LEVEL_UP, CUMULATIVE_WEIGHT, CUMULATIVE_STARS, CUMULATIVE_POINTS,
            CUMULATIVE_CURRENCY_CHANGE);

enum class RarityCondition { ANY, COMMON, RARE, EPIC, MYTHIC, LEGENDARY };
VANTEL_ENUM(RarityCondition, ANY, COMMON, RARE, EPIC, MYTHIC, LEGENDARY);

enum class BuffTypeCondition { ANY, SONAR, SPEED, WEIGHT, CHANCE, LUCK };
VANTEL_ENUM(BuffTypeCondition, ANY, SONAR, SPEED, WEIGHT, CHANCE, LUCK);

enum class DuelCondition { IN_DUEL, NOT_IN_DUEL, UNSPECIFIED };
VANTEL_ENUM(DuelCondition, IN_DUEL, NOT_IN_DUEL, UNSPECIFIED);

enum class DuelResultCondition { WIN, LOSE, ANY };
VANTEL_ENUM(DuelResultCondition, WIN, LOSE, ANY);

/// The text id that names the buff: its own where it has one, else the name of the member.
std::string_view LingroveIdOf(BuffTypeCondition buff);

struct PlayDuelTask;
struct AnimalHuntTask;
struct AnimalBestCatchTask;
struct LureGetTask;
struct LureUpgradeTask;
struct BuffGetTask;
struct BuffUseTask;
struct BoosterOpenTask;
struct ChampionshipFinishTask;
struct LevelUpTask;
struct CumulativeWeightTask;
struct CumulativeStarsTask;
struct CumulativePointsTask;
struct CumulativeCurrencyChangeTask;

/// A task of an event. The server counts the steps; the client words the task from its conditions.
struct EventTaskContentModel {
    /// The field whose value selects the task's class, and the classes in the order of its values.
    static constexpr std::string_view selectorField = "type";
    using Selector = EventTaskType;
    using ChildTypes = boost::mp11::mp_list<PlayDuelTask, AnimalHuntTask, AnimalBestCatchTask, LureGetTask,
                                            LureUpgradeTask, BuffGetTask, BuffUseTask, BoosterOpenTask,
                                            ChampionshipFinishTask, LevelUpTask, CumulativeWeightTask,
                                            CumulativeStarsTask, CumulativePointsTask, CumulativeCurrencyChangeTask>;
    /// The index in `ChildTypes` of the class of such tasks; throws for a value that is no member.
    static size_t GetChildType(EventTaskType type);

    virtual ~EventTaskContentModel() = default;

    /// The field of the task's own class that a placeholder of its text names, if there is one.
    std::optional<PlaceholderValue> Placeholder(std::string_view path) const;
    static PlaceholderValue::Kind KindOfField(std::string_view name);

    ContentText id;
    ContentText nameId;
    float pointsPerCompletion = 0;
    /// The number of steps; 0 for no limit.
    int limit = 0;
    EventTaskType type = EventTaskType::PLAY_DUEL;
    bool cumulative = false;

    VANTEL_RECORD(EventTaskContentModel, id, nameId, pointsPerCompletion, limit, type, cumulative);
};

/// Play duels.
struct PlayDuelTask : EventTaskContentModel {
    ContentText location;
    ContentText animal;
    RarityCondition animalRarity = RarityCondition::ANY;
    int animalStars = 0;
    DuelResultCondition result = DuelResultCondition::WIN;
    bool perfect = false;

    VANTEL_FIELDS(PlayDuelTask, EventTaskContentModel, location, animal, animalRarity, animalStars, result, perfect);
};

/// Hunt animals.
struct AnimalHuntTask : EventTaskContentModel {
    ContentText location;
    ContentText animal;
    RarityCondition animalRarity = RarityCondition::ANY;
    int animalStars = 0;
    int animalPoints = 0;
    float animalWeight = 0;
    DuelCondition duel = DuelCondition::IN_DUEL;

    VANTEL_FIELDS(AnimalHuntTask, EventTaskContentModel, location, animal, animalRarity, animalStars, animalPoints,
                  animalWeight, duel);
};

/// Make the best catch that one can.
struct AnimalBestCatchTask : EventTaskContentModel {
    ContentText location;
    ContentText animal;
    RarityCondition animalRarity = RarityCondition::ANY;
    int animalStars = 0;
    int animalPoints = 0;
    float animalWeight = 0;
    DuelCondition duel = DuelCondition::IN_DUEL;

    VANTEL_FIELDS(AnimalBestCatchTask, EventTaskContentModel, location, animal, animalRarity, animalStars, animalPoints,
                  animalWeight, duel);
};

/// Collect lure cards.
struct LureGetTask : EventTaskContentModel {
    ContentText location;
    ContentText animal;
    RarityCondition rarityCondition = RarityCondition::ANY;

    VANTEL_FIELDS(LureGetTask, EventTaskContentModel, location, animal, rarityCondition);
};

/// Upgrade lures.
struct LureUpgradeTask : EventTaskContentModel {
    ContentText location;
    ContentText animal;
    RarityCondition rarityCondition = RarityCondition::ANY;

    VANTEL_FIELDS(LureUpgradeTask, EventTaskContentModel, location, animal, rarityCondition);
};

/// Collect buffs.
struct BuffGetTask : EventTaskContentModel {
    BuffTypeCondition buff = BuffTypeCondition::ANY;

    VANTEL_FIELDS(BuffGetTask, EventTaskContentModel, buff);
};

/// Use buffs.
struct BuffUseTask : EventTaskContentModel {
    ContentText location;
    DuelCondition duel = DuelCondition::IN_DUEL;
    BuffTypeCondition buff = BuffTypeCondition::ANY;

    VANTEL_FIELDS(BuffUseTask, EventTaskContentModel, location, duel, buff);
};

/// Open boosters.
struct BoosterOpenTask : EventTaskContentModel {
    ContentText booster;

    VANTEL_FIELDS(BoosterOpenTask, EventTaskContentModel, booster);
};

/// Finish a championship in one of some places.
struct ChampionshipFinishTask : EventTaskContentModel {
    Optional<Range> place;

    VANTEL_FIELDS(ChampionshipFinishTask, EventTaskContentModel, place);
};

/// Reach new levels.
struct LevelUpTask : EventTaskContentModel {
    VANTEL_FIELDS(LevelUpTask, EventTaskContentModel);
};

/// Add up the weight of the catches.
struct CumulativeWeightTask : AnimalHuntTask {
    VANTEL_FIELDS(CumulativeWeightTask, AnimalHuntTask);
};

/// Add up the stars of the catches.
struct CumulativeStarsTask : AnimalHuntTask {
    VANTEL_FIELDS(CumulativeStarsTask, AnimalHuntTask);
};

/// Add up the points of the catches.
struct CumulativePointsTask : AnimalHuntTask {
    VANTEL_FIELDS(CumulativePointsTask, AnimalHuntTask);
};

/// Gain or spend a currency.
struct CumulativeCurrencyChangeTask : EventTaskContentModel {
    Currency currency = SC;
    bool gain = false;

    VANTEL_FIELDS(CumulativeCurrencyChangeTask, EventTaskContentModel, currency, gain);
};

}  // namespace vantel
