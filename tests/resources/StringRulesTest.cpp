#include "resources/MessageRules.h"
#include "resources/StringTable.h"
#include "tests/support/ProgramRun.h"
#include <gtest/gtest.h>

namespace zarvo::resources {
namespace {

StringTable RepositoryTable()
{
    const std::string bytes = test::ReadHostFile(ZARVO_STRINGS_FILE);
    EXPECT_FALSE(bytes.empty()) << ZARVO_STRINGS_FILE;
    return ParseStringTable(bytes);
}

bool Mentions(const std::vector<std::string>& problems, const std::string& part)
{
    for (const auto& problem : problems)
        if (problem.find(part) != std::string::npos)
            return true;
    return false;
}

TEST(StringTableTest, ReadsIdsAndTextsAndSkipsComments)
{
    const auto table = ParseStringTable("# comment\r\n\n16\tThe month %s.\r\n65\t\"%s\" %s\n201\tReal");
    EXPECT_TRUE(table.ok());
    EXPECT_EQ(table.texts, (std::map<int, std::string> { { 16, "The month %s." }, { 65, "\"%s\" %s" }, { 201, "Real" } }));
}

TEST(StringTableTest, ReportsMalformedLinesByNumber)
{
    const auto table = ParseStringTable("16\tone\nno tab here\nx1\ttext\n16\tagain\n");
    EXPECT_EQ(table.problems, (std::vector<std::string> { "line 2: no tab between id and text",
                                  "line 3: the id \"x1\" is not a number", "line 4: id 16 given twice" }));
    EXPECT_EQ(table.texts.at(16), "one");
}

TEST(StringRulesTest, TheRepositoryTableKeepsEveryRule)
{
    EXPECT_EQ(CheckStringTable(RepositoryTable()), std::vector<std::string>());
}

TEST(StringRulesTest, EachFirstTextOfAPairTakesTwoArgumentsAndItsPartnerNone)
{
    for (const TextPair& pair : ComposedPairs()) {
        SCOPED_TRACE(std::to_string(pair.first) + " + " + std::to_string(pair.second));
        EXPECT_EQ(FormatCount(KindOf(pair.first).value()), 2);
        EXPECT_EQ(FormatCount(KindOf(pair.second).value()), 0);
    }
}

struct BrokenText {
    const char* name;
    MessageId id;
    const char* text; // nullptr: the text is removed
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
    if (GetParam().text)
        table.texts[GetParam().id] = GetParam().text;
    else
        table.texts.erase(GetParam().id);
    const auto problems = CheckStringTable(table);
    EXPECT_TRUE(Mentions(problems, GetParam().problem)) << testing::PrintToString(problems);
}

INSTANTIATE_TEST_SUITE_P(Rules, BrokenTextTest,
    testing::Values(
        BrokenText { "ShownTextWithoutArgument", 22, "Cannot stamp the file.", "text 22 holds 0 \"%s\" instead of 1" },
        BrokenText { "ShownTextWithTwoArguments", 49, "%s saved in %s.", "text 49 holds 2 \"%s\" instead of 1" },
        BrokenText { "AskTextWithOneArgument", 65, "%s already", "text 65 holds 1 \"%s\" instead of 2" },
        BrokenText { "PartnerWithArgument", 71, "exists: %s", "text 71 holds 1 \"%s\" instead of 0" },
        BrokenText { "ShownTextOver79", 23,
            "The defaults file %s is missing or invalid; the time of the system clock is used now.",
            "text 23 has 85 characters, more than 79" },
        BrokenText { "CopyTextOver59", 80, "The source file %s cannot be opened for reading just now. %s",
            "text 80 has 60 characters, more than 59" },
        BrokenText { "FileTypeOf30", 6, "*.bmp;*.gif;*.jpg;*.png;*.tiff", "text 6 has 30 characters, more than 29" },
        BrokenText { "FileTypeWithBlank", 3, "*.doc; *.txt", "text 3 is not a ';'-separated pattern list" },
        BrokenText { "NameOver9", 194, "Protected!", "text 194 has 10 characters, more than 9" },
        BrokenText { "StrayPercent", 16, "The month %s is 100% wrong.", "text 16 holds a '%' that is not part of" },
        BrokenText { "NotAscii", 24, "No program is associated with %s \xc2\xbb", "not printable ASCII" },
        BrokenText { "Empty", 34, "", "text 34 is empty" },
        BrokenText { "Missing", 53, nullptr, "text 53 is missing" },
        BrokenText { "Unknown", 99, "Who uses me? %s", "text 99 has no rule" }),
    [](const testing::TestParamInfo<BrokenText>& info) { return info.param.name; });

TEST(StringRulesTest, TextsAtTheirLimitsPass)
{
    StringTable table = RepositoryTable();
    table.texts[6] = "*.bmp;*.gif;*.jpg;*.png;*.tif";
    table.texts[80] = std::string(55, 'x') + "%s%s";
    table.texts[84] = std::string(59, 'y');
    table.texts[194] = "Protected";
    EXPECT_EQ(CheckStringTable(table), std::vector<std::string>());
}

}
}
