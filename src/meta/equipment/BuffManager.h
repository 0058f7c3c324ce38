#pragma once

#include "core/Manager.h"
#include "meta/equipment/BuffModel.h"

namespace vantel {

/// Equips buffs and spends their charges.
class BuffManager : public Manager {
public:
    using Buffs = std::vector<std::shared_ptr<BuffModel>>;

    void OnLoginReply(const LoginReply& reply);

    /// The equipped buffs, in the order they were equipped.
    const Buffs& ActiveBuffs() const { return activeBuffs; }
    /// Every kind has a model once the content has loaded; before that these throw.
    static std::shared_ptr<BuffModel> GetBuff(Buff kind) { return GetBuff(MemberName(kind)); }
    static std::shared_ptr<BuffModel> GetBuff(const std::string& name);
    static Buffs GetAllAvailableBuffs();
    /// Empty for a value that is no kind.
    static std::string GetBuffLocalizationId(Buff kind);

    /// The caller checks that it has charges and is not yet equipped.
    void EquipBuff(std::shared_ptr<BuffModel> buff);
    void UnequipBuff(std::shared_ptr<BuffModel> buff, bool sendMessage);
    /// Spends one charge of each equipped buff, as the server does by itself when a prey appears.
    void ReduceBuffs();

    /// The buff, and whether it is now equipped.
    Event<std::shared_ptr<BuffModel>, bool> onBuffChanged;
    /// Raised while the buffs that ran out are still among the active ones.
    Event<const Buffs&> onBuffsReduced;

private:
    void OnContentLoaded(const LoginReply& reply);
    static void SendEquipped(const BuffModel& buff);

    Buffs activeBuffs;

    VANTEL_FIELDS(BuffManager, Manager);
};

}  // namespace vantel
