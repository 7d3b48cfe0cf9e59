#pragma once
// What each text of the module must be: its length limit and how many "%s" it holds.
#include "StringTable.h"
#include "messages/ResourceStrings.h"
#include <optional>
#include <string>
#include <vector>

namespace zarvo::resources {

enum class TextKind {
    FileType,     // 1-10: a pattern list for the file-type combo
    Name,         // 192-201: a mode or processor name of the About box
    Shown,        // ShowMessage: "%s" takes the argument
    AskFirst,     // AskMessage: first "%s" the argument, second the text of its partner
    AskSecond,    // AskMessage partner: plain text
    EngineFirst,  // copy dialog: as AskFirst, shorter
    EngineSecond, // copy dialog partner
};

struct TextRule {
    MessageId id;
    TextKind kind;
};

// A first text and the partner it is composed with.
struct TextPair {
    MessageId first;
    MessageId second;
};

const std::vector<TextRule>& TextRules();
const std::vector<TextPair>& ComposedPairs();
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
