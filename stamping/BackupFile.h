#pragma once
// Entries > BackUp Entries and Restore Entries: the dates and times of every listed file saved to
// zarvo.log in the current directory, and put back from it.
#include "catalogue/CommandContext.h"
#include "frontface/DryRunReport.h"
#include <string_view>

namespace zarvo {

enum class BackupOutcome {
    Written,
    Declined, // a backup exists and the user did not answer Yes: nothing written
    NotWritten, // message 52; an earlier backup is as it was
    ScanFailed, // message 26: the list is not the whole directory; nothing written
    WrittenInPart, // written, and message 27 says how many matches the list could not hold
    TooManyEntries, // message 300: more entries than the count line holds; nothing written
};

enum class RestoreOutcome {
    Restored,
    NoBackup, // message 48
    NotPlainFile, // message 36: a link or no regular file is zarvo.log; no file touched
    OtherDirectory, // message 50: no file touched
    FilesFailed, // some entries could not be restored: each reported with message 51
    TrailerDamaged, // message 184, then every entry restored by its own date and time words
    Damaged, // message 53 after the entries read before the damage were applied
    NotRecorded, // the change journal could not record the run (said): no file touched
};

// `curDir` is CurDir: the backup records it and a restore applies only where it was made. The
// backup records the listed entries (context.table) of a scan that read the directory whole.
BackupOutcome BackUpEntries(std::string_view curDir, CommandContext& context);
// With `dryRun`, each time the restore would set is said there, and none is set.
RestoreOutcome RestoreEntries(std::string_view curDir, CommandContext& context, DryRunReport* dryRun = nullptr);

}
