#pragma once
// The copy run: the selected entries copied one after another into the destination, in steps
// sized to take about 10 ms each, so that a window keeps its message loop, gauge and Cancel
// within a large file and the command line drives the same steps in a loop.
#include "CopyProgressView.h"
#include "CopyQuestions.h"
#include "CopyStepSizer.h"
#include "FileOpMode.h"
#include "catalogue/FileEntry.h"
#include "frontface/DoneReport.h"
#include "frontface/DryRunReport.h"
#include "catalogue/Formatting.h"
#include "platform/dos/CopySource.h"
#include "platform/dos/DestinationDirectory.h"
#include "platform/dos/DirectorySnapshot.h"
#include "platform/dos/FileVersion.h"
#include "platform/dos/FileReplacement.h"
#include "platform/dos/SourceRename.h"
#include <functional>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zarvo {

struct CopyRunSetup {
    const EntryTable& table;
    const DirectorySnapshot& snapshot; // the listing the table came from: every source resolves here
    std::string sourceDir; // CurDir, no final backslash
    std::string destination; // as ResolveDestination completed it
    std::vector<int> positions; // the selected entries, ascending
    FileOpMode mode { ModeCopy }; // ModeCopy or ModeMove, perhaps with ModeDestIsFile
    DryRunReport* dryRun { nullptr }; // set: each entry is asked about and said there, never written
    DoneReport* done { nullptr }; // set: told of each entry placed at its destination
    NameForm names { NameForm::Short }; // which name the dialog shows of each file
};

enum class CopyState { Running, Done, Cancelled };

// How an entry reached its destination: renamed (a move within one file system, nothing left to
// delete) or copied.
enum class MovedBy { Copy, Rename };

// An entry whose copy completed, and its source as the copy began: a move deletes the source
// only while it is still that file.
struct CopiedSource {
    int position;
    FileVersion version; // of a copy's source only
    MovedBy by { MovedBy::Copy };
};

class CopyEngine {
public:
    CopyEngine(CopyRunSetup setup, CopyQuestions& questions, CopyProgressView& view);

    // One step of the run; Running while there is more to do.
    CopyState Step();
    // The Cancel button, between steps: the file being written is abandoned, its old one kept.
    void Cancel();
    CopyState State() const { return m_state; }
    // The entries whose copies completed, in order: what a Move may delete.
    const std::vector<CopiedSource>& Copied() const { return m_copied; }
    size_t SelectedCount() const { return m_setup.positions.size(); }
    // Every entry was copied: none skipped, none cancelled.
    bool CopiedAll() const { return m_state == CopyState::Done && m_copied.size() == m_setup.positions.size(); }
    // Every copy has its source's date: one that has today's instead was done only in part.
    bool KeptEveryDate() const { return m_everyDateKept; }
    // The caption: "Copying..." or "Moving...".
    std::string Caption() const;

private:
    enum class Phase { Checking, Opening, Transferring };
    // What one question or failure leaves the entry to.
    enum class Next { GoOn, Retry, Skip, Cancel };

    const FileEntry& Entry() const;
    std::string EntryName() const; // lower case, as the list shows it
    std::string SourceShown() const;
    std::string DestinationShown() const;

    void SpaceCheck();
    void Advance();
    void CopyEntry();
    Next ConfirmReplace(const HostFileInfo& existing);
    const SnapshotEntry* RenameCandidate() const;
    const SnapshotEntry* RenameToTry() const;
    bool MayRenameInPlace();
    bool MovedByRename();
    DosStatus GiveAttributes(const std::function<DosStatus(uint8_t)>& set);
    Next OpenBoth();
    Next Rehearse();
    void CopyData();
    Next Finish();
    // Tells the run's report that the entry now stands at `name` in the destination.
    void SayPlaced(const std::string& sourceName, const std::string& name);
    Next Failed(CopyStep step, const std::string& file, DosError error);
    Next Answered(FailureAnswer answer);
    void Resolve(Next next);
    void ShowGaugeWithinEntry();
    void EndEntry();
    void CancelRun();

    CopyRunSetup m_setup;
    CopyQuestions& m_questions;
    CopyProgressView& m_view;
    std::string m_sourceShown; // the directories as shown, without a final backslash
    std::string m_destShown;
    std::string m_destDirShown; // the destination directory, even for a new file's name
    std::optional<DestinationDirectory> m_destDirectory; // none when it cannot be reached
    std::optional<uint64_t> m_destDevice; // its file system, once asked
    std::string m_destHostName; // ModeDestIsFile: the new file's host name
    size_t m_current { 0 };
    float m_progress { 0 };
    int m_gaugeShown { 0 };
    uint64_t m_entryDone { 0 }; // bytes of the current entry copied so far
    CopyStepSizer m_stepSizer;
    CopyState m_state { CopyState::Running };
    Phase m_phase { Phase::Checking };
    std::optional<CopySource> m_source;
    std::optional<FileReplacement> m_target;
    std::vector<CopiedSource> m_copied;
    bool m_everyDateKept { true };
    // A move renames until the destination turns out to lie on another file system.
    enum class Renames { Tried, Refused } m_renames { Renames::Tried };
    NameHolds m_destHolds { NameHolds::AFile }; // what the current entry's destination held
};

}
