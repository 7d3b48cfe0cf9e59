#pragma once
// The Copy, Move and Delete commands: the selection, the input dialog, then the run.
#include "CopyDialog.h"
#include "FileOpMode.h"
#include "catalogue/CommandContext.h"
#include "frontface/DryRunReport.h"
#include <string_view>

namespace zarvo {

enum class FileOpOutcome {
    NothingSelected, // no selected entry: nothing happened
    NotConfirmed, // the input dialog was cancelled: nothing changed, no refresh
    DestinationRefused, // the destination was unusable and Retry not chosen
    Completed, // every entry copied (and, for a Move, deleted) or deleted
    Partial, // the run ended, but some entry was skipped or kept
    Cancelled, // the run was cancelled; what was copied stays, a Move deleted nothing
};

// caption: "Copy", "Move" or "Delete", the input dialog's title; mode: ModeCopy, ModeMove or ModeDelete.
// With `dryRun`, every question is asked and every check made as in the run, and each file that
// would be copied, moved or deleted is said there instead.
FileOpOutcome FileOpCommand(std::string_view caption, FileOpMode mode, CommandContext& context, CopyDialog& dialog,
    DryRunReport* dryRun = nullptr);

}
