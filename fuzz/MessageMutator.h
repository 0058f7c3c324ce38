#pragma once

#include <memory>
#include <random>
#include <span>

#include "messages/Messages.h"

namespace vantel::fuzz {

/// Makes and changes well-formed messages, with a liking for the values at which arithmetic and look-ups go wrong.
class MessageMutator {
public:
    /// Most strings are taken from `knownWords`.
    MessageMutator(uint32_t seed, std::span<const std::string> knownWords) : random(seed), words(knownWords) {}

    int Below(int limit) { return static_cast<int>(random() % static_cast<uint32_t>(limit)); }

    /// Any message but a request, with most of its fields set.
    std::unique_ptr<WireMessage> Invent();
    /// Sets, adds to or clears one field, at any depth.
    void Change(WireMessage& message);

private:
    void Fill(WireMessage& message);
    /// Sets the field, or adds an element to it.
    void Put(WireMessage& message, const google::protobuf::FieldDescriptor& field);

    template <class Number>
    Number AnyNumber();
    std::string AnyText();

    std::mt19937 random;
    std::span<const std::string> words;
};

}  // namespace vantel::fuzz
