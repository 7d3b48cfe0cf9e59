#pragma once
// The table of messages: each one's id, name, kind and argument count, from MessageList.h.
#include "MessageIds.h"
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace zarvo {

enum class TextKind {
    FileType, // a pattern list for the file-type combo
    Name, // a mode or processor name of the About box
    Shown, // ShowMessage: "%s" takes the argument
    ShownTwo, // a line of the command line: two "%s", each taking its argument in order
    ShownFour, // the same with four
    AskFirst, // AskMessage: first "%s" the argument, second the text of its partner
    AskSecond, // AskMessage partner: plain text
    EngineFirst, // copy dialog: as AskFirst, shorter
    EngineSecond, // copy dialog partner
};

// How many "%s" a text of the kind holds.
constexpr int ArgumentCount(TextKind kind)
{
    switch (kind) {
    case TextKind::Shown:
        return 1;
    case TextKind::ShownTwo:
    case TextKind::AskFirst:
    case TextKind::EngineFirst:
        return 2;
    case TextKind::ShownFour:
        return 4;
    default:
        return 0;
    }
}

struct MessageRow {
    MessageId id;
    std::string_view name;
    TextKind kind;
    int arguments;
};

// A first text and the partner that fills its second "%s".
struct MessagePair {
    MessageId first;
    MessageId second;
};

namespace msg {

#define ZARVO_MESSAGE_ROW(name, id, kind) MessageRow { id, #name, TextKind::kind, ArgumentCount(TextKind::kind) },
inline constexpr std::array Table { ZARVO_MESSAGES(ZARVO_MESSAGE_ROW) };
#undef ZARVO_MESSAGE_ROW

#define ZARVO_MESSAGE_PAIR(first, second) MessagePair { first, second },
inline constexpr std::array Pairs { ZARVO_MESSAGE_PAIRS(ZARVO_MESSAGE_PAIR) };
#undef ZARVO_MESSAGE_PAIR

constexpr std::optional<MessageRow> Find(MessageId id)
{
    auto found = std::find_if(Table.begin(), Table.end(), [id](const MessageRow& row) { return row.id == id; });
    return found == Table.end() ? std::nullopt : std::optional(*found);
}

// One line per message, each id once, in rising order; a pair joins a first text to a partner.
constexpr bool TableIsWellFormed()
{
    for (size_t i = 1; i < Table.size(); ++i)
        if (Table[i - 1].id >= Table[i].id)
            return false;
    return std::all_of(Pairs.begin(), Pairs.end(), [](const MessagePair& pair) {
        return Find(pair.first)->arguments == 2 && Find(pair.second)->arguments == 0
            && (Find(pair.first)->kind == TextKind::AskFirst) == (Find(pair.second)->kind == TextKind::AskSecond);
    });
}
static_assert(TableIsWellFormed(), "MessageList.h: ids must rise, and each pair join a first text to its partner");

}

}
