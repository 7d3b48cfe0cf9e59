#include "messages/MessageIds.h"
#include "messages/Messages.h"
#include "tests/support/Fakes.h"
#include <gtest/gtest.h>
#include <map>

namespace zarvo {
namespace {

class TableStrings final : public ResourceStrings {
public:
    std::map<MessageId, std::string> texts;
    std::string LoadString(MessageId id) const override
    {
        auto found = texts.find(id);
        return found == texts.end() ? std::string() : found->second;
    }
};

struct FillCase {
    const char* name;
    const char* text;
    const char* argument;
    const char* expected;
};

void PrintTo(const FillCase& value, std::ostream* os)
{
    *os << value.name;
}

class ShowTextTest : public testing::TestWithParam<FillCase> {};

TEST_P(ShowTextTest, FillsTheArgumentAsItStands)
{
    TableStrings strings;
    strings.texts[msg::CannotStamp] = GetParam().text;
    test::FakeMessageBoxes boxes;
    Messages messages(strings, boxes);
    EXPECT_EQ(messages.ShowText(msg::CannotStamp, GetParam().argument), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Fill, ShowTextTest,
    testing::Values(FillCase { "PercentSignsOfTheArgumentAreText", "Cannot stamp %s now.", "100%s %d%%.txt",
                        "Cannot stamp 100%s %d%%.txt now." },
        FillCase { "ArgumentAtStart", "%s is not a settings file.", "a.zvs", "a.zvs is not a settings file." },
        FillCase { "ArgumentAtEnd", "No program for %s", "x.abc", "No program for x.abc" },
        FillCase { "EmptyArgument", "The month %s is not valid.", "", "The month  is not valid." },
        FillCase { "TextWithoutFormat", "Nothing to fill.", "arg", "Nothing to fill." },
        FillCase { "LonePercentOfTheTextStays", "50% of %s", "c:", "50% of c:" }),
    [](const testing::TestParamInfo<FillCase>& info) { return info.param.name; });

TEST(AskTextTest, FirstFormatTakesTheArgumentAndSecondThePartnerText)
{
    TableStrings strings;
    strings.texts[msg::AskFirst] = "\"%s\" %s";
    strings.texts[msg::ReplaceBackupTail] = "already exists (50%s off). Replace it?";
    test::FakeMessageBoxes boxes;
    Messages messages(strings, boxes);
    // Neither the argument nor the partner text is read as a format.
    EXPECT_EQ(messages.AskText(msg::AskFirst, msg::ReplaceBackupTail, "%s%d.log"),
        "\"%s%d.log\" already exists (50%s off). Replace it?");
}

TEST(AskTextTest, MissingTextsFillAsEmpty)
{
    TableStrings strings;
    strings.texts[msg::AskDestination] = "Cannot copy to %s. %s";
    test::FakeMessageBoxes boxes;
    Messages messages(strings, boxes);
    EXPECT_EQ(messages.AskText(msg::AskDestination, msg::DestinationTail, "c:\\x"), "Cannot copy to c:\\x. ");
    EXPECT_EQ(messages.ShowText(99, "arg"), ""); // no message has the number 99
}

TEST(ShowMessageTest, ShowsAnInformationBoxWithOk)
{
    TableStrings strings;
    strings.texts[msg::BackupWritten] = "Saved in %s.";
    test::FakeMessageBoxes boxes;
    Messages messages(strings, boxes);
    messages.ShowMessage(msg::BackupWritten, "zarvo.log");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Saved in zarvo.log.");
    EXPECT_EQ(boxes.shown[0].style.buttons, MessageButtons::Ok);
    EXPECT_EQ(boxes.shown[0].style.icon, MessageIcon::Information);
    EXPECT_EQ(boxes.shown[0].style.defaultButton, DefaultButton::First);
}

struct AnswerCase {
    const char* name;
    MessageAnswer answer;
};

void PrintTo(const AnswerCase& value, std::ostream* os)
{
    *os << value.name;
}

class AskMessageTest : public testing::TestWithParam<AnswerCase> {};

// The question answers with the button chosen: No is not Ok, Retry is not Yes.
TEST_P(AskMessageTest, AnswersWithTheButtonChosen)
{
    test::FakeStrings strings;
    test::FakeMessageBoxes boxes;
    boxes.answers.push_back(GetParam().answer);
    Messages messages(strings, boxes);
    const MessageStyle style { MessageButtons::YesNoCancel, MessageIcon::Exclamation, DefaultButton::Second };
    EXPECT_EQ(messages.AskMessage(msg::AskFirst, msg::RenameFailedTail, style, "new.txt"), GetParam().answer);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "65:new.txt:72:%s");
    EXPECT_EQ(boxes.shown[0].style.buttons, style.buttons);
    EXPECT_EQ(boxes.shown[0].style.icon, style.icon);
    EXPECT_EQ(boxes.shown[0].style.defaultButton, style.defaultButton);
}

INSTANTIATE_TEST_SUITE_P(Answers, AskMessageTest,
    testing::Values(AnswerCase { "Cancel", MessageAnswer::Cancel }, AnswerCase { "Yes", MessageAnswer::Yes },
        AnswerCase { "Retry", MessageAnswer::Retry }, AnswerCase { "No", MessageAnswer::No },
        AnswerCase { "Ok", MessageAnswer::Ok }),
    [](const testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

}
}
