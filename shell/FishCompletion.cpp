/*
 * Builds the text of a fish completion script from descriptions of the commands.
 * FishCompletionScript writes a fixed opening, then appends the block that CommandLines makes for
 * each command: its name, its options and its operands. ValueFlags and OperandFlags turn what an
 * option or operand takes into flags of fish's complete. Summaries, option texts and choices go
 * through FishQuoted, while command and option names are written bare.
 */
#include "CompletionWords.h"

namespace zarvo {

namespace {

// In fish's single quotes a backslash escapes too.
std::string FishQuoted(const std::string& text)
{
    std::string quoted = "'";
    // The text don't becomes 'don\'t'. A backslash is doubled, or one at the end of the text would
    // escape the closing quote.
    for (char c : text)
        quoted.append(c == '\'' ? "\\'" : c == '\\' ? "\\\\" : std::string(1, c));
    return quoted + "'";
}

std::string ValueFlags(const CompletedOption& option)
{
    // The opening lines turn file names off with -f, so a file value needs -F to bring them back.
    // In fish, -x is -r and -f together: a value is required and no files are offered for it.
    switch (option.value) {
    case CompletedValue::None:
        return "";
    case CompletedValue::Directory:
        return " -x -a '(__fish_complete_directories (commandline -ct))'";
    case CompletedValue::File:
        return " -r -F";
    case CompletedValue::Choice:
        return " -x -a " + FishQuoted(JoinedWords(option.choices));
    case CompletedValue::Text:
        return " -x";
    }
    return "";
}

std::string OperandFlags(CompletedOperands operands)
{
    switch (operands) {
    case CompletedOperands::Directory:
        return " -a '(__fish_complete_directories (commandline -ct))'";
    case CompletedOperands::Files:
        return " -F";
    case CompletedOperands::Other:
        return "";
    }
    return "";
}

std::string CommandLines(const CompletedCommand& command)
{
    const std::string start = "complete -c zarvo -n '__fish_seen_subcommand_from " + command.name + "'";
    std::string lines = "\ncomplete -c zarvo -n __fish_use_subcommand -a " + command.name + " -d "
        + FishQuoted(command.summary) + "\n";
    for (const auto& option : command.options) {
        // The dashes are cut off because -l and -s take bare names: "--dir" gives dir and "-d"
        // gives d.
        lines += start + " -l " + option.longName.substr(2);
        if (!option.shortName.empty())
            lines += " -s " + option.shortName.substr(1);
        lines += ValueFlags(option) + " -d " + FishQuoted(option.text) + "\n";
    }
    // Without flags the line would hold only its condition and complete nothing, so it is left
    // out.
    if (const std::string operands = OperandFlags(command.operands); !operands.empty())
        lines += start + operands + "\n";
    return lines;
}

}

std::string FishCompletionScript(const std::vector<CompletedCommand>& commands)
{
    std::string script = "# fish completion for zarvo, generated from its commands' syntax\n"
                         "\n"
                         "# Files only where a command takes them.\n"
                         "complete -c zarvo -f\n"
                         "complete -c zarvo -n __fish_use_subcommand -l help -s h -d 'show the commands'\n"
                         "complete -c zarvo -n __fish_use_subcommand -l version -d 'show the version'\n";
    for (const auto& command : commands)
        script += CommandLines(command);
    return script;
}

}
