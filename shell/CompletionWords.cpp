#include "CompletionWords.h"
#include "CommandHelp.h"
#include <algorithm>

namespace zarvo {

namespace {

CompletedValue ValueOf(const OptionHelp& option)
{
    if (!option.choices.empty())
        return CompletedValue::Choice;
    // An optional value is taken only where it looks like one: what follows is a mask.
    if (option.value.empty() || option.use == ValueUse::Percent)
        return CompletedValue::None;
    if (option.value == "DIR")
        return CompletedValue::Directory;
    if (option.value == "FILE")
        return CompletedValue::File;
    return CompletedValue::Text;
}

// The option's short form ("-d") for this command: none where an operand word holds its letter.
std::string ShortNameOf(const CommandSyntax& syntax, const OptionHelp& option)
{
    const char letter = syntax.LetterOf(option);
    return letter ? std::string { '-', letter } : "";
}

CompletedOption Completed(const CommandSyntax& syntax, const OptionHelp& option)
{
    return { option.name, ShortNameOf(syntax, option), ValueOf(option), option.choices, option.text };
}

CompletedOperands OperandsOf(const CommandSyntax& syntax)
{
    if (!syntax.takesOperands)
        return CompletedOperands::Directory;
    // Operands beside a directory option are the files in it; others are not files (undo's N).
    return syntax.directoryOption.empty() ? CompletedOperands::Other : CompletedOperands::Files;
}

CompletedCommand CompletedCommandOf(const CommandSyntax& syntax)
{
    CompletedCommand command { syntax.name, syntax.summary.substr(0, syntax.summary.find('\n')), {},
        OperandsOf(syntax) };
    std::vector<OptionHelp> rows;
    for (SharedOption shared : syntax.shared)
        for (const auto& row : SharedOptionHelp(shared))
            rows.push_back(row);
    rows.insert(rows.end(), syntax.options.begin(), syntax.options.end());
    rows.insert(rows.end(), StandardOptions().begin(), StandardOptions().end());
    for (const auto& row : rows)
        if (!row.name.empty())
            command.options.push_back(Completed(syntax, row));
        else if (!command.options.empty()) // the rest of the line before
            command.options.back().text += " " + row.text;
    return command;
}

}

std::vector<CompletedCommand> CompletedCommands(const std::vector<CommandSyntax>& syntaxes)
{
    std::vector<CompletedCommand> commands;
    for (const auto& syntax : syntaxes)
        commands.push_back(CompletedCommandOf(syntax));
    return commands;
}

std::string JoinedWords(const std::vector<std::string>& words)
{
    std::string joined;
    for (const auto& word : words)
        joined.append(joined.empty() ? "" : " ").append(word);
    return joined;
}

std::string SingleQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted.append(c == '\'' ? "'\\''" : std::string(1, c));
    return quoted + "'";
}

}
