// The command-line option parser. The input picks a command, then its arguments, one after a
// NUL each. A bad usage is one line naming the command; a parse, written back as options, "--"
// and operands, parses the same; what stamp's options ask for holds three parts of a date and
// of a time, every field of the time a whole number unless one is refused, and a 24-hour time
// given alone is the same hour on the 12-hour fields.
#include "FuzzSupport.h"
#include "shell/CommandLine.h"
#include "shell/StampRequest.h"
#include "stamping/TwelveHour.h"
#include <algorithm>
#include <charconv>

using namespace zarvo;

namespace {

const std::vector<CommandSyntax>& Syntaxes()
{
    static const std::vector<CommandSyntax> syntaxes { ListSyntax(), StampSyntax(), BackupSyntax(), RestoreSyntax(),
        CopySyntax(), MoveSyntax(), DeleteSyntax(), RenameSyntax(), AttribSyntax() };
    return syntaxes;
}

bool SameParse(const ParsedCommand& a, const ParsedCommand& b)
{
    auto sortOf = [](const std::optional<SortMode>& sort) {
        return sort ? std::vector<int> { sort->SortByName, sort->SortByType, sort->SortBySize, sort->SortByDate }
                    : std::vector<int>();
    };
    return a.list.patternList == b.list.patternList && sortOf(a.list.sort) == sortOf(b.list.sort)
        && a.list.viewAllFiles == b.list.viewAllFiles && a.list.directory == b.list.directory && a.flags == b.flags
        && a.values == b.values && a.operands == b.operands && a.helpAsked == b.helpAsked;
}

std::vector<std::string> WrittenBack(const ParsedCommand& parsed, const CommandSyntax& syntax)
{
    std::vector<std::string> args(parsed.flags.begin(), parsed.flags.end());
    for (const auto& [option, value] : parsed.values)
        args.insert(args.end(), { option, value });
    if (parsed.list.viewAllFiles)
        args.push_back("--all");
    if (parsed.list.patternList)
        args.insert(args.end(), { "--types", *parsed.list.patternList });
    if (const auto& sort = parsed.list.sort) {
        const std::pair<int16_t, const char*> keys[] = { { sort->SortByName, "name" }, { sort->SortByType, "type" },
            { sort->SortBySize, "size" }, { sort->SortByDate, "date" } };
        for (const auto& [set, key] : keys)
            if (set)
                args.insert(args.end(), { "--sort", key });
    }
    if (parsed.list.directory && !syntax.directoryOption.empty())
        args.insert(args.end(), { syntax.directoryOption, *parsed.list.directory });
    args.push_back("--");
    if (parsed.list.directory && syntax.directoryOption.empty())
        args.push_back(*parsed.list.directory);
    args.insert(args.end(), parsed.operands.begin(), parsed.operands.end());
    return args;
}

void CheckStampRequest(const ParsedCommand& parsed)
{
    const auto request = ReadRequest(parsed);
    if (!request.ok())
        return;
    const StampRequest& r = request.value();
    // The files are the masks given, or the names a --files-from list will give.
    FUZZ_REQUIRE(!r.files.masks.empty() || !r.files.names.empty() || !parsed.operands.empty()
        || parsed.values.contains("--files-from"));
    if (r.date)
        FUZZ_REQUIRE(r.date->size() == 3);
    if (!r.time)
        return;
    FUZZ_REQUIRE(r.time->size() == 3);
    // A refused field is one of the three as typed, and stands for a value no stamp can take.
    if (r.refused) {
        FUZZ_REQUIRE(std::find(r.time->begin(), r.time->end(), r.refused->typed) != r.time->end());
        return;
    }
    // Every other field is a whole number.
    for (const std::string& field : *r.time)
        FUZZ_REQUIRE(!field.empty() && field.find_first_not_of("0123456789") == std::string::npos);
    if (parsed.flags.contains("--am") || parsed.flags.contains("--pm"))
        return;
    // A 24-hour time: the typed hour is 0-23 and comes back from the 12-hour one.
    const std::string& typed = parsed.values.at("--time");
    int hour24 = -1;
    std::from_chars(typed.data(), typed.data() + typed.find(':'), hour24);
    FUZZ_REQUIRE(hour24 >= 0 && hour24 <= 23 && r.pm.has_value());
    const int hour12 = std::stoi((*r.time)[0]);
    FUZZ_REQUIRE(hour12 >= 1 && hour12 <= 12);
    FUZZ_REQUIRE(Hour24(hour12, *r.pm ? HalfDay::Pm : HalfDay::Am) == hour24);
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const CommandSyntax& syntax = Syntaxes()[data[0] % Syntaxes().size()];
    std::vector<std::string> args;
    if (size > 1)
        args = fuzz::Split(fuzz::Text(data + 1, size - 1), '\0', 24);
    const auto parsed = ParseCommand(args, syntax);
    if (!parsed.ok()) {
        const std::string& fault = parsed.error();
        FUZZ_REQUIRE(fault.starts_with("zarvo " + syntax.name + ": "));
        FUZZ_REQUIRE(fault.ends_with(" (try zarvo " + syntax.name + " --help)"));
        return 0;
    }
    if (parsed.value().helpAsked)
        return 0;
    if (!syntax.takesOperands)
        FUZZ_REQUIRE(parsed.value().operands.empty());
    const auto again = ParseCommand(WrittenBack(parsed.value(), syntax), syntax);
    FUZZ_REQUIRE(again.ok() && SameParse(again.value(), parsed.value()));
    if (syntax.name == "stamp")
        CheckStampRequest(parsed.value());
    return 0;
}
