#pragma once
// Rename...: a new name asked for each selected entry in turn.
#include "catalogue/CommandContext.h"
#include "frontface/DryRunReport.h"

namespace zarvo {

enum class RenameOutcome {
    NothingSelected, // nothing asked, no refresh
    Done, // every entry was asked for and renamed, or left alone with an empty name
    SomeKept, // a refused name was answered No: that entry kept its name
    Stopped, // Cancel in the dialog or at a refusal: the entries after it were not asked for
};

// How a typed new name is taken: as the window's field holds it (at most 12 characters, given
// lower-cased; a longer one is refused, never cut), or whole as the host name it is to be.
enum class NewNameForm { Field, HostName };

// With `dryRun`, each rename that would be made is said there, and none is made.
RenameOutcome RenameCommand(
    CommandContext& context, NewNameForm form = NewNameForm::Field, DryRunReport* dryRun = nullptr);

}
