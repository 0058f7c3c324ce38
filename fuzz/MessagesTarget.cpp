#include "fuzz/MessagesTarget.h"

#include <google/protobuf/text_format.h>
#include <google/protobuf/util/json_util.h>

#include "core/content/ContentManager.h"
#include "engine/base/Strings.h"
#include "fuzz/MessageMutator.h"
#include "messages/MessageCodeMap.h"
#include "tools/drive/Player.h"

namespace vantel::fuzz {
namespace {

namespace protobuf = google::protobuf;
using Messages = std::vector<std::unique_ptr<WireMessage>>;

/// A start costs as much as many messages, so one game takes several inputs. The odd state that they leave behind must
/// not pile up for ever, though, or nothing would get past it.
constexpr int messagesForOneGame = 150;
constexpr int mostMessagesInAnInput = 6;

/// Lines that are no message are left out.
Messages Parse(std::string_view input) {
    Messages messages;
    for (const std::string_view line : Split(input, '\n')) {
        const std::string name(line.substr(0, line.find(' ')));
        const protobuf::Descriptor* type = MessageCodeMap::Schema().FindMessageTypeByName(name);
        if (type == nullptr) continue;
        auto message = MessageCodeMap::Decode(type->index(), {});
        if (protobuf::TextFormat::ParseFromString(std::string(line.substr(name.size())), message.get()))
            messages.push_back(std::move(message));
    }
    return messages;
}

class MessagesTarget : public FuzzTarget {
public:
    MessagesTarget() {
        Start();
        const auto addIds = [this](const auto&... maps) {
            const auto add = [this](const auto& map) {
                for (const auto& entry : map) words.push_back(entry.first);
            };
            (add(maps), ...);
        };
        const ContentModel& content = Manager::m.contentManager->Content();
        addIds(content.animals, content.locations, content.boosters, content.duelBoosters, content.events,
               content.weapons, content.weaponTokens);
    }

    void Run(std::string_view input) override {
        if (pushed >= messagesForOneGame) Start();
        for (const auto& message : Parse(input)) {
            Push(*message);
            game->Frames(3);
            player->Monkey(1);
        }
    }

    std::optional<std::string> Mutate(std::string_view input, uint32_t seed) override {
        MessageMutator mutator(seed, words);
        Messages messages = Parse(input);
        const int count = static_cast<int>(messages.size());
        if (count == 0 || mutator.Below(4) == 0) {
            messages.insert(messages.begin() + mutator.Below(count + 1), mutator.Invent());
            if (count >= mostMessagesInAnInput) messages.erase(messages.begin() + mutator.Below(count));
        } else {
            for (int changes = 1 + mutator.Below(4); changes > 0; --changes)
                mutator.Change(*messages[mutator.Below(count)]);
        }

        std::string text;
        for (const auto& message : messages) text += message->GetTypeName() + " " + message->ShortDebugString() + "\n";
        return text;
    }

private:
    void Start() {
        player.reset();
        game.emplace(Options(), 1);
        player.emplace(*game);
        game->TellServer("advanced");
        player->GoHome();
        pushed = 0;
    }

    void Push(const WireMessage& message) {
        std::string json;
        if (!protobuf::util::MessageToJsonString(message, &json).ok()) return;
        ++pushed;
        try {
            game->TellServer(fmt::format("push {} {}", message.GetTypeName(), ReplaceAll(json, " ", "\\u0020")));
        } catch (const std::runtime_error&) {
            // An earlier message has made the client restart, and it has not logged in again yet.
            game->Seconds(1);
        }
    }

    std::optional<drive::DrivenGame> game;
    std::optional<drive::Player> player;
    /// The content's ids: a message that names none gets no further than the first look-up.
    std::vector<std::string> words;
    int pushed = 0;
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeMessagesTarget() {
    return std::make_unique<MessagesTarget>();
}

}  // namespace vantel::fuzz
