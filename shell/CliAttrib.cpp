#include "CommandHelp.h"
#include "CommandLine.h"
#include "ConsoleDryRun.h"
#include "FileCommandRun.h"
#include "NameList.h"
#include "fileops/FileAttributes.h"
#include "platform/host/DosAttributes.h"
#include <cctype>
#include <map>

namespace zarvo {

namespace {

// "+r" and the like: the attribute and whether it is set.
const std::map<std::string, std::pair<uint8_t, bool>>& AttributeWords()
{
    static const std::map<std::string, std::pair<uint8_t, bool>> words {
        { "+r", { AttrReadOnly, true } },
        { "-r", { AttrReadOnly, false } },
        { "+h", { AttrHidden, true } },
        { "-h", { AttrHidden, false } },
        { "+s", { AttrSystem, true } },
        { "-s", { AttrSystem, false } },
        { "+a", { AttrArchive, true } },
        { "-a", { AttrArchive, false } },
    };
    return words;
}

struct AttribRequest {
    AttributeChange change;
    std::vector<std::string> masks;
};

// "+x", "-q": what reads as an attribute word, whether or not it is one. A mask never starts
// with '+' or is '-' and a letter.
bool LooksLikeAttributeWord(const std::string& operand)
{
    return operand.starts_with('+')
        || (operand.size() == 2 && operand[0] == '-' && std::isalpha(static_cast<unsigned char>(operand[1])));
}

// The attribute words taken out of the operands; the last word for an attribute wins. An
// attribute word that names none is the fault.
Result<AttribRequest, std::string> ReadAttribOperands(const std::vector<std::string>& operands)
{
    AttribRequest request;
    for (const auto& operand : operands) {
        auto word = AttributeWords().find(operand);
        if (word == AttributeWords().end() && LooksLikeAttributeWord(operand))
            return Failure { "unknown attribute " + operand + " (+r -r +h -h +s -s +a -a are known)" };
        if (word == AttributeWords().end()) {
            request.masks.push_back(operand);
            continue;
        }
        auto [bit, set] = word->second;
        request.change.set = static_cast<uint8_t>(set ? request.change.set | bit : request.change.set & ~bit);
        request.change.clear = static_cast<uint8_t>(set ? request.change.clear & ~bit : request.change.clear | bit);
    }
    return request;
}

int PrintLines(ListedFiles& listed)
{
    std::string text;
    for (int position : listed.Positions())
        text.append(listed.Window().Lines()[static_cast<size_t>(position)]).append("\n");
    const auto written = listed.Print(text, "the list");
    if (!written.ok()) {
        std::fprintf(stderr, "zarvo attrib: %s\n", written.error().c_str());
        return 1;
    }
    return 0;
}

}

CommandSyntax AttribSyntax()
{
    CommandSyntax syntax = FilesInDirectorySyntax("attrib",
        "Sets or clears the attributes it names on the selected files; without one, lists them.",
        { "zarvo attrib [--dir DIR] [--types LIST] [--all] [--recursive [--cross-devices]] [--dry-run]",
            "             [+r|-r|+h|-h|+s|-s|+a|-a]... MASK...",
            "zarvo attrib [OPTIONS] [+r|-r|+h|-h|+s|-s|+a|-a]... --files-from FILE [-0]" },
        { SharedOption::Types, SharedOption::All, SharedOption::Recursive });
    syntax.options.push_back(DryRunOption());
    for (auto& option : NameListOptions())
        syntax.options.push_back(std::move(option));
    for (const auto& [word, meaning] : AttributeWords())
        syntax.operandWords.push_back(word);
    syntax.operands
        = { { "+r, -r", "", "set or clear read-only; +h -h hidden, +s -s system, +a -a archive" }, MaskOperand() };
    return syntax;
}

int RunAttribCommand(const std::vector<std::string>& args, const ResourceModule& module)
{
    AttributeChange change;
    const CommandSyntax syntax = AttribSyntax();
    return RunOnListedFiles(args, module, syntax,
        {
            .masks = [&](const ParsedCommand& parsed) -> MaskOperands {
                auto read = ReadAttribOperands(parsed.operands);
                if (!read.ok())
                    return Failure { read.error() };
                change = read.value().change;
                return std::move(read.value().masks);
            },
            .act =
                [&](const ParsedCommand& parsed, ListedFiles& listed, bool whole) {
                    if (change.Empty())
                        return PrintLines(listed) == 0 && whole ? 0 : 1;
                    ConsoleDryRun dryRun(listed);
                    const ChangeOutcome outcome
                        = ChangeAttributes(listed.Positions(), change, listed.Context(), dryRun.For(parsed));
                    return dryRun.Ended(syntax, whole && outcome == ChangeOutcome::Changed ? 0 : 1);
                },
        });
}

}
