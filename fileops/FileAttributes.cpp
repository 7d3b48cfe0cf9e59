/*
 * Writes attribute words to listed files, finding each one in the snapshot by its shown name and
 * reporting what could not be done. ChangeAttributes works out the word for each file and the mask
 * of bits to leave alone, then either has the changes only said or passes them to
 * WriteAttributeRun. That function plans all the changes, opens a journal run before the first
 * write and then goes file by file through WriteAttributes. A file that fails does not stop the
 * ones after it.
 */
#include "FileAttributes.h"
#include "catalogue/EntryRefusal.h"
#include "journal/JournaledRun.h"
#include "messages/MessageIds.h"
#include "platform/host/DosAttribStore.h"
#include <cstring>

namespace zarvo {

namespace {

// The bits that cannot be written where the file system keeps no stored attributes. Read-only is
// left out because WriteAttributes can still set it there.
constexpr uint8_t NeedsStore = AttrHidden | AttrSystem | AttrArchive;

std::string_view ShownName(const FileEntry& listed)
{
    // The length is bounded by the array, so a name that fills it without a terminating zero is
    // still read correctly.
    return { listed.Name, strnlen(listed.Name, sizeof listed.Name) };
}

// Reports the error and always returns Failed, so that a caller can return its result directly. A
// link gets a message of its own.
AttributesWritten Refused(DosError error, std::string_view name, CommandContext& context)
{
    ShowFailure(context.messages, error,
        error == DosError::NotPlainFile ? msg::LinkAttributesRefused : msg::CannotSetAttributes, name);
    return AttributesWritten::Failed;
}

// What WriteAttributes would meet before it writes, reported as it reports it; else the change said.
AttributesWritten WouldWriteAttributes(
    const FileEntry& listed, uint8_t word, CommandContext& context, DryRunReport& dryRun)
{
    const std::string_view name = ShownName(listed);
    const SnapshotEntry* entry = context.snapshot.FindShownName(name);
    // A name the snapshot does not hold counts as FileNotFound, so past the check below the entry
    // is known not to be null.
    const DosStatus writable = entry ? context.snapshot.MaySetAttributes(*entry) : DosStatus(DosError::FileNotFound);
    if (!writable.ok())
        return Refused(writable.error(), name, context);
    dryRun.WouldSetAttributes(entry->hostName, static_cast<uint8_t>(listed.Attrib & StoredAttributeBits), word);
    return AttributesWritten::Written;
}

}

AttributesWritten WriteAttributes(const FileEntry& listed, uint8_t word, CommandContext& context, uint8_t keep)
{
    const std::string_view name = ShownName(listed);
    word &= StoredAttributeBits;
    const SnapshotEntry* entry = context.snapshot.FindShownName(name);
    auto write = [&](uint8_t bits) {
        return entry ? context.snapshot.SetAttributes(*entry, bits, keep) : DosStatus(DosError::FileNotFound);
    };
    DosStatus written = write(word);
    uint8_t given = word;
    // A second try is worth making only if the word held a bit that needs the store. Read-only
    // with archive is then written as read-only alone and counts as Written; read-only with hidden
    // is also written as read-only, but is reported and counts as Failed.
    if (!written.ok() && written.error() == DosError::NotSupported && (word & NeedsStore)) {
        // Only read-only can be kept without a store.
        written = write(word & AttrReadOnly);
        given = static_cast<uint8_t>(word & AttrReadOnly);
        if (written.ok() && (word & (AttrHidden | AttrSystem))) {
            context.messages.ShowMessage(msg::AttributeNotStorable, name);
            return AttributesWritten::Failed;
        }
    }
    if (!written.ok())
        return Refused(written.error(), name, context);
    // The entry cannot be null here, since a missing one gave FileNotFound and returned above.
    // What is noted is the word really written, which after the second try may be less than the
    // one asked for.
    if (context.done)
        context.done->SetAttributes(entry->hostName, static_cast<uint8_t>(listed.Attrib & StoredAttributeBits), given);
    return AttributesWritten::Written;
}

uint8_t AttributeChange::ApplyTo(uint8_t attributes) const
{
    // Clearing comes before setting, so a bit named in both ends up set. With read-only to clear
    // and hidden to set, a file that has read-only and archive gets archive and hidden.
    return static_cast<uint8_t>(((attributes & ~clear) | set) & StoredAttributeBits);
}

ChangeOutcome WriteAttributeRun(std::string_view command, const std::vector<int>& positions, uint8_t keep,
    const std::function<uint8_t(const FileEntry&)>& wordOf, CommandContext& context,
    const std::function<ChangeOutcome(const SnapshotEntry&)>& beforeEach)
{
    std::vector<PlannedChange> planned;
    for (int position : positions) {
        const FileEntry& listed = context.table[static_cast<size_t>(position)];
        const SnapshotEntry* entry = context.snapshot.FindShownName(ShownName(listed));
        const uint8_t word = wordOf(listed) & StoredAttributeBits;
        const uint8_t kept = entry ? entry->attributes & keep : 0;
        // Kept bits come from the snapshot entry, not from the listed word. If only read-only is
        // being set and the entry has archive while the list does not show it, the plan is
        // read-only with archive.
        planned.push_back({ entry, {}, {}, static_cast<uint8_t>((word & ~keep) | kept) });
    }
    // The run must begin before anything is written: if it cannot, the function leaves with every
    // file untouched and no refresh requested.
    auto run = JournaledRun::Begin(command, context.snapshot, planned, context.messages);
    if (!run)
        return ChangeOutcome::NotRecorded;
    context.cursor.ShowWaitCursor();
    ChangeOutcome outcome = ChangeOutcome::Changed;
    std::vector<const SnapshotEntry*> written;
    for (size_t i = 0; i < positions.size(); ++i) {
        const FileEntry& listed = context.table[static_cast<size_t>(positions[i])];
        // The plan has one element for each position, even where no entry was found, so the same
        // index serves both lists.
        const SnapshotEntry* entry = planned[i].entry;
        // A failure noted by beforeEach marks the outcome but does not keep the file from being
        // written.
        if (entry && beforeEach && beforeEach(*entry) == ChangeOutcome::SomeFailed)
            outcome = ChangeOutcome::SomeFailed;
        // A file without an entry passes this check on purpose: WriteAttributes then looks it up
        // again and reports it as not found.
        if (const DosStatus recorded = run->Recorded(entry); entry && !recorded.ok()) {
            ShowFailure(context.messages, recorded.error(), msg::CannotSetAttributes, ShownName(listed));
            outcome = ChangeOutcome::SomeFailed;
            continue;
        }
        if (WriteAttributes(listed, wordOf(listed), context, keep) == AttributesWritten::Failed)
            outcome = ChangeOutcome::SomeFailed;
        written.push_back(entry);
    }
    run->Finish(written, context.messages);
    context.refresh.RequestRefresh();
    return outcome;
}

namespace {

using WordOf = std::function<uint8_t(const FileEntry&)>;
using BeforeEach = std::function<ChangeOutcome(const SnapshotEntry&)>;

// The run as it would go: the same checks, each change said instead of written, nothing recorded.
ChangeOutcome SayAttributeRun(const std::vector<int>& positions, const WordOf& wordOf, const BeforeEach& beforeEach,
    CommandContext& context, DryRunReport& dryRun)
{
    ChangeOutcome outcome = ChangeOutcome::Changed;
    for (int position : positions) {
        const FileEntry& listed = context.table[static_cast<size_t>(position)];
        const SnapshotEntry* entry = context.snapshot.FindShownName(ShownName(listed));
        if (entry && beforeEach(*entry) == ChangeOutcome::SomeFailed)
            outcome = ChangeOutcome::SomeFailed;
        if (WouldWriteAttributes(listed, wordOf(listed), context, dryRun) == AttributesWritten::Failed)
            outcome = ChangeOutcome::SomeFailed;
    }
    return outcome;
}

}

ChangeOutcome ChangeAttributes(
    const std::vector<int>& positions, AttributeChange change, CommandContext& context, DryRunReport* dryRun)
{
    // What the change does not name is kept as the file has it when it is written.
    const uint8_t keep = static_cast<uint8_t>(StoredAttributeBits & ~(change.set | change.clear));
    const WordOf wordOf = [&](const FileEntry& listed) { return change.ApplyTo(static_cast<uint8_t>(listed.Attrib)); };
    // Returns SomeFailed for a dot name whose hidden bit is to be cleared, so the whole command
    // ends as SomeFailed even if every write succeeds.
    const BeforeEach hiddenByName = [&](const SnapshotEntry& entry) {
        if (!(change.clear & AttrHidden) || !entry.hostName.starts_with('.'))
            return ChangeOutcome::Changed;
        context.messages.ShowMessage(msg::HiddenByName, entry.hostName); // the name with its dot
        return ChangeOutcome::SomeFailed;
    };
    // The dry run gets the same word and note functions as the real one, so both work out the same
    // words and show the same notes.
    if (dryRun)
        return SayAttributeRun(positions, wordOf, hiddenByName, context, *dryRun);
    return WriteAttributeRun("attrib", positions, keep, wordOf, context, hiddenByName);
}

}
