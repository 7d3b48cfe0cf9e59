// The commands' own syntax tables read as the GNU tools read their options.
#include "shell/CommandLine.h"
#include <gtest/gtest.h>

namespace zarvo {
namespace {

using Args = std::vector<std::string>;

// What a parse means, in one line: only what it sets.
std::string Meaning(const ParsedCommand& parsed)
{
    // Parts come out in the fixed order below, not in that of the arguments: "--sort=size
    // --types=*.c;*.h" reads "types=*.c;*.h sort=0010". An expected text must follow this order.
    std::string text;
    // Puts a blank before each part but the first, so a parse that sets nothing gives an empty
    // string.
    auto add = [&](const std::string& part) { text += (text.empty() ? "" : " ") + part; };
    if (parsed.helpAsked)
        add("help");
    if (parsed.versionAsked)
        add("version");
    if (parsed.list.patternList)
        add("types=" + *parsed.list.patternList);
    // Four digits for name, type, size and date in that order: size alone is 0010, date alone
    // 0001.
    if (const auto& sort = parsed.list.sort)
        add("sort=" + std::to_string(sort->SortByName) + std::to_string(sort->SortByType)
            + std::to_string(sort->SortBySize) + std::to_string(sort->SortByDate));
    if (parsed.list.viewAllFiles)
        add("all");
    if (parsed.list.recursive)
        add("recursive");
    if (parsed.list.directory)
        add("dir=" + *parsed.list.directory);
    for (const auto& flag : parsed.flags)
        add(flag);
    // An option whose value may be left out shows up in both loops when it has one:
    // "--from-name=%Y%m%d" gives the flag "--from-name" and then the pair.
    for (const auto& [option, value] : parsed.values)
        add(option + "=" + value);
    // The brackets tell an operand from an option of the same spelling: after "--", "-a" must come
    // out as "[-a]" and not as "all".
    for (const auto& operand : parsed.operands)
        add("[" + operand + "]");
    return text;
}

TEST(CommandParser, ReadsOptionsAsGnuToolsDo)
{
    struct Case {
        const char* name;
        CommandSyntax syntax;
        Args args;
        const char* meaning;
    };
    // Where a syntax gives a letter another sense, the same argument reads differently: "-a" is
    // --all for stamp but a word passed on as an operand for attrib, and "-h" is help for list but
    // likewise a word for attrib. In the last two rows the unknown "--bogus" raises no fault
    // because help or version was asked for before it.
    const Case cases[] = {
        { "value after '='", ListSyntax(), { "--sort=size", "--types=*.c;*.h" }, "types=*.c;*.h sort=0010" },
        { "value as the next argument", ListSyntax(), { "--sort", "date", "/x" }, "sort=0001 dir=/x" },
        { "abbreviations", ListSyntax(), { "--so=name", "--al", "--rec" }, "sort=1000 all recursive" },
        { "short options", StampSyntax(), { "-d", "/x", "-t", "*.c", "-a", "-R", "-n", "m" },
            "types=*.c all recursive dir=/x --dry-run [m]" },
        { "short values attached", StampSyntax(), { "-d/x", "-t*.c", "m" }, "types=*.c dir=/x [m]" },
        { "combined short options", StampSyntax(), { "-aRn", "m" }, "all recursive --dry-run [m]" },
        { "combined, the last with its value", StampSyntax(), { "-ad", "/x", "m" }, "all dir=/x [m]" },
        { "yes and dry run", CopySyntax(), { "-yn", "a", "b" }, "--dry-run --yes [a] [b]" },
        { "operands between options", StampSyntax(), { "m1", "--now", "m2", "-a" }, "all --now [m1] [m2]" },
        { "after -- options are names", StampSyntax(), { "--now", "--", "-a", "--now" }, "--now [-a] [--now]" },
        { "a lone dash is a name", StampSyntax(), { "--now", "-" }, "--now [-]" },
        { "from-name takes a pattern with %", StampSyntax(), { "--from-name", "%Y%m%d", "x" },
            "--from-name --from-name=%Y%m%d [x]" },
        { "from-name leaves a mask", StampSyntax(), { "--from-name", "x*" }, "--from-name [x*]" },
        { "from-name with '='", StampSyntax(), { "--from-name=IMG_%Y", "x" }, "--from-name --from-name=IMG_%Y [x]" },
        { "attrib's words", AttribSyntax(), { "-r", "+h", "-a", "-s", "-h", "x.txt" },
            "[-r] [+h] [-a] [-s] [-h] [x.txt]" },
        { "attrib's words combined", AttribSyntax(), { "-rh", "x" }, "[-r] [-h] [x]" },
        { "attrib's own options", AttribSyntax(), { "--all", "-R", "-d", "/x", "-r", "x" },
            "all recursive dir=/x [-r] [x]" },
        { "attrib's help is long only", AttribSyntax(), { "x", "--he" }, "help [x]" },
        { "short help", ListSyntax(), { "-h", "--bogus" }, "help" },
        { "version", StampSyntax(), { "*.c", "--version", "--bogus" }, "version [*.c]" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parsed = ParseCommand(c.args, c.syntax);
        // Stops the test here, since a failed parse has no value for the next line to read.
        ASSERT_TRUE(parsed.ok()) << parsed.error();
        EXPECT_EQ(Meaning(parsed.value()), c.meaning);
    }
}

TEST(CommandParser, BadUsageNamesTheOption)
{
    struct Case {
        CommandSyntax syntax;
        Args args;
        const char* fault;
    };
    // A fault names the option and not the whole argument: "-aZ" blames Z alone as -a is valid,
    // "--bogus=1" loses its value, and a short "-d" without a value is reported under its long
    // name --dir. An abbreviation must fit one option, and "--re" fits two.
    const Case cases[] = {
        { ListSyntax(), { "--all=yes" }, "--all takes no value" },
        { StampSyntax(), { "--re", "x" }, "--re is ambiguous (--recursive, --reference)" },
        { StampSyntax(), { "-x", "m" }, "unknown option -x" },
        { StampSyntax(), { "-aZ", "m" }, "unknown option -Z" },
        { StampSyntax(), { "m", "-d" }, "--dir needs a value" },
        { StampSyntax(), { "m", "--sort" }, "--sort needs a value" },
        { ListSyntax(), { "--sort=colour" }, "--sort takes name, type, size or date, not 'colour'" },
        { ListSyntax(), { "--bogus=1" }, "unknown option --bogus" },
        { ListSyntax(), { "-n" }, "unknown option -n" },
        { ListSyntax(), { "-d", "x" }, "unknown option -d" },
        { AttribSyntax(), { "-y", "x" }, "unknown option -y" },
        { ListSyntax(), { "--cross-devices" }, "--cross-devices goes with --recursive" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        const auto parsed = ParseCommand(c.args, c.syntax);
        ASSERT_FALSE(parsed.ok());
        // The table holds the bare fault. UsageFault builds the full message around it for the
        // given syntax, so its wording is not repeated in each row.
        EXPECT_EQ(parsed.error(), UsageFault(c.syntax, c.fault));
    }
}

}
}
