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

    // The option's short form ("-d"); the declarations carry none but --help's, which HelpOption adds.
    std::string ShortNameOf(const OptionHelp&)
    {
        return "";
    }

    CompletedOption Completed(const OptionHelp& option)
    {
        return { option.name, ShortNameOf(option), ValueOf(option), option.choices, option.text };
    }

    CompletedOperands OperandsOf(const CommandSyntax& syntax)
    {
        if (!syntax.takesOperands)
            return CompletedOperands::Directory;
        // Operands beside a directory option are the files in it; others are not files (undo's N).
        return syntax.directoryOption.empty() ? CompletedOperands::Other : CompletedOperands::Files;
    }

    CompletedOption HelpOption(const CommandSyntax& syntax)
    {
        const auto& words = syntax.operandWords;
        const bool hOperand = std::find(words.begin(), words.end(), "-h") != words.end(); // attrib's hidden
        return { "--help", hOperand ? "" : "-h", CompletedValue::None, {}, "show this help" };
    }

    CompletedCommand CompletedCommandOf(const CommandSyntax& syntax)
    {
        CompletedCommand command { syntax.name, syntax.summary.substr(0, syntax.summary.find('\n')), {},
            OperandsOf(syntax) };
        for (SharedOption shared : syntax.shared)
            for (const auto& row : SharedOptionHelp(shared))
                if (!row.name.empty())
                    command.options.push_back(Completed(row));
                else if (!command.options.empty()) // the rest of the line before
                    command.options.back().text += " " + row.text;
        for (const auto& option : syntax.options)
            command.options.push_back(Completed(option));
        command.options.push_back(HelpOption(syntax));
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
