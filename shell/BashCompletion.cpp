#include "CompletionWords.h"

namespace zarvo {

namespace {

std::string OptionWords(const CompletedOption& option)
{
    return option.shortName.empty() ? option.longName : option.shortName + " " + option.longName;
}

std::string OptionPatterns(const CompletedOption& option)
{
    return option.shortName.empty() ? option.longName : option.shortName + "|" + option.longName;
}

// The branch that completes an option's value; empty for a flag.
std::string ValueBranch(const CompletedOption& option)
{
    std::string reply;
    switch (option.value) {
    case CompletedValue::None:
        return "";
    case CompletedValue::Directory:
        reply = "_zarvo_reply -o filenames -d";
        break;
    case CompletedValue::File:
        reply = "_zarvo_reply -o filenames -f";
        break;
    case CompletedValue::Choice:
        reply = "_zarvo_reply -W " + SingleQuoted(JoinedWords(option.choices));
        break;
    case CompletedValue::Text:
        reply = ":";
        break;
    }
    return "        " + OptionPatterns(option) + ") " + reply + "; return ;;\n";
}

std::string OperandReply(CompletedOperands operands)
{
    switch (operands) {
    case CompletedOperands::Directory:
        return "-o filenames -d";
    case CompletedOperands::Files:
        return "-o filenames -f";
    case CompletedOperands::Other:
        return "";
    }
    return "";
}

std::string CommandBranch(const CompletedCommand& command)
{
    std::string values;
    std::vector<std::string> words;
    for (const auto& option : command.options) {
        values += ValueBranch(option);
        words.push_back(OptionWords(option));
    }
    std::string branch = "    " + command.name + ")\n";
    if (!values.empty())
        branch += "        case $prev in\n" + values + "        esac\n";
    return branch + "        options=" + SingleQuoted(JoinedWords(words))
        + "\n        operands=" + SingleQuoted(OperandReply(command.operands)) + " ;;\n";
}

}

std::string BashCompletionScript(const std::vector<CompletedCommand>& commands)
{
    std::vector<std::string> names;
    std::string branches;
    for (const auto& command : commands) {
        names.push_back(command.name);
        branches += CommandBranch(command);
    }
    return "# bash completion for zarvo, generated from its commands' syntax\n"
           "\n"
           "# COMPREPLY: the words compgen gives for the word being completed, one a line.\n"
           "_zarvo_reply()\n"
           "{\n"
           "    if [[ $1 == -o ]]; then\n"
           "        compopt -o \"$2\" 2>/dev/null\n"
           "        shift 2\n"
           "    fi\n"
           "    mapfile -t COMPREPLY < <(compgen \"$@\" -- \"$cur\")\n"
           "}\n"
           "\n"
           "# The operands' words: directories, files, or none offered.\n"
           "_zarvo_operands()\n"
           "{\n"
           "    [[ -z $operands ]] || _zarvo_reply $operands\n"
           "}\n"
           "\n"
           "_zarvo()\n"
           "{\n"
           "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} options operands i\n"
           "    COMPREPLY=()\n"
           "    # --opt=value: bash splits the '=' off as a word of its own.\n"
           "    if [[ $cur == = ]]; then\n"
           "        cur=\n"
           "    elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then\n"
           "        prev=${COMP_WORDS[COMP_CWORD-2]}\n"
           "    fi\n"
           "    if ((COMP_CWORD == 1)); then\n"
           "        _zarvo_reply -W "
        + SingleQuoted(JoinedWords(names) + " --help --version")
        + "\n"
          "        return\n"
          "    fi\n"
          "    case ${COMP_WORDS[1]} in\n"
        + branches
        + "    *) return ;;\n"
          "    esac\n"
          "    for ((i = 2; i < COMP_CWORD; i++)); do\n"
          "        if [[ ${COMP_WORDS[i]} == -- ]]; then\n"
          "            _zarvo_operands\n"
          "            return\n"
          "        fi\n"
          "    done\n"
          "    if [[ $cur == -* ]]; then\n"
          "        _zarvo_reply -W \"$options\"\n"
          "    else\n"
          "        _zarvo_operands\n"
          "    fi\n"
          "}\n"
          "complete -F _zarvo zarvo\n";
}

}
