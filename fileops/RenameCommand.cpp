#include "RenameCommand.h"
#include "ChosenHostNames.h"
#include "InputDialogModel.h"
#include "NewNameCheck.h"
#include "catalogue/Formatting.h"
#include "messages/MessageIds.h"
#include <optional>

namespace zarvo {

namespace {

enum class EntryEnd { Renamed, Kept, Stop };

DosStatus RenameTo(std::string_view oldName, const std::string& newName, CommandContext& context, DryRunReport* dryRun)
{
    if (!IsPlainNewName(newName))
        return DosError::AccessDenied;
    // Found where it was listed, by its name alone: the directory is not read again.
    DirectorySnapshot& snapshot = context.snapshot;
    const SnapshotEntry* entry = snapshot.ResolveTypedName(oldName, NameFirst::Host);
    if (!entry)
        return DosError::FileNotFound;
    if (!dryRun) {
        const std::string hostName(entry->hostName); // the entry takes the new name
        TRY(snapshot.Rename(*entry, newName)); // never replaces an existing file
        if (context.done)
            context.done->Renamed(hostName, newName);
        return {};
    }
    TRY(snapshot.MayRename(*entry, newName));
    dryRun->WouldRename(entry->hostName, newName);
    return {};
}

// The name the answer gives, or nullopt for one the form refuses: the field's name lower-cased,
// never cut to fit (a cut name is another name); a host name whole, as typed.
std::optional<std::string> NewNameOf(const std::string& typed, NewNameForm form, const InputDialogModel& model)
{
    if (form == NewNameForm::HostName)
        return typed;
    if (typed.size() > static_cast<size_t>(model.FieldCapacity()))
        return std::nullopt;
    std::string lower = typed;
    LowerCaseAscii(lower);
    return lower;
}

// Asks until the entry is renamed, left alone, or the command is stopped. The entry is reached
// by `hostName`, the name the list shows is what the dialog shows.
EntryEnd RenameEntry(const std::string& shownName, const std::string& hostName, const std::string& prompt,
    NewNameForm form, CommandContext& context, DryRunReport* dryRun)
{
    InputRequest request { "Rename", prompt, shownName, "", NewNameMaxLength, ModeRename };
    const InputDialogModel model(request);
    for (;;) {
        auto typed = context.input.Run(request);
        if (!typed)
            return EntryEnd::Stop;
        const std::optional<std::string> newName = NewNameOf(*typed, form, model);
        if (newName && (newName->empty() || RenameTo(hostName, *newName, context, dryRun).ok()))
            return EntryEnd::Renamed;
        const std::string refused = newName.value_or(*typed);
        const MessageStyle style { MessageButtons::YesNoCancel, MessageIcon::Exclamation };
        const MessageAnswer answer = context.messages.AskMessage(msg::AskFirst, msg::RenameFailedTail, style, refused);
        if (answer == MessageAnswer::Cancel)
            return EntryEnd::Stop;
        if (answer != MessageAnswer::Yes)
            return EntryEnd::Kept;
        request.newText = refused; // the dialog shows the refused name again
    }
}

}

RenameOutcome RenameCommand(CommandContext& context, NewNameForm form, DryRunReport* dryRun)
{
    const std::vector<int> positions = context.list.SelectedPositions();
    if (positions.empty())
        return RenameOutcome::NothingSelected;
    std::string directory = context.curDir;
    const std::string prompt = AbbreviatePath(40, 4, directory);
    // Chosen once: each rename hands the other entries' aliases out afresh.
    const std::vector<std::string> hostNames = ChosenHostNames(positions, context);
    std::vector<std::string> shownNames;
    for (int position : positions)
        shownNames.push_back(NameToShow(context.table[static_cast<size_t>(position)], context.snapshot, context.names));
    RenameOutcome outcome = RenameOutcome::Done;
    for (size_t i = 0; i < positions.size(); ++i) {
        const EntryEnd end = RenameEntry(shownNames[i], hostNames[i], prompt, form, context, dryRun);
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
