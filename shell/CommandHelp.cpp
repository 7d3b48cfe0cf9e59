#include "CommandHelp.h"
#include "messages/ProgramVersion.h"
#include <algorithm>
#include <cstdio>

namespace zarvo {

namespace {

constexpr size_t NameColumn = 26;

// "  -a, --all", "      --sort KEY" as the GNU tools show them; an operand or a command as it is.
void AppendRow(std::string& text, const OptionHelp& row, char letter = 0, bool longOnlyIndented = false)
{
    const std::string shortForm = letter ? std::string { '-', letter } + ", " : longOnlyIndented ? "    " : "";
    std::string left = "  " + shortForm + row.name + (row.value.empty() ? "" : " " + row.value);
    left.append(left.size() < NameColumn ? NameColumn - left.size() : 1, ' ');
    text.append(left).append(row.text).append("\n");
}

void AppendUsage(std::string& text, const std::vector<std::string>& usage)
{
    for (size_t i = 0; i < usage.size(); ++i)
        text.append(i == 0 ? "usage: " : "       ").append(usage[i]).append("\n");
}

}

std::string CommandHelp(const CommandSyntax& syntax)
{
    std::string text;
    AppendUsage(text, syntax.usage);
    text.append("\n").append(syntax.summary).append("\n\n");
    for (const auto& operand : syntax.operands)
        AppendRow(text, operand);
    std::vector<OptionHelp> options;
    for (SharedOption option : syntax.shared)
        for (const auto& row : SharedOptionHelp(option))
            options.push_back(row);
    options.insert(options.end(), syntax.options.begin(), syntax.options.end());
    options.insert(options.end(), StandardOptions().begin(), StandardOptions().end());
    for (const auto& option : options)
        AppendRow(text, option, syntax.LetterOf(option), !option.name.empty());
    if (!syntax.notes.empty())
        text.append("\n");
    for (const auto& note : syntax.notes)
        text.append(note).append("\n");
    return text;
}

std::string ProgramHelp(const std::vector<CommandSyntax>& commands)
{
    std::string text;
    AppendUsage(text, { "zarvo COMMAND [OPTIONS...]", "zarvo --help | --version", "zarvo" });
    text.append("\nZarvo ")
        .append(ZarvoVersion)
        .append(" stamps files with a chosen last-written date and time.\n\nCommands:\n");
    for (const auto& command : commands)
        AppendRow(text, { command.name, "", command.summary });
    text.append("\nWithout a command, zarvo opens its window (zarvo-window); without a display it lists the\n"
                "working directory instead.\n"
                "Run \"zarvo COMMAND --help\" for a command's options.\n"
                "Exit status: 0 all went well, 1 a file or a check failed, 2 bad usage.\n");
    return text;
}

Result<void, std::string> WriteStandardOutput(const std::string& text, std::string_view what)
{
    bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    written = std::fflush(stdout) == 0 && written;
    if (!written)
        return "cannot write " + std::string(what) + " to standard output";
    return {};
}

int PrintHelp(const std::string& text)
{
    const auto written = WriteStandardOutput(text, "the help");
    if (!written.ok()) {
        std::fprintf(stderr, "zarvo: %s\n", written.error().c_str());
        return 1;
    }
    return 0;
}

int ReportUsageFault(const std::string& line)
{
    std::fprintf(stderr, "%s\n", line.c_str());
    return 2;
}

int ReportFailure(const CommandSyntax& syntax, const std::string& fault)
{
    std::fprintf(stderr, "zarvo %s: %s\n", syntax.name.c_str(), fault.c_str());
    return 1;
}

std::string VersionText(const ResourceModule& module)
{
    return VersionText("zarvo") + "Resource module: " + module.Path() + "\n";
}

std::optional<int> ExitWithoutRunning(
    const Result<ParsedCommand, std::string>& parsed, const CommandSyntax& syntax, const ResourceModule& module)
{
    if (!parsed.ok())
        return ReportUsageFault(parsed.error());
    if (parsed.value().helpAsked)
        return PrintHelp(CommandHelp(syntax));
    if (parsed.value().versionAsked)
        return PrintHelp(VersionText(module));
    return std::nullopt;
}

}
