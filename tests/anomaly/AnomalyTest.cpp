// Every host call a command makes, failed in turn: each command runs once on a fresh fixture to
// count its calls, then once for every N with call N failing (EIO for every call; ENOSPC, EACCES
// and a short write for the calls they can come from). After every run the user was told (a
// message the run without faults does not show), or the fault did not matter (files, messages
// and what the command shows are as after the run without faults); and in either case no file
// was lost or half-written: every file holds its old contents or the new ones, with its old date
// or its new one and its old attributes or its new ones, no source is gone without a complete
// copy (bytes and date), and no temporary is left.
#include "catalogue/Catalogue.h"
#include "fileops/FileAttributes.h"
#include "fileops/FileOpCommand.h"
#include "fileops/RenameCommand.h"
#include "messages/MessageIds.h"
#include "messages/Messages.h"
#include "platform/dos/DosDrives.h"
#include "platform/dos/DosFileOps.h"
#include "tests/support/DosHandles.h"
#include "platform/host/HostFaults.h"
#include "platform/host/HostFiles.h"
#include "platform/host/HostPaths.h"
#include "settings/SettingsFiles.h"
#include "stamping/BackupFile.h"
#include "stamping/PictureDate.h"
#include "platform/dos/ExactTimeText.h"
#include "catalogue/CurDir.h"
#include "stamping/StampRun.h"
#include "tests/support/CopyRig.h"
#include "tests/support/SettingsRig.h"
#include "tests/support/Fakes.h"
#include "tests/support/TempDirectory.h"
#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace zarvo::test {
namespace {

namespace fs = std::filesystem;

// Answers every box as a user who goes ahead would: Yes to a replacement or a question, Cancel
// where Retry would only try again.
class GoingAheadBoxes final : public MessageBoxes {
public:
    std::vector<std::string> shown;
    MessageAnswer Show(std::string_view text, MessageStyle style) override
    {
        shown.emplace_back(text);
        switch (style.buttons) {
        case MessageButtons::Ok:
        case MessageButtons::OkCancel:
            return MessageAnswer::Ok;
        case MessageButtons::YesNo:
        case MessageButtons::YesNoCancel:
            return MessageAnswer::Yes;
        case MessageButtons::RetryCancel:
            return MessageAnswer::Cancel;
        }
        return MessageAnswer::Ok;
    }
};

// The main window over a fresh fixture: d: is the fixture's root, the working directory d:\work.
struct Rig {
    TempDirectory dir;
    FakeCatalogueWindow listed;
    FakeFileList& list { listed.list };
    GoingAheadBoxes boxes;
    FakeStrings strings;
    Messages messages { strings, boxes };
    FakeInputDialog input;
    FakeRefresh refresh;
    Catalogue catalogue { list, listed.status, listed.cursor };
    FakeCopyDialog copyDialog { messages, boxes };
    StampTime stamp;
    FakeClock clock;
    FakeSettingsWindow settingsWindow;
    SettingsFiles settings { catalogue, stamp, clock, messages, settingsWindow.Parts() };
    std::string curDir;
    std::string shownState; // what the command left on show beside files and messages

    Rig()
    {
        const std::string devices = dir.ConfigPath() + "/zarvo/dosdevices";
        fs::create_directories(devices);
        fs::create_symlink(ParentHostPath(dir.Path()), devices + "/d:");
        EXPECT_TRUE(InitialiseDrives().ok());
        EXPECT_TRUE(ChangeDirectoryToHost(dir.Path()).ok());
        curDir = ReadCurDir().value();
    }

    // A file whose bytes tell it from every other, with a date of 1996 and the attributes given,
    // perhaps ending in a hole of `hole` bytes.
    void Make(const std::string& name, size_t size, char seed, uint8_t attributes = 0, size_t hole = 0)
    {
        std::string bytes(size, '\0');
        for (size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>(seed + (i * 7 + i / 251) % 26);
        std::ofstream(dir.HostPath(name), std::ios::binary) << bytes;
        if (hole != 0)
            fs::resize_file(dir.HostPath(name), size + hole);
        std::string dosName = name;
        std::replace(dosName.begin(), dosName.end(), '/', '\\');
        auto handle = OpenFile(dosName, OpenAccess::Read);
        ASSERT_TRUE(handle.ok()) << name;
        ASSERT_TRUE(SetFileDateTime(handle.value(), { PackDosTime(10, 20, 30), PackDosDate(1996, 7, 4) }).ok());
        ASSERT_TRUE(CloseFile(handle.value()).ok());
        if (attributes != 0) {
            ASSERT_TRUE(SetFileAttributes(dosName, attributes).ok()) << name;
        }
    }

    // Lists the working directory, all files shown, and selects the named ones.
    void Select(const std::vector<std::string>& names)
    {
        catalogue.ViewAllFiles = 1;
        ASSERT_TRUE(catalogue.ScanDirectory().ok());
        list.selected.clear();
        for (int i = 0; i < static_cast<int>(list.lines.size()); ++i)
            for (const auto& name : names)
                if (EqualsIgnoringAsciiCase(catalogue.Table[static_cast<size_t>(i)].Name, name))
                    list.selected.push_back(i);
        ASSERT_EQ(list.selected.size(), names.size());
    }

    CommandContext Context()
    {
        return { catalogue.Table, catalogue.Snapshot, catalogue.LastScan, curDir, list, listed.status, listed.cursor,
            refresh, messages, input };
    }
};

// One command of the table: how its fixture is made, and the command itself.
struct Command {
    const char* label;
    std::function<void(Rig&)> setUp;
    std::function<void(Rig&)> run;
};

void StampBoth(Rig& rig)
{
    rig.stamp.StampDateTime = { PackDosTime(8, 0, 0), PackDosDate(2001, 2, 3) };
    auto context = rig.Context();
    rig.shownState = std::to_string(static_cast<int>(StampSelected(rig.stamp, context)));
}

// Copy, Move or Delete of the selected entries, `typed` answering the input dialog.
void FileCommand(Rig& rig, FileOpMode mode, const std::string& typed)
{
    rig.input.answers.push_back(typed);
    auto context = rig.Context();
    const char* caption = mode == ModeMove ? "Move" : mode == ModeDelete ? "Delete" : "Copy";
    rig.shownState = std::to_string(static_cast<int>(FileOpCommand(caption, mode, context, rig.copyDialog)));
}

void BackUp(Rig& rig)
{
    auto context = rig.Context();
    rig.shownState = std::to_string(static_cast<int>(BackUpEntries(rig.curDir, context)));
}

void SaveAs(Rig& rig)
{
    rig.settingsWindow.dialogs.answers.push_back(rig.dir.HostPath("keep.zvs"));
    rig.shownState = std::to_string(static_cast<int>(rig.settings.SaveSettingsAs()));
}

// Two files to copy, one of them over an older copy in the destination; the large one sparse.
void CopyFixture(Rig& rig)
{
    rig.Make("big.dat", 100000, 'a', AttrReadOnly, 200000);
    rig.Make("b.txt", 300, 'k', AttrHidden);
    rig.dir.MakeDirectory("out");
    rig.Make("out/b.txt", 20, 'q', AttrHidden);
    rig.Select({ "big.dat", "b.txt" });
}

void TwoFiles(Rig& rig)
{
    rig.Make("a.txt", 500, 'a', AttrHidden);
    rig.Make("b.txt", 300, 'k');
}

std::string SettingsPathIn(Rig& rig)
{
    return rig.dir.HostPath("keep.zvs");
}

// The directory listed as the command line's list does it: the lines, or the message of a
// directory that cannot be read whole.
void ListWorkingDirectory(Rig& rig)
{
    rig.catalogue.ViewAllFiles = 0; // a hidden file shown would be a stored attribute not read
    if (!rig.catalogue.ScanDirectory().ok())
        rig.messages.ShowMessage(msg::DirectoryUnreadable, rig.catalogue.LastScan.directory);
    for (const auto& line : rig.list.lines)
        rig.shownState += line + "\n";
}

// The picture's own date of each listed file: its moment, or the fault's message. The reader is
// loaded afresh each run, so that its loading meets the faults too.
void ReadPictureDates(Rig& rig)
{
    UsePictureReaderAt(ZARVO_PICTURE_READER);
    rig.catalogue.ViewAllFiles = 0;
    if (!rig.catalogue.ScanDirectory().ok()) {
        rig.messages.ShowMessage(msg::DirectoryUnreadable, rig.catalogue.LastScan.directory);
        return;
    }
    for (const SnapshotEntry& entry : rig.catalogue.Snapshot.Entries()) {
        const auto date = ReadPictureDateOf(rig.catalogue.Snapshot, entry);
        if (date.ok())
            rig.shownState += std::string(entry.hostName) + " " + ExactLocalTimeText(date.value().moment) + "\n";
        else
            rig.messages.ShowMessage(PictureDateFaultMessage(date.error()), entry.hostName);
    }
}

const Command Commands[] = {
    { "List",
        [](Rig& rig) {
            TwoFiles(rig);
            rig.Make("c.txt", 100, 'u', AttrReadOnly | AttrSystem);
            rig.dir.MakeDirectory("sub");
        },
        ListWorkingDirectory },
    { "Stamp",
        [](Rig& rig) {
            TwoFiles(rig);
            fs::create_symlink("b.txt", rig.dir.HostPath("link.txt")); // stamped through the link
            rig.Select({ "a.txt", "link.txt" });
        },
        StampBoth },
    { "PictureDates",
        [](Rig& rig) {
            fs::copy_file(ZARVO_DATED_PICTURE, rig.dir.HostPath("dated.jpg"));
            rig.Make("b.txt", 300, 'k');
        },
        ReadPictureDates },
    { "Backup",
        [](Rig& rig) {
            TwoFiles(rig);
            rig.Make("zarvo.log", 40, 'z'); // an earlier backup, listed with its date
            rig.Select({});
        },
        BackUp },
    { "FirstBackup",
        [](Rig& rig) {
            TwoFiles(rig);
            rig.Select({});
        },
        BackUp },
    { "Restore",
        [](Rig& rig) {
            TwoFiles(rig);
            rig.Select({ "a.txt", "b.txt" });
            auto context = rig.Context();
            ASSERT_EQ(BackUpEntries(rig.curDir, context), BackupOutcome::Written);
            StampBoth(rig);
        },
        [](Rig& rig) {
            auto context = rig.Context();
            rig.shownState = std::to_string(static_cast<int>(RestoreEntries(rig.curDir, context)));
        } },
    { "SettingsLoad", [](Rig& rig) { Put(SettingsPathIn(rig), ExampleFile(SettingsPathIn(rig))); },
        [](Rig& rig) {
            rig.settingsWindow.dialogs.answers.push_back(SettingsPathIn(rig));
            rig.settings.LoadSettings();
            rig.shownState = StateText(rig.catalogue, rig.stamp) + " | " + rig.settings.SettingsPath;
        } },
    { "SettingsSave", [](Rig& rig) { Put(SettingsPathIn(rig), ExampleFile(SettingsPathIn(rig))); },
        [](Rig& rig) {
            rig.catalogue.PatternList = "*.txt";
            SaveAs(rig);
        } },
    { "NewSettingsFile", [](Rig&) {}, SaveAs },
    { "DefaultsSave", [](Rig& rig) { Put(rig.dir.ConfigPath() + "/zarvo/ZARVO.DAT", "earlier defaults\r\n"); },
        [](Rig& rig) { rig.shownState = std::to_string(static_cast<int>(rig.settings.CanClose())); } },
    { "Copy", CopyFixture, [](Rig& rig) { FileCommand(rig, ModeCopy, "out"); } },
    { "Move", CopyFixture, [](Rig& rig) { FileCommand(rig, ModeMove, "out"); } },
    { "CopyToName",
        [](Rig& rig) {
            rig.Make("big.dat", 70000, 'a', AttrReadOnly);
            rig.Make("new.dat", 30, 'q');
            rig.Select({ "big.dat" });
        },
        [](Rig& rig) { FileCommand(rig, ModeCopy, "new.dat"); } },
    { "Delete",
        [](Rig& rig) {
            rig.Make("a.txt", 500, 'a', AttrReadOnly | AttrHidden);
            rig.Make("b.txt", 300, 'k');
            rig.Select({ "a.txt", "b.txt" });
        },
        [](Rig& rig) { FileCommand(rig, ModeDelete, ""); } },
    { "Rename",
        [](Rig& rig) {
            TwoFiles(rig);
            rig.Select({ "a.txt" });
        },
        [](Rig& rig) {
            rig.input.answers.push_back("c.txt");
            auto context = rig.Context();
            rig.shownState = std::to_string(static_cast<int>(RenameCommand(context)));
        } },
    { "Attributes",
        [](Rig& rig) {
            TwoFiles(rig);
            rig.Select({ "a.txt", "b.txt" });
        },
        [](Rig& rig) {
            auto context = rig.Context();
            AttributeChange change { AttrReadOnly | AttrArchive, 0 };
            rig.shownState = std::to_string(static_cast<int>(ChangeAttributes(rig.list.selected, change, context)));
        } },
};

// A regular file, directory or link of the fixture as the test sees it, read past the seam.
struct Held {
    std::string contents; // "<dir>" or "<link>target" for those
    int64_t modified { 0 };
    bool fresh { false }; // written during the run: its time is the clock's, not a kept one
    mode_t mode { 0 };
    std::string stored; // user.DOSATTRIB
    bool operator==(const Held&) const = default;
};
using Tree = std::map<std::string, Held>;

// The fixture's own path stands in a settings file, a link and a message: one fixture's reads as another's.
std::string WithoutRoot(std::string text, const std::string& root)
{
    for (size_t at = text.find(root); at != std::string::npos; at = text.find(root, at))
        text.replace(at, root.size(), "<root>");
    return text;
}

// The change journal's records name the moment of their run and the inodes of its fixture, so no
// two runs' records read alike; what the journal does under faults is told by its messages.
bool IsJournal(const std::string& relative)
{
    return relative == "/state" || relative.starts_with("/state/");
}

Tree ReadTree(const std::string& root, int64_t runStart)
{
    Tree tree;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        Held held;
        struct stat st {};
        const std::string path = entry.path().string();
        if (IsJournal(path.substr(root.size())) || lstat(path.c_str(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            held.contents = "<dir>";
        } else if (S_ISLNK(st.st_mode)) {
            held.contents = "<link>" + fs::read_symlink(entry.path()).string();
        } else {
            std::ifstream in(path, std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            held.contents = bytes.str();
            held.modified = static_cast<int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
            held.fresh = held.modified >= runStart;
            held.mode = st.st_mode & 07777;
            char stored[64];
            ssize_t length = getxattr(path.c_str(), "user.DOSATTRIB", stored, sizeof stored);
            held.stored = length > 0 ? std::string(stored, static_cast<size_t>(length)) : std::string();
        }
        held.contents = WithoutRoot(held.contents, root);
        tree[path.substr(root.size())] = held;
    }
    return tree;
}

bool SameTime(const Held& a, const Held& b)
{
    return a.modified == b.modified || (a.fresh && b.fresh);
}

// As the run without faults left it: every file, its contents, mode, stored attributes and date.
bool SameTree(const Tree& a, const Tree& b)
{
    if (a.size() != b.size())
        return false;
    for (const auto& [path, held] : a) {
        auto other = b.find(path);
        if (other == b.end() || held.contents != other->second.contents || held.mode != other->second.mode
            || held.stored != other->second.stored || !SameTime(held, other->second))
            return false;
    }
    return true;
}

// A complete copy: the same bytes and the same date.
bool HoldsCopy(const Tree& tree, const Held& file)
{
    for (const auto& [path, held] : tree)
        if (held.contents == file.contents && SameTime(held, file))
            return true;
    return false;
}

struct Outcome {
    Tree tree;
    std::vector<std::string> shown;
    std::string state;
};

std::string Joined(const std::vector<std::string>& texts)
{
    std::string joined;
    for (const auto& text : texts)
        joined += "[" + text + "]";
    return joined;
}

// The first thing that tells the two outcomes apart, for the failure's text.
std::string Difference(const Outcome& after, const Outcome& clean)
{
    if (after.state != clean.state)
        return "shows " + after.state + " instead of " + clean.state;
    if (after.shown != clean.shown)
        return "messages " + Joined(after.shown) + " instead of " + Joined(clean.shown);
    for (const auto& [path, held] : clean.tree) {
        auto found = after.tree.find(path);
        if (found == after.tree.end())
            return path + " missing";
        if (!(found->second == held)
            && !(found->second.contents == held.contents && SameTime(found->second, held)
                && found->second.mode == held.mode && found->second.stored == held.stored))
            return path + " differs (mode " + std::to_string(found->second.mode) + " stored '" + found->second.stored
                + "' vs mode " + std::to_string(held.mode) + " stored '" + held.stored + "')";
    }
    for (const auto& [path, held] : after.tree)
        if (!clean.tree.count(path))
            return path + " is extra";
    return "nothing";
}

// A copy whose date could not be set is kept, and the user told so by name.
bool DateNotSetSaid(const std::vector<std::string>& shown, std::string path)
{
    std::replace(path.begin(), path.end(), '/', '\\');
    const std::string said = std::to_string(msg::CopyDateNotSet) + ":d:" + path;
    return std::find(shown.begin(), shown.end(), said) != shown.end();
}

// What a run broke of the promise: each line one breach.
std::vector<std::string> Breaches(const Tree& before, const Outcome& after, const Outcome& clean)
{
    std::vector<std::string> breaches;
    for (const auto& [path, held] : after.tree) {
        if (IsTemporaryName(HostBaseName(path)))
            breaches.push_back(path + ": a temporary is left");
        auto old = before.find(path);
        auto done = clean.tree.find(path);
        bool asOld = old != before.end() && old->second.contents == held.contents;
        bool asDone = done != clean.tree.end() && done->second.contents == held.contents;
        if (!asOld && !asDone)
            breaches.push_back(path + ": holds neither the old contents nor the new");
        else if (!(asOld && SameTime(old->second, held)) && !(asDone && SameTime(done->second, held))
            && !DateNotSetSaid(after.shown, path))
            breaches.push_back(path + ": a date neither old nor new");
        auto sameAttributes = [&](const Held& other) { return other.mode == held.mode && other.stored == held.stored; };
        if (!(old != before.end() && sameAttributes(old->second))
            && !(done != clean.tree.end() && sameAttributes(done->second)))
            breaches.push_back(path + ": attributes neither old nor new: mode " + std::to_string(held.mode)
                + " stored '" + held.stored + "'");
    }
    for (const auto& [path, held] : before) {
        if (after.tree.count(path))
            continue;
        if (clean.tree.count(path))
            breaches.push_back(path + ": gone, though the run without faults keeps it");
        else if (HoldsCopy(clean.tree, held) && !HoldsCopy(after.tree, held))
            breaches.push_back(path + ": gone without a complete copy");
    }
    std::multiset<std::string> cleanShown(clean.shown.begin(), clean.shown.end());
    bool told = false;
    for (const auto& text : after.shown)
        told = told || cleanShown.count(text) == 0;
    bool same = SameTree(after.tree, clean.tree) && after.shown == clean.shown && after.state == clean.state;
    if (!told && !same)
        breaches.push_back(
            "the user was not told, and the outcome differs from the run without faults: " + Difference(after, clean));
    return breaches;
}

int64_t Now()
{
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The calls each error can come from; EIO from any.
struct FaultKind {
    const char* label;
    int error;
    FaultForm form;
    HostCallSet calls;
};

constexpr HostCallSet Bits(std::initializer_list<HostCall> calls)
{
    HostCallSet set = 0;
    for (HostCall call : calls)
        set |= CallBit(call);
    return set;
}

const FaultKind FaultKinds[] = {
    { "EIO", EIO, FaultForm::Error, AllHostCalls },
    { "ENOSPC", ENOSPC, FaultForm::Error,
        Bits({ HostCall::Open, HostCall::OpenAt, HostCall::Write, HostCall::Close, HostCall::Fsync, HostCall::FsetXattr,
            HostCall::SetXattr, HostCall::RenameAt, HostCall::RenameNoReplace, HostCall::MoveEntry, HostCall::Link,
            HostCall::Mkdir, HostCall::CopyFileRange }) },
    // A store its user may not read is shown as none by design, so getxattr is left out here.
    { "EACCES", EACCES, FaultForm::Error,
        Bits({ HostCall::Open, HostCall::OpenAt, HostCall::Stat, HostCall::Lstat, HostCall::FstatAt,
            HostCall::FsetXattr, HostCall::SetXattr, HostCall::RenameAt, HostCall::RenameNoReplace, HostCall::MoveEntry,
            HostCall::Link, HostCall::Unlink, HostCall::UnlinkAt, HostCall::UtimensAt, HostCall::Futimens,
            HostCall::Fchmod, HostCall::Chmod, HostCall::RemoveXattr, HostCall::Statvfs, HostCall::RealPath,
            HostCall::GetCwd, HostCall::ChDir, HostCall::Mkdir, HostCall::Access }) },
    { "short write", 0, FaultForm::ShortWrite, Bits({ HostCall::Write, HostCall::CopyFileRange }) },
};

// The hosts each command meets its faults on: this one, and one whose file system offers neither
// a rename that refuses to replace nor a copy by range, nor a move by rename, so that the other
// ways are taken.
struct Host {
    const char* label;
    HostCallSet refused;
};

const Host Hosts[] = {
    { "", 0 },
    { " without renameat2 and copy_file_range",
        Bits({ HostCall::RenameNoReplace, HostCall::MoveEntry, HostCall::CopyFileRange }) },
};

HostFaultPlan PlanOn(const Host& host, HostFaultPlan plan)
{
    plan.refused = host.refused;
    plan.refusedError = EINVAL;
    return plan;
}

struct FaultRun {
    Tree before;
    Outcome outcome;
    HostFaultRecord record;
};

FaultRun RunOnce(const Command& command, const HostFaultPlan& plan)
{
    FaultRun run;
    const int64_t start = Now();
    Rig rig;
    command.setUp(rig);
    const std::string root = ParentHostPath(rig.dir.Path());
    run.before = ReadTree(root, start);
    rig.boxes.shown.clear();
    ArmHostFault(plan);
    command.run(rig);
    run.record = DisarmHostFaults();
    std::vector<std::string> shown;
    for (const auto& text : rig.boxes.shown)
        shown.push_back(WithoutRoot(text, root));
    run.outcome = { ReadTree(root, start), shown, WithoutRoot(rig.shownState, root) };
    return run;
}

// Where the numbers for the summary of ./test.sh go: one file per command, the calls failed and
// the calls of the run without faults. The runs under each time zone write alike, so each file
// is put in place whole.
void RecordFigures(const std::string& label, uint64_t failed, uint64_t calls)
{
    const fs::path directory = ZARVO_ANOMALY_DIR;
    fs::create_directories(directory);
    const fs::path written = directory / (label + ".txt." + std::to_string(getpid()));
    std::ofstream(written) << failed << " " << calls << "\n";
    fs::rename(written, directory / (label + ".txt"));
}

class EveryCallFailed : public testing::TestWithParam<Command> {};

TEST_P(EveryCallFailed, TellsTheUserOrDoesNotMatterAndLosesNothing)
{
    const Command& command = GetParam();
    uint64_t failed = 0;
    uint64_t calls = 0;
    for (const Host& host : Hosts) {
        const FaultRun clean = RunOnce(command, PlanOn(host, {}));
        ASSERT_GT(clean.record.counted, 0u);
        ASSERT_TRUE(Breaches(clean.before, clean.outcome, clean.outcome).empty());
        calls += clean.record.counted;
        for (const FaultKind& kind : FaultKinds) {
            // Calls may come and go with the clock (a directory checked by its times), so the
            // count is taken again at every run: the last N is the first the run does not reach.
            for (uint64_t n = 1;; ++n) {
                ASSERT_LT(n, 100'000u) << command.label << " never stops making calls under " << kind.label;
                const FaultRun run = RunOnce(command, PlanOn(host, { kind.calls, n, kind.error, kind.form }));
                if (!run.record.fired && run.record.counted < n)
                    break;
                if (!run.record.fired)
                    continue;
                ++failed;
                for (const auto& breach : Breaches(run.before, run.outcome, clean.outcome))
                    ADD_FAILURE() << command.label << host.label << ": " << kind.label << " at call " << n << " ("
                                  << HostCallName(run.record.failed) << "): " << breach;
            }
        }
    }
    EXPECT_GT(failed, calls / 2);
    RecordFigures(command.label, failed, calls);
}

INSTANTIATE_TEST_SUITE_P(Commands, EveryCallFailed, testing::ValuesIn(Commands),
    [](const testing::TestParamInfo<Command>& info) { return std::string(info.param.label); });

}
}
