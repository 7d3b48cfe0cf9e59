#include "CompletionWords.h"

namespace zarvo {

namespace {

// A description in _arguments' brackets: the brackets in it escaped.
std::string Described(const std::string& text)
{
    std::string escaped;
    for (char c : text) {
        if (c == '[' || c == ']' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

std::string ValueAction(const CompletedOption& option)
{
    switch (option.value) {
    case CompletedValue::None:
        return "";
    case CompletedValue::Directory:
        return ":directory:_files -/";
    case CompletedValue::File:
        return ":file:_files";
    case CompletedValue::Choice:
        return ":value:(" + JoinedWords(option.choices) + ")";
    case CompletedValue::Text:
        return ":value: ";
    }
    return "";
}

// A long option's value may follow as the next word or after a '='.
std::string OptionSpec(const CompletedOption& option)
{
    const std::string rest = SingleQuoted("[" + Described(option.text) + "]" + ValueAction(option));
    const std::string longName = option.longName + (option.value == CompletedValue::None ? "" : "=");
    if (option.shortName.empty())
        return SingleQuoted(longName) + rest;
    return SingleQuoted("(" + option.shortName + " " + option.longName + ")") + "{" + option.shortName + "," + longName
        + "}" + rest;
}

std::string OperandSpec(CompletedOperands operands)
{
    switch (operands) {
    case CompletedOperands::Directory:
        return "':directory:_files -/'";
    case CompletedOperands::Files:
        return "'*:file:_files'";
    case CompletedOperands::Other:
        return "'*:argument: '";
    }
    return "";
}

std::string CommandBranch(const CompletedCommand& command)
{
    std::string branch = "        " + command.name + ")\n            _arguments -S";
    for (const auto& option : command.options)
        branch += " \\\n                " + OptionSpec(option);
    return branch + " \\\n                " + OperandSpec(command.operands) + " ;;\n";
}

}

std::string ZshCompletionScript(const std::vector<CompletedCommand>& commands)
{
    std::string described;
    std::string branches;
    for (const auto& command : commands) {
        described += "        " + SingleQuoted(command.name + ":" + command.summary) + "\n";
        branches += CommandBranch(command);
    }
    return "#compdef zarvo\n"
           "# zsh completion for zarvo, generated from its commands' syntax\n"
           "\n"
           "_zarvo() {\n"
           "    local curcontext=$curcontext state line\n"
           "    local -a commands=(\n"
        + described
        + "    )\n"
          "    _arguments -C '(- :)'{-h,--help}'[show the commands]' '(- :)--version[show the version]' \\\n"
          "        '1:command:->command' '*::argument:->argument'\n"
          "    case $state in\n"
          "    command)\n"
          "        _describe -t commands command commands ;;\n"
          "    argument)\n"
          "        case $words[1] in\n"
        + branches
        + "        esac ;;\n"
          "    esac\n"
          "}\n"
          "\n"
          "_zarvo \"$@\"\n";
}

}
