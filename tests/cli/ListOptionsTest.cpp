/*
 * Checks how command arguments become a ParsedCommand and how the list options in it then reach a
 * Catalogue, without starting the program. Two sample syntaxes drive most tests: ListLike takes
 * its directory as an operand, while StampLike takes it through --dir and has options and operands
 * of its own. ParseCommand returns either the parsed result or an error text, so the tests look at
 * ok() or error() according to the outcome they expect. The last two tests use the parsed options:
 * EnterListedDirectory changes to the directory, and ApplyTo copies the settings that were given.
 */
#include "shell/ListOptions.h"
#include "tests/support/Fakes.h"
#include <gtest/gtest.h>

namespace zarvo {
namespace {

using Args = std::vector<std::string>;

// takesOperands and directoryOption keep their defaults here. With those, a single bare argument
// is read as the directory and a second one is refused.
CommandSyntax ListLike()
{
    CommandSyntax syntax;
    syntax.name = "list";
    syntax.shared = { SharedOption::Types, SharedOption::Sort, SharedOption::All };
    return syntax;
}

CommandSyntax StampLike()
{
    CommandSyntax syntax;
    syntax.name = "stamp";
    syntax.shared = { SharedOption::Sort };
    // The second string names an option's value. Where it is empty, as for --now, the option is a
    // flag and ends up in flags; --date has one, so it consumes the next argument and ends up in
    // values.
    syntax.options = { { "--now", "", "" }, { "--pm", "", "" }, { "--date", "M-D-YYYY", "" } };
    syntax.directoryOption = "--dir";
    syntax.takesOperands = true;
    return syntax;
}

// The SortMode initialisers in these tests run in the order name, type, size, date, so { 0, 0, 0,
// 1 } means date alone.
bool SameMode(const SortMode& a, const SortMode& b)
{
    return a.SortByName == b.SortByName && a.SortByType == b.SortByType && a.SortBySize == b.SortBySize
        && a.SortByDate == b.SortByDate;
}

TEST(ParseCommand, ReadsTheSharedOptions)
{
    struct Case {
        const char* name;
        Args args;
        std::optional<std::string> patterns;
        std::optional<SortMode> sort;
        bool all;
        std::optional<std::string> directory;
    };
    // An empty optional means the option was not given, which differs from an empty pattern list
    // given as "". Repeated --sort options collect flags: size and then name gives { 1, 0, 1, 0 }.
    // A single --sort date leaves the name flag at 0.
    const Case cases[] = {
        { "nothing given", {}, {}, {}, false, {} },
        { "directory", { "/tmp/x" }, {}, {}, false, "/tmp/x" },
        { "types and all", { "--types", "*.c;*.h", "--all" }, "*.c;*.h", {}, true, {} },
        { "one sort replaces name", { "--sort", "date" }, {}, SortMode { 0, 0, 0, 1 }, false, {} },
        { "sorts add up", { "--sort", "size", "x", "--sort", "name" }, {}, SortMode { 1, 0, 1, 0 }, false, "x" },
        { "empty pattern list", { "--types", "" }, "", {}, false, {} },
        { "after -- a dash is a name", { "--", "--all" }, {}, {}, false, "--all" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = ParseCommand(c.args, ListLike());
        ASSERT_TRUE(read.ok()) << read.error();
        const ParsedCommand& parsed = read.value();
        EXPECT_EQ(parsed.list.patternList, c.patterns);
        // Both sides must agree on whether a sort was given before either is dereferenced; ASSERT
        // ends the test otherwise.
        ASSERT_EQ(parsed.list.sort.has_value(), c.sort.has_value());
        if (c.sort) {
            EXPECT_TRUE(SameMode(*parsed.list.sort, *c.sort));
        }
        EXPECT_EQ(parsed.list.viewAllFiles, c.all);
        EXPECT_EQ(parsed.list.directory, c.directory);
    }
}

TEST(ParseCommand, BadUsageIsOneLineNamingTheFault)
{
    struct Case {
        Args args;
        const char* fault;
    };
    // The last case, --now, is valid for StampLike, so its refusal here shows that options are
    // looked up in the syntax passed in.
    const Case cases[] = {
        { { "--sort", "colour" }, "colour" },
        { { "--sort" }, "--sort needs a value" },
        { { "--types" }, "--types needs a value" },
        { { "--verbose" }, "unknown option --verbose" },
        { { "one", "two" }, "unexpected argument 'two'" },
        { { "--now" }, "unknown option --now" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        auto parsed = ParseCommand(c.args, ListLike());
        ASSERT_FALSE(parsed.ok());
        EXPECT_NE(parsed.error().find(c.fault), std::string::npos) << parsed.error();
        // rfind with position 0 can match only at the very start, which makes this a prefix test.
        EXPECT_EQ(parsed.error().rfind("zarvo list: ", 0), 0u) << parsed.error();
        EXPECT_NE(parsed.error().find(" (try zarvo list --help)"), std::string::npos) << parsed.error();
        EXPECT_EQ(parsed.error().find('\n'), std::string::npos);
    }
}

TEST(ParseCommand, KeepsACommandsOwnOptionsAndOperands)
{
    // Options and operands may be mixed: the two masks keep their order although --sort and --date
    // stand between them. --date is given twice and the later value, 7-4-1996, replaces 1-2-1996.
    const auto read = ParseCommand(
        { "--dir", "/data", "--now", "--date", "1-2-1996", "*.txt", "--sort", "type", "--date", "7-4-1996", "a?.doc" },
        StampLike());
    ASSERT_TRUE(read.ok()) << read.error();
    const ParsedCommand& parsed = read.value();
    EXPECT_EQ(parsed.list.directory, "/data");
    EXPECT_EQ(parsed.flags, std::set<std::string> { "--now" });
    EXPECT_EQ(parsed.values.at("--date"), "7-4-1996");
    EXPECT_EQ(parsed.operands, (Args { "*.txt", "a?.doc" }));
    EXPECT_TRUE(SameMode(*parsed.list.sort, SortMode { 0, 1, 0, 0 }));

    auto missing = ParseCommand({ "*.txt", "--dir" }, StampLike());
    EXPECT_NE(missing.error().find("zarvo stamp: --dir needs a value"), std::string::npos) << missing.error();
}

// A shared option that a command does not take is unknown to it, refused by the parser itself.
TEST(ParseCommand, RefusesTheSharedOptionsACommandDoesNotTake)
{
    // shared stays empty, so each of the three shared options is unknown to this command.
    CommandSyntax restoreLike;
    restoreLike.name = "restore";
    for (const Args& args : { Args { "--sort", "name" }, Args { "--types", "*.c" }, Args { "--all" } }) {
        SCOPED_TRACE(args[0]);
        auto parsed = ParseCommand(args, restoreLike);
        EXPECT_EQ(parsed.error(), "zarvo restore: unknown option " + args[0] + " (try zarvo restore --help)");
    }
    // StampLike takes neither --all nor --types. Parsing ends at the first fault, so the text
    // names --all only.
    EXPECT_EQ(ParseCommand({ "--all", "--types", "*.c" }, StampLike()).error(),
        "zarvo stamp: unknown option --all (try zarvo stamp --help)");
}

TEST(ParseCommand, HelpStopsTheParsing)
{
    // What follows the help option is not judged: --bogus is unknown and "two" would be one
    // operand too many, yet both parse as ok.
    for (const Args& args : { Args { "--help" }, Args { "-h", "--bogus" }, Args { "dir", "--help", "two" } }) {
        SCOPED_TRACE(args[0]);
        const auto parsed = ParseCommand(args, ListLike());
        ASSERT_TRUE(parsed.ok()) << parsed.error();
        EXPECT_TRUE(parsed.value().helpAsked);
    }
    // After -- the same word is an ordinary operand, and so becomes the directory.
    const auto afterDashes = ParseCommand({ "--", "--help" }, ListLike());
    ASSERT_TRUE(afterDashes.ok()) << afterDashes.error();
    EXPECT_FALSE(afterDashes.value().helpAsked);
    EXPECT_EQ(afterDashes.value().list.directory, "--help");
}

// The command prints the text once, after its name; nothing is printed here.
TEST(EnterListedDirectory, FailsWithATextNamingTheDirectoryAndTheReason)
{
    ListOptions options;
    // Set directly, without ParseCommand. The error carries no "zarvo list: " prefix, since the
    // caller puts its own name in front.
    options.directory = "/nonexistent-zarvo-dir/sub";
    const auto entered = EnterListedDirectory(options);
    ASSERT_FALSE(entered.ok());
    EXPECT_EQ(entered.error(), "cannot make '/nonexistent-zarvo-dir/sub' the current directory: path not found");
}

TEST(ListOptions, ApplyToSetsOnlyWhatWasGiven)
{
    test::FakeFileList list;
    test::FakeStatusLine status;
    test::FakeCursor cursor;
    Catalogue catalogue(list, status, cursor);
    // As a settings file might have left it.
    catalogue.PatternList = "*.doc";
    catalogue.Sort = { 0, 0, 0, 1 };
    catalogue.ViewAllFiles = 1;
    // Parsing no arguments leaves the pattern list and sort empty and viewAllFiles false. ApplyTo
    // must read that false as "not given" and leave ViewAllFiles at 1.
    ParseCommand({}, ListLike()).value().list.ApplyTo(catalogue);
    EXPECT_EQ(catalogue.PatternList, "*.doc");
    EXPECT_TRUE(SameMode(catalogue.Sort, SortMode { 0, 0, 0, 1 }));
    EXPECT_EQ(catalogue.ViewAllFiles, 1);

    // A second catalogue, without the settings above, shows that values that were given do get
    // through.
    Catalogue fresh(list, status, cursor);
    ParseCommand({ "--types", "*.c", "--sort", "size", "--all" }, ListLike()).value().list.ApplyTo(fresh);
    EXPECT_EQ(fresh.PatternList, "*.c");
    EXPECT_TRUE(SameMode(fresh.Sort, SortMode { 0, 0, 1, 0 }));
    EXPECT_EQ(fresh.ViewAllFiles, 1);
}

}
}
