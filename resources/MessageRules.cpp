/*
 * Checks a string table against the message table in both directions: a rule without a text and a
 * text without a rule are both problems. CheckStringTable drives the work and hands each text it
 * finds to CheckText, which takes the length limit from the kind and the expected number of "%s"
 * from the row. Problems are collected rather than ending the run at the first, so one pass
 * reports them together. Nothing is kept between calls.
 */
#include "MessageRules.h"
#include <algorithm>
#include <set>

namespace zarvo::resources {

std::span<const TextRule> TextRules()
{
    return msg::Table;
}

std::span<const TextPair> ComposedPairs()
{
    return msg::Pairs;
}

int MaxLength(TextKind kind)
{
    switch (kind) {
    case TextKind::FileType:
        return 29;
    case TextKind::Name:
        return 9;
    case TextKind::EngineFirst:
    case TextKind::EngineSecond:
        // The static_assert below repeats this limit as a literal, so the two must change
        // together: 2 * 59 - 4 + 45 gives 159, exactly EngineComposedLimit.
        return 59;
    default:
        return 79;
    }
}

int FormatCount(TextKind kind)
{
    return ArgumentCount(kind);
}

std::optional<TextKind> KindOf(MessageId id)
{
    const auto row = msg::Find(id);
    return row ? std::optional(row->kind) : std::nullopt;
}

int CountFormats(const std::string& text)
{
    int count = 0;
    // The search resumes behind the match, so "%s%s" counts as 2.
    for (size_t at = text.find("%s"); at != std::string::npos; at = text.find("%s", at + 2))
        ++count;
    return count;
}

namespace {

// Texts are filled by substitution, never by printf: a '%' of its own would be shown as it
// stands in one place and misread in another, so only "%s" may hold one.
bool HasStrayPercent(const std::string& text)
{
    for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
        // The size test comes first because a '%' may be the last character. "%%s" is refused at
        // its first '%', although CountFormats finds one "%s" in it.
        if (at + 1 >= text.size() || text[at + 1] != 's')
            return true;
        ++at;
    }
    return false;
}

bool IsPrintableAscii(const std::string& text)
{
    // Bytes from 0x80 up fail whether char is signed or not: they compare as negative or as
    // greater than 0x7e.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7e; });
}

bool IsPatternList(const std::string& text)
{
    // front() and back() need a text that is not empty; CheckText returns early for an empty one.
    if (text.find(' ') != std::string::npos || text.front() == ';' || text.back() == ';')
        return false;
    return text.find(";;") == std::string::npos;
}

void CheckText(const TextRule& rule, const std::string& text, std::vector<std::string>& problems)
{
    const std::string name = "text " + std::to_string(rule.id) + " (" + std::string(rule.name) + ")";
    if (text.empty()) {
        problems.push_back(name + " is empty");
        return;
    }
    if (static_cast<int>(text.size()) > MaxLength(rule.kind))
        problems.push_back(name + " has " + std::to_string(text.size()) + " characters, more than "
            + std::to_string(MaxLength(rule.kind)));
    if (CountFormats(text) != rule.arguments)
        problems.push_back(name + " holds " + std::to_string(CountFormats(text)) + " \"%s\" instead of "
            + std::to_string(rule.arguments));
    if (HasStrayPercent(text))
        problems.push_back(name + " holds a '%' that is not part of \"%s\"");
    if (!IsPrintableAscii(text))
        problems.push_back(name + " holds a character that is not printable ASCII");
    if (rule.kind == TextKind::FileType && !IsPatternList(text))
        problems.push_back(name + " is not a ';'-separated pattern list without blanks");
}

// Two copy-dialog texts within their own limits always compose, with an argument of the room
// given, within the dialog's limit.
static_assert(2 * 59 - 4 + EngineArgumentRoom <= EngineComposedLimit);

}

std::vector<std::string> CheckStringTable(const StringTable& table)
{
    // Problems already recorded in the table come first, ahead of those found here.
    std::vector<std::string> problems = table.problems;
    std::set<MessageId> known;
    for (const TextRule& rule : TextRules()) {
        known.insert(rule.id);
        auto found = table.texts.find(rule.id);
        if (found == table.texts.end())
            problems.push_back("text " + std::to_string(rule.id) + " (" + std::string(rule.name) + ") is missing");
        else
            CheckText(rule, found->second, problems);
    }
    for (const auto& [id, text] : table.texts) {
        if (!known.contains(id))
            problems.push_back("text " + std::to_string(id) + " has no rule: nothing uses it");
    }
    return problems;
}

}
