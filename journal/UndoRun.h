#pragma once
// Undo of a run the change journal keeps: each file it changed gets back its exact times and its
// attributes, unless it was changed again since (it keeps that change) or another file stands
// under its name now (left alone); each such file is named. An undo is no run of its own: it
// marks the run undone, and is not itself undone.
#include "frontface/ChangePreview.h"
#include "frontface/DoneReport.h"
#include "messages/Messages.h"
#include <cstdint>
#include <optional>

namespace zarvo {

enum class UndoOutcome {
    Undone, // every file the run changed has its old values back
    InPart, // some kept a later change, were replaced or gone, or failed: each named
    NothingToUndo, // no such run, or it was undone already: said
    Refused, // the journal or its record cannot be read, or the directory: said
    Cancelled, // the preview was not confirmed: nothing changed
};

// The run numbered `number`, else the last one not undone yet. With a preview, what would be
// reverted is shown first and nothing changes unless the user confirms (the files that keep
// their values are named there); without one, each is named in a message. `done`, if any, is told
// of each file given back its values.
UndoOutcome UndoRun(
    std::optional<uint32_t> number, Messages& messages, ChangePreview* preview, DoneReport* done = nullptr);

}
