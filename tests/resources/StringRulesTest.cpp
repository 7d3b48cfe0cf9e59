/*
 * Checks the table of message texts at three levels: how its lines are parsed, which number, kind
 * and argument count each message has, and whether CheckStringTable reports texts that break their
 * rules. The rule tests start from the repository's own table, which must pass without a problem.
 * Each broken case then changes one text in a fresh copy, so the problem it looks for comes from
 * that change. The last test sets texts exactly at their limits, to show that the limits
 * themselves are allowed.
 */
#include "resources/MessageRules.h"
#include "resources/StringTable.h"
#include "tests/support/ProgramRun.h"
#include <gtest/gtest.h>

namespace zarvo::resources {
namespace {

// Parses the file anew and returns the table by value, so each test may change its own. Parsing
// does not stop at a bad line: the problems are kept in the table beside the texts.
StringTable RepositoryTable()
{
    const std::string bytes = test::ReadHostFile(ZARVO_STRINGS_FILE);
    EXPECT_FALSE(bytes.empty()) << ZARVO_STRINGS_FILE;
    return ParseStringTable(bytes);
}

// Looks for a part of any one problem, so a case can quote just the telling words and does not
// fail when the same change causes further problems.
bool Mentions(const std::vector<std::string>& problems, const std::string& part)
{
    for (const auto& problem : problems)
        if (problem.find(part) != std::string::npos)
            return true;
    return false;
}

TEST(StringTableTest, ReadsIdsAndTextsAndSkipsComments)
{
    // One input for several line forms: a comment, an empty line, endings with and without a
    // carriage return, and a last line with no ending at all. The expected texts show that the
    // carriage return is not kept and that quotes stay part of the text.
    const auto texts = ReadStringTexts("# comment\r\n\n16\tThe month %s.\r\n65\t\"%s\" %s\n201\tReal");
    ASSERT_TRUE(texts.ok()) << texts.error();
    EXPECT_EQ(
        texts.value(), (std::map<int, std::string> { { 16, "The month %s." }, { 65, "\"%s\" %s" }, { 201, "Real" } }));
}

TEST(StringTableTest, ReportsMalformedLinesByNumber)
{
    const auto table = ParseStringTable("16\tone\nno tab here\nx1\ttext\n16\tagain\n");
    EXPECT_EQ(table.problems,
        (std::vector<std::string> { "line 2: no tab between id and text", "line 3: the id \"x1\" is not a number",
            "line 4: id 16 given twice" }));
    // When an id is given twice the first text stays; the later one is only reported.
    EXPECT_EQ(table.texts.at(16), "one");
    // What the program loads takes no table with a bad line, and names the first.
    const auto texts = ReadStringTexts("16\tone\nno tab here\nx1\ttext\n16\tagain\n");
    ASSERT_FALSE(texts.ok());
    EXPECT_EQ(texts.error(), "line 2: no tab between id and text");
}

TEST(StringRulesTest, TheRepositoryTableKeepsEveryRule)
{
    // Compared with an empty list, rather than asked whether it is empty, so that a failure prints
    // the problems found.
    EXPECT_EQ(CheckStringTable(RepositoryTable()), std::vector<std::string>());
}

TEST(StringRulesTest, EachFirstTextOfAPairTakesTwoArgumentsAndItsPartnerNone)
{
    for (const TextPair& pair : ComposedPairs()) {
        SCOPED_TRACE(std::to_string(pair.first) + " + " + std::to_string(pair.second));
        // The first text of a pair has two "%s", as in text 65, and its partner has none. A
        // changed kind on either side would break this count.
        EXPECT_EQ(FormatCount(KindOf(pair.first).value()), 2);
        EXPECT_EQ(FormatCount(KindOf(pair.second).value()), 0);
    }
}

// The numbers are those of the module's texts: a row that moves breaks every text it names.
TEST(MessageTableTest, GivesEachMessageItsNumberKindAndArguments)
{
    struct Row {
        MessageId id;
        std::string_view name;
        TextKind kind;
        int arguments;
    };
    for (const Row& expected :
        { Row { 1, "FileTypeAll", TextKind::FileType, 0 }, Row { 22, "CannotStamp", TextKind::Shown, 1 },
            Row { 25, "SkippedLocalTime", TextKind::Shown, 1 }, Row { 33, "SaveChangesAsk", TextKind::AskFirst, 2 },
            Row { 71, "ReplaceBackupTail", TextKind::AskSecond, 0 },
            Row { 80, "CannotOpenSource", TextKind::EngineFirst, 2 },
            Row { 88, "CopyOntoItselfTail", TextKind::EngineSecond, 0 }, Row { 201, "ModeReal", TextKind::Name, 0 } }) {
        SCOPED_TRACE(expected.id);
        const auto row = msg::Find(expected.id);
        // Must stop the test when the number is unknown, because the lines below read through the
        // optional.
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->name, expected.name);
        EXPECT_EQ(row->kind, expected.kind);
        EXPECT_EQ(row->arguments, expected.arguments);
    }
    // Numbers within the range in use can be free: 11 lies between 6 and 16, 199 between 194 and
    // 201. Find gives nothing for them, not a neighbouring row.
    EXPECT_FALSE(msg::Find(11).has_value());
    EXPECT_FALSE(msg::Find(199).has_value());
}

TEST(MessageTableTest, PairsEachFirstTextWithItsPartner)
{
    std::vector<std::pair<MessageId, MessageId>> pairs;
    for (const TextPair& pair : ComposedPairs())
        pairs.emplace_back(pair.first, pair.second);
    // The order counts as well as the content, and it is not purely by number: 100 stands before
    // 85. The relation is many to many: 65 has the partners 71 and 72, while 84 serves 80 to 83
    // and 100.
    EXPECT_EQ(pairs,
        (std::vector<std::pair<MessageId, MessageId>> { { 33, 34 }, { 65, 71 }, { 65, 72 }, { 66, 74 }, { 80, 84 },
            { 81, 84 }, { 82, 84 }, { 83, 84 }, { 100, 84 }, { 85, 86 }, { 222, 86 }, { 87, 88 } }));
}

struct BrokenText {
    const char* name;
    MessageId id;
    const char* text; // nullptr: the text is removed
    // A part of the expected problem, found by Mentions; it need not be the whole message.
    const char* problem;
};

void PrintTo(const BrokenText& broken, std::ostream* os)
{
    *os << broken.name;
}

class BrokenTextTest : public testing::TestWithParam<BrokenText> {};

TEST_P(BrokenTextTest, IsReported)
{
    StringTable table = RepositoryTable();
    // A null text and an empty one are different cases: null removes the entry and should be
    // reported as missing, while "" keeps it and should be reported as empty. An id not yet in the
    // table, such as 99, is added by the assignment.
    if (GetParam().text)
        table.texts[GetParam().id] = GetParam().text;
    else
        table.texts.erase(GetParam().id);
    const auto problems = CheckStringTable(table);
    EXPECT_TRUE(Mentions(problems, GetParam().problem)) << testing::PrintToString(problems);
}

// Several rows are just one character over a limit: the file type list has four patterns of 6
// characters with their ';' and a last one of 6, which makes 30 against 29. StrayPercent still has
// its one "%s", so the argument count is right and only the check for other '%' signs can catch
// it.
INSTANTIATE_TEST_SUITE_P(Rules, BrokenTextTest,
    testing::Values(BrokenText { "ShownTextWithoutArgument", msg::CannotStamp, "Cannot stamp the file.",
                        "text 22 (CannotStamp) holds 0 \"%s\" instead of 1" },
        BrokenText { "ShownTextWithTwoArguments", msg::BackupWritten, "%s saved in %s.",
            "text 49 (BackupWritten) holds 2 \"%s\" instead of 1" },
        BrokenText {
            "AskTextWithOneArgument", msg::AskFirst, "%s already", "text 65 (AskFirst) holds 1 \"%s\" instead of 2" },
        BrokenText { "PartnerWithArgument", msg::ReplaceBackupTail, "exists: %s",
            "text 71 (ReplaceBackupTail) holds 1 \"%s\" instead of 0" },
        BrokenText { "ShownTextOver79", msg::DefaultsMissing,
            "The defaults file %s is missing or invalid; the time of the system clock is used now.",
            "text 23 (DefaultsMissing) has 85 characters, more than 79" },
        BrokenText { "CopyTextOver59", msg::CannotOpenSource,
            "The source file %s cannot be opened for reading just now. %s",
            "text 80 (CannotOpenSource) has 60 characters, more than 59" },
        BrokenText { "FileTypeOf30", msg::FileTypePictures, "*.bmp;*.gif;*.jpg;*.png;*.tiff",
            "text 6 (FileTypePictures) has 30 characters, more than 29" },
        BrokenText { "FileTypeWithBlank", msg::FileTypeDocuments, "*.doc; *.txt",
            "text 3 (FileTypeDocuments) is not a ';'-separated pattern list" },
        BrokenText {
            "NameOver9", msg::ModeProtected, "Protected!", "text 194 (ModeProtected) has 10 characters, more than 9" },
        BrokenText { "StrayPercent", msg::MonthOutOfRange, "The month %s is 100% wrong.",
            "text 16 (MonthOutOfRange) holds a '%' that is not part of" },
        BrokenText {
            "NotAscii", msg::NoAssociatedProgram, "No program is associated with %s \xc2\xbb", "not printable ASCII" },
        BrokenText { "Empty", msg::SaveChangesTail, "", "text 34 (SaveChangesTail) is empty" },
        BrokenText { "Missing", msg::BackupDamaged, nullptr, "text 53 (BackupDamaged) is missing" },
        BrokenText { "Unknown", 99, "Who uses me? %s", "text 99 has no rule" }),
    [](const testing::TestParamInfo<BrokenText>& info) { return info.param.name; });

TEST(StringRulesTest, TextsAtTheirLimitsPass)
{
    StringTable table = RepositoryTable();
    // Four patterns of 6 characters with their ';' and a last one of 5 make 29, the most a file
    // type may have.
    table.texts[msg::FileTypePictures] = "*.bmp;*.gif;*.jpg;*.png;*.tif";
    // 55 letters and two "%s" of 2 characters each make 59, the limit for this text, with the two
    // arguments it needs.
    table.texts[msg::CannotOpenSource] = std::string(55, 'x') + "%s%s";
    table.texts[msg::CancelEndsRun] = std::string(59, 'y');
    // Nine characters, the longest name allowed; the broken case "Protected!" has one more.
    table.texts[msg::ModeProtected] = "Protected";
    EXPECT_EQ(CheckStringTable(table), std::vector<std::string>());
}

}
}
