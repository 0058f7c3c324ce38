/*
 * Keeps the equipped buffs in a list beside the backpack's table of all buffs; both share the same
 * models. The login fills the two once the content has loaded. After that, equipping, unequipping
 * and spending charges change the model first, then the list, and then tell the listeners.
 */
#include "meta/equipment/BuffManager.h"

#include "engine/base/Strings.h"
#include "meta/Common.h"
#include "meta/player/BackpackModel.h"

namespace vantel {

void BuffManager::OnLoginReply(const LoginReply& reply) {
    meta::WhenContentLoaded(this, [this, reply] { OnContentLoaded(reply); });
}

void BuffManager::OnContentLoaded(const LoginReply& reply) {
    BuffModel::Table buffs;
    for (const BuffInfo& info : reply.buffs()) {
        if (!Buff_IsValid(info.type())) continue;
        const bool equipped = std::ranges::count(reply.equipped_buffs(), info.type()) > 0;
        buffs[MemberName(info.type())] = std::make_shared<BuffModel>(info.type(), info.amount(), equipped);
    }
    // Fills the gaps with empty, unequipped models. TryAdd leaves a kind that the reply has
    // already set as it is.
    for (int value = Buff_MIN; value <= Buff_MAX; ++value) {
        const auto kind = static_cast<Buff>(value);
        buffs.TryAdd(MemberName(kind), std::make_shared<BuffModel>(kind, 0, false));
    }
    // This must come before the table is moved into the backpack below.
    for (const auto& [name, buff] : buffs) {
        if (buff->Equipped()) activeBuffs.push_back(buff);
    }
    meta::Backpack().SetBuffs(std::move(buffs));
}

std::shared_ptr<BuffModel> BuffManager::GetBuff(const std::string& name) {
    return meta::Backpack().Buffs().at(name);
}

BuffManager::Buffs BuffManager::GetAllAvailableBuffs() {
    Buffs all;
    for (const auto& [name, buff] : meta::Backpack().Buffs()) all.push_back(buff);
    return all;
}

std::string BuffManager::GetBuffLocalizationId(Buff kind) {
    return Buff_IsValid(kind) ? fmt::format("reward_buff_{}_title", ToLower(Buff_Name(kind))) : "";
}

void BuffManager::EquipBuff(std::shared_ptr<BuffModel> buff) {
    buff->SetEquipped(true);
    activeBuffs.push_back(buff);
    SendEquipped(*buff);
    onBuffChanged(buff, true);
}

void BuffManager::UnequipBuff(std::shared_ptr<BuffModel> buff, bool sendMessage) {
    buff->SetEquipped(false);
    std::erase(activeBuffs, buff);
    if (sendMessage) SendEquipped(*buff);
    onBuffChanged(buff, false);
}

void BuffManager::ReduceBuffs() {
    // A copy, because UnequipBuff erases from activeBuffs while the loop below is still running.
    const Buffs used = activeBuffs;
    // The amount stops at zero: 3 becomes 2, 1 becomes 0, and 0 stays 0.
    for (const auto& buff : used) buff->SetAmount(std::max(buff->Amount(), 1) - 1);
    onBuffsReduced(used);
    for (const auto& buff : used) {
        // Equipped is asked again, since a listener of onBuffsReduced may have unequipped the buff
        // already. No request is sent, as the server spends the charges itself.
        if (!buff->HasCharges() && buff->Equipped()) UnequipBuff(buff, false);
    }
}

// Takes the flag from the model, so callers must set it before calling this.
void BuffManager::SendEquipped(const BuffModel& buff) {
    SetBuffEquippedRequest request;
    request.set_buff(buff.BuffType());
    request.set_equipped(buff.Equipped());
    meta::Connection().SendRequest(request);
}

}  // namespace vantel
