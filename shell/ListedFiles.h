#pragma once
// The listing that delete, rename and attrib act on: the directory entered and listed as the
// window would list it, the entries the masks select, and the context the file commands take.
#include "ConsoleMessageBoxes.h"
#include "ConsoleWindow.h"
#include "FileSelection.h"
#include "ListOptions.h"
#include "catalogue/Catalogue.h"
#include "fileops/FileOpsContext.h"
#include "messages/Messages.h"
#include "resources/ResourceModule.h"
#include <deque>
#include <optional>
#include <string>

namespace zarvo {

// The input dialog of the command line: it answers with the operands given, then Cancel.
class OperandInputDialog final : public InputDialog {
public:
    std::deque<std::string> answers;
    std::optional<std::string> Run(const InputRequest&) override
    {
        if (answers.empty())
            return std::nullopt;
        std::string answer = std::move(answers.front());
        answers.pop_front();
        return answer;
    }
};

class ListedFiles {
public:
    // Questions are answered by `policy`: No and Cancel unless the command was told --yes.
    explicit ListedFiles(const ResourceModule& module, QuestionPolicy policy = QuestionPolicy::DeclineQuestions);
    ListedFiles(const ListedFiles&) = delete;
    ListedFiles& operator=(const ListedFiles&) = delete;

    // Enters the options' directory and lists it. Fails with a text for a directory that
    // cannot be entered; a listing that cannot be read is reported (message 26) and fails with "".
    Result<void, std::string> List(const ListOptions& options);
    // The listed entries the masks reach, selected in the list; each name that reaches none is
    // reported. True when every operand reached what it named.
    bool Select(const FileMasks& files);
    // True when the operand is exactly the host name of a listed directory's entry.
    bool IsHostName(const std::string& operand) const { return IsHostNameOfAnEntry(m_catalogue, operand); }

    const std::vector<int>& Positions() const { return m_positions; }
    FileOpsContext& Context() { return *m_context; }
    ConsoleWindow& Window() { return m_window; }
    Messages& MessageTexts() { return m_messages; }
    MessageBoxes& Boxes() { return m_boxes; }
    OperandInputDialog& Input() { return m_input; }

private:
    ConsoleWindow m_window;
    ConsoleMessageBoxes m_boxes;
    Messages m_messages;
    Catalogue m_catalogue { m_window, m_window, m_window };
    OperandInputDialog m_input;
    std::vector<int> m_positions;
    std::optional<FileOpsContext> m_context;
};

}
