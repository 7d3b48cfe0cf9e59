/*
 * Runs a copy, move or delete from the selection to the final refresh. The selected positions are
 * taken once, the input dialog is shown, and then either the delete pass runs or the typed
 * destination is resolved and given to a copy engine. An unusable destination leads back to the
 * dialog for as long as the user chooses Retry. A move is a copy followed by deleting the sources
 * that were copied.
 */
#include "FileOpCommand.h"
#include "DeleteSelected.h"
#include "InputDialog.h"
#include "MovedSources.h"
#include "ResolveDestination.h"
#include "catalogue/Formatting.h"
#include "catalogue/FreeSpaceText.h"

namespace zarvo {

namespace {

std::string NamesText(const std::vector<int>& positions, const CommandContext& context)
{
    std::string names;
    for (int position : positions) {
        if (!names.empty())
            names += ' ';
        names += NameToShow(context.table[static_cast<size_t>(position)], context.snapshot, context.names);
    }
    return names;
}

// Runs the engine in the dialog and sums up the result. Only a run in which every file was copied,
// every date kept and, for a move, every source deleted counts as Completed.
FileOpOutcome CopyOrMove(const std::vector<int>& positions, std::string destination, FileOpMode mode,
    CommandContext& context, CopyDialog& dialog, DryRunReport* dryRun)
{
    CopyEngine engine({ context.table, context.snapshot, context.curDir, std::move(destination), positions, mode,
                          dryRun, context.done, context.names },
        dialog.Questions(), dialog.View());
    CopyState end = dialog.Run(engine);
    // Leaving here, before the delete below, is what keeps all the sources when a move is
    // cancelled.
    if (end == CopyState::Cancelled)
        return FileOpOutcome::Cancelled;
    bool whole = engine.CopiedAll() && engine.KeptEveryDate();
    // Exactly the sources whose copies completed; nothing after a Cancel.
    if ((mode & ModeMove) && DeleteMovedSources(engine.Copied(), context, dryRun) != MovedSourcesOutcome::AllDeleted)
        whole = false;
    return whole ? FileOpOutcome::Completed : FileOpOutcome::Partial;
}

}

FileOpOutcome FileOpCommand(
    std::string_view caption, FileOpMode mode, CommandContext& context, CopyDialog& dialog, DryRunReport* dryRun)
{
    context.cursor.ShowWaitCursor();
    const std::vector<int> positions = context.list.SelectedPositions();
    std::string names = NamesText(positions, context);
    // The arrow is restored before the empty selection is tested, so that early return does not
    // leave the wait cursor showing.
    context.cursor.ShowArrowCursor();
    if (positions.empty())
        return FileOpOutcome::NothingSelected;
    std::string promptPath = context.curDir;
    InputRequest request { std::string(caption), AbbreviatePath(40, 4, promptPath), names, "", 66, mode };
    FileOpOutcome outcome = FileOpOutcome::NotConfirmed;
    for (;;) {
        auto typed = context.input.Run(request);
        if (!typed)
            return outcome; // no refresh after a first Cancel; after a refused destination, one
        // For a delete the dialog only confirms: the text it returns is not used.
        if (mode & ModeDelete) {
            outcome = DeleteSelected(positions, context, dryRun) == DeleteOutcome::Deleted ? FileOpOutcome::Completed
                                                                                           : FileOpOutcome::Partial;
            break;
        }
        std::string destination = *typed;
        // A host path is taken as its DOS path; one that lies on no drive is refused as typed.
        auto onDrive = IsHostDestination(destination) ? DosPathOfHostDestination(destination)
                                                      : DosResult<std::string>(destination);
        if (onDrive.ok()) {
            destination = onDrive.value();
            LowerCaseAscii(destination);
        }
        // Each pass starts from a fresh copy of the mode, because ResolveDestination may add
        // ModeDestIsFile to it. Without the copy, that bit from a refused destination would still
        // be set for the next one typed.
        FileOpMode runMode = mode;
        // A host path that lies on no drive is never resolved; it goes straight to the question
        // below.
        if (onDrive.ok()
            && ResolveDestination(destination, static_cast<int>(positions.size()), runMode, context.curDir)
                == DestinationUse::Usable) {
            outcome = CopyOrMove(positions, destination, runMode, context, dialog, dryRun);
            break;
        }
        std::string shown = destination;
        MessageStyle style { MessageButtons::RetryCancel, MessageIcon::Exclamation, DefaultButton::First };
        // Any answer but Retry gives up the command.
        if (context.messages.AskMessage(msg::AskDestination, msg::DestinationTail, style, AbbreviatePath(40, 4, shown))
            != MessageAnswer::Retry) {
            outcome = FileOpOutcome::DestinationRefused;
            break;
        }
        request.newText = destination; // the input dialog opens again with the resolved text
    }
    // Every way out of the loop by break comes here, including a refused destination and a
    // cancelled run, which may have left some copies behind.
    context.refresh.RequestRefresh();
    ShowFreeSpace(context.status);
    return outcome;
}

}
