#include "shell/ConsoleMessageBoxes.h"
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace zarvo {
namespace {

// What the boxes printed, read back from a temporary stream.
class PrintedStream {
public:
    PrintedStream()
        : m_file(std::tmpfile())
    {
    }
    ~PrintedStream() { std::fclose(m_file); }
    std::FILE* get() const { return m_file; }
    std::string Text() const
    {
        std::rewind(m_file);
        std::string text;
        for (int c = std::fgetc(m_file); c != EOF; c = std::fgetc(m_file))
            text.push_back(static_cast<char>(c));
        return text;
    }

private:
    std::FILE* m_file;
};

TEST(ConsoleMessageBoxesTest, PrintsEachTextAsOneLine)
{
    PrintedStream printed;
    ConsoleMessageBoxes boxes(QuestionPolicy::DeclineQuestions, printed.get());
    boxes.Show("Cannot stamp a.txt: the file cannot be opened.", {});
    boxes.Show("Replace:\tc:\\a.txt\n\t12 Bytes\n\nWith:\tc:\\b.txt", { MessageButtons::YesNoCancel, MessageIcon::Question });
    EXPECT_EQ(printed.Text(),
        "zarvo: Cannot stamp a.txt: the file cannot be opened.\n"
        "zarvo: Replace: c:\\a.txt 12 Bytes With: c:\\b.txt\n");
}

TEST(ConsoleMessageBoxesTest, AFailureStaysRecorded)
{
    PrintedStream printed;
    ConsoleMessageBoxes boxes(QuestionPolicy::DeclineQuestions, printed.get());
    boxes.Show("zarvo.log already exists. Replace it?", { MessageButtons::YesNo, MessageIcon::Exclamation });
    boxes.Show("Saved.", {});
    EXPECT_TRUE(boxes.SawFailure());
}

struct PolicyCase {
    const char* name;
    QuestionPolicy policy;
    MessageStyle style;
    MessageAnswer answer;
    bool failure;
};

void PrintTo(const PolicyCase& value, std::ostream* os)
{
    *os << value.name;
}

class ConsoleAnswerTest : public testing::TestWithParam<PolicyCase> {};

TEST_P(ConsoleAnswerTest, AnswersByPolicyAndRecordsFailures)
{
    PrintedStream printed;
    ConsoleMessageBoxes boxes(GetParam().policy, printed.get());
    EXPECT_EQ(boxes.Show("text", GetParam().style), GetParam().answer);
    EXPECT_EQ(boxes.SawFailure(), GetParam().failure);
}

constexpr auto Yes = QuestionPolicy::AnswerYes;
constexpr auto Decline = QuestionPolicy::DeclineQuestions;
constexpr MessageStyle Information { MessageButtons::Ok, MessageIcon::Information };
constexpr MessageStyle Warning { MessageButtons::Ok, MessageIcon::Exclamation };
constexpr MessageStyle ReplaceBackup { MessageButtons::YesNo, MessageIcon::Exclamation, DefaultButton::Second };
constexpr MessageStyle SaveChanges { MessageButtons::YesNoCancel, MessageIcon::Question };
constexpr MessageStyle ReadError { MessageButtons::OkCancel, MessageIcon::Exclamation };
constexpr MessageStyle NoSpace { MessageButtons::RetryCancel, MessageIcon::Information };

INSTANTIATE_TEST_SUITE_P(Policies, ConsoleAnswerTest,
    testing::Values(
        PolicyCase { "InformationIsNoFailure", Decline, Information, MessageAnswer::Ok, false },
        PolicyCase { "ExclamationIsAFailure", Yes, Warning, MessageAnswer::Ok, true },
        PolicyCase { "YesReplacesTheBackup", Yes, ReplaceBackup, MessageAnswer::Yes, false },
        PolicyCase { "DeclineKeepsTheBackup", Decline, ReplaceBackup, MessageAnswer::No, true },
        PolicyCase { "YesToAQuestion", Yes, SaveChanges, MessageAnswer::Yes, false },
        PolicyCase { "DeclineCancelsAQuestion", Decline, SaveChanges, MessageAnswer::Cancel, true },
        PolicyCase { "YesGoesOnWithOk", Yes, ReadError, MessageAnswer::Ok, false },
        PolicyCase { "DeclineCancelsOkCancel", Decline, ReadError, MessageAnswer::Cancel, true },
        PolicyCase { "RetryIsNeverAnswered", Yes, NoSpace, MessageAnswer::Cancel, true },
        PolicyCase { "DeclineCancelsRetry", Decline, NoSpace, MessageAnswer::Cancel, true }),
    [](const testing::TestParamInfo<PolicyCase>& info) { return info.param.name; });

}
}
