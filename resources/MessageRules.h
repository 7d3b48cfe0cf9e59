#pragma once
// What each text of the module must be: its length limit and how many "%s" it holds.
#include "StringTable.h"
#include "messages/MessageTable.h"
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zarvo::resources {

// The rows of the message table: every text the module must hold, with its kind.
using TextRule = MessageRow;
using TextPair = MessagePair;

std::span<const TextRule> TextRules();
std::span<const TextPair> ComposedPairs();
std::optional<TextKind> KindOf(MessageId id);
int MaxLength(TextKind kind);
int FormatCount(TextKind kind);

// The copy dialog composes into 159 characters; its argument (a path as shown) gets this much room.
constexpr int EngineComposedLimit = 159;
constexpr int EngineArgumentRoom = 45;

int CountFormats(const std::string& text);

// Every way the table breaks the rules, one line each; empty when it keeps them all.
std::vector<std::string> CheckStringTable(const StringTable& table);

}
