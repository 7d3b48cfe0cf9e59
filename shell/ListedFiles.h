#pragma once
// The command line's one listing session: the directory entered and listed as the window would
// list it, the entries the masks select, and the context the commands take.
#include "ConsoleDone.h"
#include "ConsoleMessageBoxes.h"
#include "ConsoleWindow.h"
#include "DirectoryTreeRun.h"
#include "FileSelection.h"
#include "ListOptions.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CommandContext.h"
#include "fileops/InputDialog.h"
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

// How a command's questions are answered: Yes when it was told --yes, else No and Cancel.
QuestionPolicy AnswersOf(const ParsedCommand& parsed);

// Whether a command shows or records CurDir, and so must read it where it lists.
enum class CurDirUse { Read, Unused };

// Why there is no listing to act on.
enum class ListingFault {
    NotEntered, // the directory was not entered or its CurDir not read: the reason says why
    NotRead, // the listing could not be read whole, which has been reported already
};

struct ListingFailure {
    ListingFault fault { ListingFault::NotEntered };
    std::string reason;
};

// Says what the failure has not said yet; the exit status for it (1).
int ReportListingFailure(const CommandSyntax& syntax, const ListingFailure& failure);

class ListedFiles {
public:
    // Questions are answered by `policy`: No and Cancel unless the command was told --yes. In a
    // directory of `tree`, messages name the directory, and what is missed is the tree's to report.
    explicit ListedFiles(const ResourceModule& module, QuestionPolicy policy = QuestionPolicy::DeclineQuestions,
        DirectoryTreeRun* tree = nullptr);
    ListedFiles(const ListedFiles&) = delete;
    ListedFiles& operator=(const ListedFiles&) = delete;

    // Makes the options' directory current, as picking it in the window would, and reads CurDir
    // there unless the command never uses it. Fails with a text naming what could not be done.
    Result<void, std::string> Enter(const ListOptions& options, CurDirUse curDir = CurDirUse::Read);
    // Lists the entered directory with the options' types, order and view, and names each link
    // it left alone. A listing that fails is left to the command to report (stamp and backup
    // do, as in the window).
    DosStatus Scan(const ListOptions& options);
    // Enters the options' directory and lists it. A listing that cannot be read is reported
    // (message 26) before it fails.
    Result<void, ListingFailure> List(const ListOptions& options);
    // Selects in the list the listed entries the masks reach; what reaches none is left to the
    // caller to report.
    Selection SelectOnly(const FileMasks& files);
    // Reports what the selection missed: each name or mask that reaches no listed file (a name
    // with `unlistedName`; in a walk, only where it reaches none in the whole tree, at its end).
    // True when it missed nothing.
    bool ReportMissed(const Selection& selection, MessageId unlistedName);
    // SelectOnly, then what it missed reported. True when every operand reached what it named.
    bool Select(const FileMasks& files);
    // Writes the command's lines to standard output, under the directory's heading in a walk.
    Result<void, std::string> Print(const std::string& text, std::string_view what);
    // Under --quiet, the lines that say what went well are not shown; failures always are. Under
    // --verbose, the commands name each file as it is done.
    void SetChatter(Chatter chatter);
    // The report of each file done, under --verbose; else none.
    ConsoleDone* Done() { return m_context.done ? &m_done : nullptr; }
    // The command's exit status, made 1 after a file's line that could not be written.
    int Ended(const CommandSyntax& syntax, int exitStatus) const { return m_done.Ended(syntax, exitStatus); }
    // True when the operand is exactly the host name of a listed directory's entry.
    bool IsHostName(const std::string& operand) const { return IsHostNameOfAnEntry(m_catalogue, operand); }

    const std::vector<int>& Positions() const { return m_positions; }
    CommandContext& Context() { return m_context; }
    Catalogue& Listing() { return m_catalogue; }
    ConsoleWindow& Window() { return m_window; }
    Messages& MessageTexts() { return m_messages; }
    MessageBoxes& Boxes() { return m_boxes; }
    OperandInputDialog& Input() { return m_input; }

private:
    ConsoleWindow m_window;
    ConsoleMessageBoxes m_boxes;
    Messages m_messages;
    // The command line lists every match: a command acts on all it names.
    Catalogue m_catalogue { m_window, m_window, m_window, UnboundedTableCapacity };
    OperandInputDialog m_input;
    std::vector<int> m_positions;
    DirectoryTreeRun* m_tree;
    ConsoleDone m_done { m_tree };
    // Braces: clang (the fuzz build) does not build an aggregate from parentheses.
    CommandContext m_context { m_catalogue.Table, m_catalogue.Snapshot, m_catalogue.LastScan, {}, m_window, m_window,
        m_window, m_window, m_messages, m_input };
};

}
