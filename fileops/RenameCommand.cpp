#include "RenameCommand.h"
#include "InputDialogModel.h"
#include "NewNameCheck.h"
#include "catalogue/Formatting.h"
#include "messages/MessageIds.h"
#include "platform/DosFileOps.h"

namespace zarvo {

namespace {

enum class EntryEnd { Renamed, Kept, Stop };

std::string LowerCased(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

DosStatus RenameTo(std::string_view oldName, const std::string& newName)
{
    if (!IsPlainNewName(newName))
        return DosError::AccessDenied;
    return RenameFile(oldName, newName); // never replaces an existing file
}

// Asks until the entry is renamed, left alone, or the command is stopped.
EntryEnd RenameEntry(const std::string& oldName, const std::string& prompt, FileOpsContext& context)
{
    InputRequest request { "Rename", prompt, oldName, "", NewNameMaxLength, ModeRename };
    const InputDialogModel model(request);
    for (;;) {
        auto typed = context.input.Run(request);
        if (!typed)
            return EntryEnd::Stop;
        const std::string newName = LowerCased(model.Accept(*typed));
        if (newName.empty() || RenameTo(oldName, newName).ok())
            return EntryEnd::Renamed;
        const MessageStyle style { MessageButtons::YesNoCancel, MessageIcon::Exclamation };
        const int answer = context.messages.AskMessage(msg::AskFirst, msg::RenameFailedTail, style, newName);
        if (answer < 0)
            return EntryEnd::Stop;
        if (answer == 0)
            return EntryEnd::Kept;
        request.newText = newName; // the dialog shows the refused name again
    }
}

}

RenameOutcome RenameCommand(FileOpsContext& context)
{
    const std::vector<int> positions = context.list.SelectedPositions();
    if (positions.empty())
        return RenameOutcome::NothingSelected;
    std::string directory = context.curDir;
    const std::string prompt = AbbreviatePath(40, 4, directory);
    RenameOutcome outcome = RenameOutcome::Done;
    for (int position : positions) {
        const EntryEnd end = RenameEntry(context.table[static_cast<size_t>(position)].Name, prompt, context);
        if (end == EntryEnd::Stop) {
            outcome = RenameOutcome::Stopped;
            break;
        }
        if (end == EntryEnd::Kept)
            outcome = RenameOutcome::SomeKept;
    }
    context.refresh.RequestRefresh();
    return outcome;
}

}
