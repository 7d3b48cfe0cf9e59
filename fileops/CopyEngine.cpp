#include "CopyEngine.h"
#include "catalogue/Formatting.h"
#include "platform/host/DosAttributes.h"
#include "platform/dos/DosDrives.h"
#include "platform/host/HeldEntry.h"
#include "platform/host/HostErrors.h"
#include "platform/host/HostPaths.h"
#include <algorithm>
#include <chrono>

namespace zarvo {

namespace {

constexpr uint8_t CopiedAttributeBits = AttrReadOnly | AttrHidden | AttrSystem | AttrArchive;
constexpr uint8_t AskedAttributeBits = AttrReadOnly | AttrHidden | AttrSystem;

std::string ReplaceQuestion(
    const std::string& destShown, const HostFileInfo& existing, const std::string& sourceShown, const FileEntry& entry)
{
    DosDateTime old = existing.Words();
    std::string replace = "Replace:\t" + destShown + "\n\t" + FormatThousands(existing.size) + " Bytes   "
        + FormatDosDateTime(old.date, old.time) + "   " + FormatAttributes(existing.attributes);
    std::string with = "With:\t" + sourceShown + "\n\t" + FormatThousands(entry.Size) + " Bytes   "
        + FormatDosDateTime(entry.Date, entry.Time) + "   " + FormatAttributes(entry.Attrib);
    return replace + "\n\n" + with;
}

}

CopyEngine::CopyEngine(CopyRunSetup setup, CopyQuestions& questions, CopyProgressView& view)
    : m_setup(std::move(setup))
    , m_questions(questions)
    , m_view(view)
{
    std::string source = m_setup.sourceDir;
    m_sourceShown = AbbreviatePath(21, 2, source);
    std::string destination = m_setup.destination;
    bool toFile = m_setup.mode & ModeDestIsFile;
    m_destShown = toFile ? AbbreviatePath(30, 3, destination) : AbbreviatePath(21, 2, destination);
    // A new file's directory: up to its last backslash, or "a:" of "a:new.txt".
    const size_t cut = m_setup.destination.rfind('\\');
    std::string directory
        = !toFile ? m_setup.destination : m_setup.destination.substr(0, cut == std::string::npos ? 2 : cut);
    m_destDirShown = AbbreviatePath(21, 2, directory);
    // The destination is looked up once; every file then goes straight to it.
    if (auto host = HostPathOf(m_setup.destination); host.ok()) {
        auto directory = DestinationDirectory::Open(toFile ? ParentHostPath(host.value()) : host.value());
        if (directory.ok())
            m_destDirectory.emplace(directory.release_value());
        if (toFile)
            m_destHostName = std::string(HostBaseName(host.value()));
    }
    m_view.SetGauge(0);
    if (m_setup.positions.empty())
        m_state = CopyState::Done;
}

std::string CopyEngine::Caption() const
{
    return m_setup.mode & ModeCopy ? "Copying..." : "Moving...";
}

const FileEntry& CopyEngine::Entry() const
{
    return m_setup.table[static_cast<size_t>(m_setup.positions[m_current])];
}

std::string CopyEngine::EntryName() const
{
    return NameToShow(Entry(), m_setup.snapshot, m_setup.names);
}

std::string CopyEngine::SourceShown() const
{
    return m_sourceShown + "\\" + EntryName();
}

std::string CopyEngine::DestinationShown() const
{
    return m_setup.mode & ModeDestIsFile ? m_destShown : m_destShown + "\\" + EntryName();
}

CopyState CopyEngine::Step()
{
    if (m_state != CopyState::Running)
        return m_state;
    switch (m_phase) {
    case Phase::Checking:
        SpaceCheck();
        break;
    case Phase::Opening:
        Resolve(OpenBoth());
        break;
    case Phase::Transferring:
        CopyData();
        break;
    }
    return m_state;
}

void CopyEngine::Cancel()
{
    if (m_state == CopyState::Running)
        CancelRun();
}

void CopyEngine::CancelRun()
{
    m_target.reset(); // abandoned: the name keeps its old file
    m_source.reset();
    m_state = CopyState::Cancelled;
}

// The whole new file must fit where it is written, beside the old one it replaces. A move that
// renames within one file system takes no room, so it is never held up for any.
void CopyEngine::SpaceCheck()
{
    if (MayRenameInPlace()) {
        CopyEntry();
        return;
    }
    for (;;) {
        // Where the space cannot be asked, the create that follows says what is wrong.
        auto free = m_destDirectory ? m_destDirectory->FreeSpace() : DosResult<uint64_t>(DosError::PathNotFound);
        const uint64_t needed = static_cast<uint64_t>(Entry().Size);
        if (!free.ok() || needed <= free.value()) {
            CopyEntry();
            return;
        }
        m_view.SetField(CopyField::State, "Waiting...");
        m_view.SetField(CopyField::Source, " ");
        m_view.SetField(CopyField::Destination, " ");
        Next next = Answered(
            m_questions.NoRoom({ m_destDirShown, m_destDirectory->HostPath(), EntryName(), needed, free.value() }));
        if (next != Next::Retry) {
            Resolve(next);
            return;
        }
    }
}

void CopyEngine::CopyEntry()
{
    const std::string sourceShown = SourceShown();
    const std::string destShown = DestinationShown();
    m_view.SetField(CopyField::State, "Opening...");
    m_view.SetField(CopyField::Source, sourceShown);
    m_view.SetField(CopyField::Destination, destShown);
    const SnapshotEntry* source = m_setup.snapshot.FindShownName(Entry().Name);
    m_destHolds = NameHolds::AFile;
    if (m_destDirectory && source) {
        std::string name = m_setup.mode & ModeDestIsFile ? m_destHostName : std::string(source->hostName);
        auto existing = m_destDirectory->InfoOf(name);
        if (!existing.ok() && existing.error() == DosError::FileNotFound)
            m_destHolds = NameHolds::Nothing;
        // A file in the way that cannot be looked at might be one that is never replaced unasked.
        if (!existing.ok() && existing.error() != DosError::FileNotFound) {
            Resolve(Failed(CopyStep::CreateTarget, destShown, existing.error()));
            return;
        }
        if (existing.ok() && existing.value().identity == source->identity) {
            MessageStyle style { MessageButtons::Ok, MessageIcon::Exclamation, DefaultButton::First };
            (void)m_questions.Ask(msg::CopyOntoItself, msg::CopyOntoItselfTail, style, destShown);
            CancelRun();
            return;
        }
        if (existing.ok() && existing.value().kind == EntryKind::Directory) {
            Resolve(Failed(CopyStep::CreateTarget, destShown, DosError::NotPlainFile));
            return;
        }
        if (existing.ok()) {
            Next answer = ConfirmReplace(existing.value());
            if (answer != Next::GoOn) {
                Resolve(answer);
                return;
            }
        }
    }
    if (m_setup.dryRun)
        Resolve(Rehearse());
    else if (!MovedByRename())
        Resolve(OpenBoth());
}

// The entry at hand where a rename may move it: a move not refused renames so far, of a listed
// file whose stored attributes were read (else it is copied, as the delete pass keeps it).
const SnapshotEntry* CopyEngine::RenameCandidate() const
{
    if (!(m_setup.mode & ModeMove) || m_renames == Renames::Refused || !m_destDirectory)
        return nullptr;
    const SnapshotEntry* entry = m_setup.snapshot.FindShownName(Entry().Name);
    return entry && entry->store != StoreRead::Closed ? entry : nullptr;
}

// The entry at hand is moved and the destination is on its file system: it will be renamed
// unless the rename is refused, and then the copy meets what is wrong.
bool CopyEngine::MayRenameInPlace()
{
    const SnapshotEntry* entry = RenameCandidate();
    if (!entry)
        return false;
    if (!m_destDevice) {
        auto destination = m_destDirectory->InfoOf(".");
        if (!destination.ok())
            return false;
        m_destDevice = destination.value().identity.device;
    }
    return *m_destDevice == entry->identity.device;
}

// The rename candidate, unless a file it would replace must outlive attributes that cannot be
// given: a copy keeps it so.
const SnapshotEntry* CopyEngine::RenameToTry() const
{
    const SnapshotEntry* entry = RenameCandidate();
    const uint8_t attributes = static_cast<uint8_t>(Entry().Attrib) & CopiedAttributeBits;
    return entry && !(m_destHolds == NameHolds::AFile && attributes != 0) ? entry : nullptr;
}

// A move within one file system renames the file, which keeps all a copy keeps and more; false
// where it is copied instead, as a move always did: across file systems, for a link (whose
// target is copied), for a file whose stored attributes could not be read (kept as the delete
// pass keeps it), and wherever the rename is refused, so that the copy meets what is wrong.
bool CopyEngine::MovedByRename()
{
    const SnapshotEntry* entry = RenameToTry();
    if (!entry)
        return false;
    SourceRename rename;
    const std::string sourceName(entry->hostName); // the entry takes the new place
    const std::string name = m_setup.mode & ModeDestIsFile ? m_destHostName : sourceName;
    auto renamed = rename.Rename(m_setup.snapshot, *entry, *m_destDirectory, name, m_destHolds);
    if (!renamed.ok()) {
        Resolve(Failed(CopyStep::TakeName, DestinationShown(), renamed.error()));
        return true;
    }
    if (renamed.value() == RenameMove::OtherFileSystem)
        m_renames = Renames::Refused;
    if (renamed.value() != RenameMove::Renamed)
        return false;
    DosStatus set = GiveAttributes([&](uint8_t bits) { return rename.SetAttributes(bits); });
    if (!set.ok()) {
        // Back where it was, it is copied, and the copy meets the fault as it always did.
        if (rename.MoveBack().ok())
            return false;
        Resolve(Failed(CopyStep::WriteTarget, DestinationShown(), set.error()));
        return true;
    }
    m_view.SetField(CopyField::State, Caption());
    SayPlaced(sourceName, name);
    m_copied.push_back({ m_setup.positions[m_current], {}, MovedBy::Rename });
    EndEntry();
    return true;
}

CopyEngine::Next CopyEngine::ConfirmReplace(const HostFileInfo& existing)
{
    // A plain file, archive bit or not, is replaced without a question.
    if (!(existing.attributes & AskedAttributeBits))
        return Next::GoOn;
    switch (m_questions.ConfirmReplacement(ReplaceQuestion(DestinationShown(), existing, SourceShown(), Entry()))) {
    case ReplaceAnswer::Replace:
        return Next::GoOn;
    case ReplaceAnswer::Skip:
        return Next::Skip;
    case ReplaceAnswer::Cancel:
        return Next::Cancel;
    }
    return Next::Cancel;
}

CopyEngine::Next CopyEngine::OpenBoth()
{
    m_phase = Phase::Opening;
    m_view.SetField(CopyField::State, "Opening...");
    const SnapshotEntry* entry = m_setup.snapshot.FindShownName(Entry().Name);
    auto source = entry ? CopySource::Open(m_setup.snapshot, *entry) : DosResult<CopySource>(DosError::FileNotFound);
    if (!source.ok())
        return Failed(CopyStep::OpenSource, SourceShown(), source.error());
    m_source.emplace(source.release_value());
    auto target = !m_destDirectory
        ? DosResult<FileReplacement>(DosError::PathNotFound)
        : FileReplacement::Begin(*m_destDirectory,
            m_setup.mode & ModeDestIsFile ? m_destHostName : std::string(entry->hostName), m_destHolds, *m_source);
    if (!target.ok()) {
        m_source.reset();
        return Failed(CopyStep::CreateTarget, DestinationShown(), target.error());
    }
    m_target.emplace(target.release_value());
    m_entryDone = 0;
    m_view.SetField(CopyField::State, Caption());
    m_phase = Phase::Transferring;
    return Next::GoOn;
}

// The run dry: what the rename or OpenBoth would meet before either writes, then the entry said
// where it would go. A rename needs no read of its source; a copy does.
CopyEngine::Next CopyEngine::Rehearse()
{
    const SnapshotEntry* entry = m_setup.snapshot.FindShownName(Entry().Name);
    const MovedBy by = RenameToTry() && MayRenameInPlace() ? MovedBy::Rename : MovedBy::Copy;
    if (by == MovedBy::Copy) {
        auto source
            = entry ? CopySource::Open(m_setup.snapshot, *entry) : DosResult<CopySource>(DosError::FileNotFound);
        if (!source.ok())
            return Failed(CopyStep::OpenSource, SourceShown(), source.error());
    }
    if (!m_destDirectory)
        return Failed(CopyStep::CreateTarget, DestinationShown(), DosError::PathNotFound);
    if (auto writable = MayChangeNamesIn(m_destDirectory->Descriptor()); !writable.ok())
        return Failed(CopyStep::CreateTarget, DestinationShown(), writable.error());
    const std::string name = m_setup.mode & ModeDestIsFile ? m_destHostName : std::string(entry->hostName);
    m_setup.dryRun->WouldCarry(m_setup.mode & ModeMove ? CarriedBy::Move : CarriedBy::Copy, entry->hostName,
        JoinHostPath(m_destDirectory->HostPath(), name),
        m_destHolds == NameHolds::AFile ? WouldReplace::AFile : WouldReplace::Nothing);
    m_copied.push_back({ m_setup.positions[m_current], {}, by });
    EndEntry();
    return Next::GoOn;
}

void CopyEngine::CopyData()
{
    const auto started = std::chrono::steady_clock::now();
    auto moved = m_target->TransferFrom(*m_source, m_stepSizer.Bytes());
    if (moved.ok())
        m_stepSizer.Measured(moved.value().bytes, std::chrono::steady_clock::now() - started);
    if (!moved.ok()) {
        bool reading = moved.error().side == TransferSide::Read;
        Resolve(reading ? Failed(CopyStep::ReadSource, SourceShown(), moved.error().error)
                        : Failed(CopyStep::WriteTarget, DestinationShown(), moved.error().error));
        return;
    }
    if (!moved.value().atEnd) {
        m_entryDone += moved.value().bytes;
        ShowGaugeWithinEntry();
        return; // more may follow
    }
    Next finished = Finish();
    if (finished == Next::GoOn) {
        m_copied.push_back({ m_setup.positions[m_current], m_source->Version() });
        EndEntry();
        return;
    }
    Resolve(finished);
}

// The copy gets the source's date and the entry's attributes before it takes the name.
CopyEngine::Next CopyEngine::Finish()
{
    if (DosStatus dated = m_target->KeepLastWritten(*m_source); !dated.ok()) {
        // A move would delete the one file that still has the date: the entry fails instead.
        if (m_setup.mode & ModeMove)
            return Failed(CopyStep::WriteTarget, DestinationShown(), dated.error());
        m_questions.DateNotKept(DestinationShown(), ReasonOf(dated.error()));
        m_everyDateKept = false;
    }
    DosStatus set = GiveAttributes([&](uint8_t bits) { return m_target->SetAttributes(bits); });
    if (!set.ok())
        return Failed(CopyStep::WriteTarget, DestinationShown(), set.error());
    DosStatus committed = m_target->Commit();
    // A file that took the free name meanwhile is someone else's: kept, and this copy dropped.
    if (!committed.ok() && committed.error() == DosError::FileExists)
        return Failed(CopyStep::TakeName, DestinationShown(), committed.error());
    if (!committed.ok())
        return Failed(CopyStep::WriteTarget, DestinationShown(), committed.error());
    if (const SnapshotEntry* entry = m_setup.snapshot.FindShownName(Entry().Name))
        SayPlaced(std::string(entry->hostName),
            m_setup.mode & ModeDestIsFile ? m_destHostName : std::string(entry->hostName));
    return Next::GoOn;
}

void CopyEngine::SayPlaced(const std::string& sourceName, const std::string& name)
{
    if (m_setup.done)
        m_setup.done->Carried(m_setup.mode & ModeMove ? CarriedBy::Move : CarriedBy::Copy, sourceName,
            JoinHostPath(m_destDirectory->HostPath(), name));
}

// The entry's attributes, given to the file at its destination.
DosStatus CopyEngine::GiveAttributes(const std::function<DosStatus(uint8_t)>& set)
{
    const uint8_t attributes = static_cast<uint8_t>(Entry().Attrib) & CopiedAttributeBits;
    DosStatus given = set(attributes);
    if (!given.ok() && given.error() == DosError::NotSupported) {
        // Nothing here stores hidden, system or archive: read-only alone is kept; the archive
        // bit goes unsaid, the others are reported.
        if (attributes & (AttrHidden | AttrSystem))
            m_questions.Tell(msg::AttributesNotStored, DestinationShown());
        given = set(attributes & AttrReadOnly);
    }
    return given;
}

// The reason is read at once, before another host call can fail.
CopyEngine::Next CopyEngine::Failed(CopyStep step, const std::string& file, DosError error)
{
    return Answered(m_questions.FileFailed({ step, file, ReasonOf(error) }));
}

CopyEngine::Next CopyEngine::Answered(FailureAnswer answer)
{
    switch (answer) {
    case FailureAnswer::Retry:
        return Next::Retry;
    case FailureAnswer::Skip:
        return Next::Skip;
    case FailureAnswer::Cancel:
        return Next::Cancel;
    }
    return Next::Cancel;
}

void CopyEngine::Resolve(Next next)
{
    switch (next) {
    case Next::GoOn:
        break;
    case Next::Retry:
        // Opened again on the next step; the replacement question is not asked again.
        m_target.reset();
        m_source.reset();
        m_phase = Phase::Opening;
        break;
    case Next::Skip:
        EndEntry();
        break;
    case Next::Cancel:
        CancelRun();
        break;
    }
}

// Between the mark before the entry and the one after it, by the share of its bytes copied; the
// mark after it is left to the entry's end.
void CopyEngine::ShowGaugeWithinEntry()
{
    const uint64_t size = static_cast<uint64_t>(Entry().Size);
    if (size == 0)
        return;
    const float share = 100.0f / static_cast<float>(m_setup.positions.size());
    const float part = static_cast<float>(std::min(m_entryDone, size)) / static_cast<float>(size);
    const int percent = static_cast<int>(share * static_cast<float>(m_current) + share * part);
    const int markAfter = static_cast<int>(share * static_cast<float>(m_current + 1));
    if (percent <= m_gaugeShown || percent >= markAfter)
        return;
    m_gaugeShown = percent;
    m_view.SetGauge(percent);
}

void CopyEngine::EndEntry()
{
    m_target.reset();
    m_source.reset();
    ++m_current;
    m_progress = 100.0f / static_cast<float>(m_setup.positions.size()) * static_cast<float>(m_current);
    m_gaugeShown = static_cast<int>(m_progress);
    m_view.SetGauge(m_gaugeShown);
    m_phase = Phase::Checking;
    if (m_current == m_setup.positions.size())
        m_state = CopyState::Done;
}

}
