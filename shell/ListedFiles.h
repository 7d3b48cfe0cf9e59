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

// Why there is no listing to act on.
enum class ListingFault {
    NotEntered, // the directory was not entered or its CurDir not read: the reason says why
    NotRead,    // the listing could not be read whole, which has been reported already
};

struct ListingFailure {
    ListingFault fault { ListingFault::NotEntered };
    std::string reason;
};

// Says what the failure has not said yet; the exit status for it (1).
int ReportListingFailure(const CommandSyntax& syntax, const ListingFailure& failure);

class ListedFiles {
public:
    // Questions are answered by `policy`: No and Cancel unless the command was told --yes.
    explicit ListedFiles(const ResourceModule& module, QuestionPolicy policy = QuestionPolicy::DeclineQuestions);
    ListedFiles(const ListedFiles&) = delete;
    ListedFiles& operator=(const ListedFiles&) = delete;

    // Enters the options' directory and lists it.
    Result<void, ListingFailure> List(const ListOptions& options);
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
