#pragma once
// Message boxes of the command line: each text is printed to standard error as one line, and
// questions are answered by the policy the command's options chose.
#include "messages/MessageBoxes.h"
#include <cstdio>
#include <string>

namespace zarvo {

enum class QuestionPolicy {
    AnswerYes, // --yes: Yes to Yes/No questions, OK to OK/Cancel
    DeclineQuestions, // No to Yes/No questions, Cancel to any question with a Cancel button
};

class ConsoleMessageBoxes final : public MessageBoxes {
public:
    explicit ConsoleMessageBoxes(QuestionPolicy policy, std::FILE* stream = stderr);

    // Retry is never answered: with nobody to change anything in between, it would fail again.
    MessageAnswer Show(std::string_view text, MessageStyle style) override;
    // In a run over a tree: each line names the directory it comes from ("zarvo: tree/sub: ...").
    void SetPlace(std::string place) { m_place = std::move(place); }

private:
    MessageAnswer Answer(MessageButtons buttons) const;

    QuestionPolicy m_policy;
    std::FILE* m_stream;
    std::string m_place;
};

}
