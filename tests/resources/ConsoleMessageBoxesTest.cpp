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
    boxes.Show(
        "Replace:\tc:\\a.txt\n\t12 Bytes\n\nWith:\tc:\\b.txt", { MessageButtons::YesNoCancel, MessageIcon::Question });
    EXPECT_EQ(printed.Text(),
        "zarvo: Cannot stamp a.txt: the file cannot be opened.\n"
        "zarvo: Replace: c:\\a.txt 12 Bytes With: c:\\b.txt\n");
}

struct PolicyCase {
    const char* name;
    QuestionPolicy policy;
    MessageStyle style;
    MessageAnswer answer;
};

void PrintTo(const PolicyCase& value, std::ostream* os)
{
    *os << value.name;
}

class ConsoleAnswerTest : public testing::TestWithParam<PolicyCase> {};

TEST_P(ConsoleAnswerTest, AnswersByPolicy)
{
    PrintedStream printed;
    ConsoleMessageBoxes boxes(GetParam().policy, printed.get());
    EXPECT_EQ(boxes.Show("text", GetParam().style), GetParam().answer);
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
    testing::Values(PolicyCase { "InformationIsAcknowledged", Decline, Information, MessageAnswer::Ok },
        PolicyCase { "WarningIsAcknowledged", Yes, Warning, MessageAnswer::Ok },
        PolicyCase { "YesReplacesTheBackup", Yes, ReplaceBackup, MessageAnswer::Yes },
        PolicyCase { "DeclineKeepsTheBackup", Decline, ReplaceBackup, MessageAnswer::No },
        PolicyCase { "YesToAQuestion", Yes, SaveChanges, MessageAnswer::Yes },
        PolicyCase { "DeclineCancelsAQuestion", Decline, SaveChanges, MessageAnswer::Cancel },
        PolicyCase { "YesGoesOnWithOk", Yes, ReadError, MessageAnswer::Ok },
        PolicyCase { "DeclineCancelsOkCancel", Decline, ReadError, MessageAnswer::Cancel },
        PolicyCase { "RetryIsNeverAnswered", Yes, NoSpace, MessageAnswer::Cancel },
        PolicyCase { "DeclineCancelsRetry", Decline, NoSpace, MessageAnswer::Cancel }),
    [](const testing::TestParamInfo<PolicyCase>& info) { return info.param.name; });

}
}
