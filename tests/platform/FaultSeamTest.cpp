/*
 * Checks that a fault injected for one kind of DOS call reaches the caller as the given error and
 * then goes away. A table pairs a DosCall with a lambda that exercises one service in a fresh
 * temporary directory; the parameterised test runs that lambda twice, expecting the error first
 * and success second. The fault is state shared between InjectFault, the services and ClearFaults,
 * so it is armed after the setup and before the call under test. Separate tests cover the
 * existence check, which has no error to return, and the skip and repeat counts.
 */
#include "PlatformTestSupport.h"
#include "platform/DirectorySearch.h"
#include "platform/DosDrives.h"
#include "platform/DosFileOps.h"
#include "platform/DosHandles.h"
#include "platform/FaultSeam.h"
#include "platform/HostFiles.h"
#include "tests/support/OutcomeOf.h"
#include "tests/support/TempDirectory.h"
#include <functional>
#include <gtest/gtest.h>

namespace zarvo {
namespace {

using test::TempDirectory;

// Runs `use` on a handle of a.txt opened for reading and writing and closes it afterwards.
DosError WithHandle(const std::function<DosError(DosHandle)>& use)
{
    // The bare name resolves in the working directory, so the caller must have a TempDirectory
    // alive that holds a.txt.
    auto handle = OpenFile("a.txt", OpenAccess::ReadWrite);
    if (!handle.ok())
        return handle.error();
    // Kept until after the close, whose own result is dropped, so the caller sees the error of the
    // service under test.
    DosError error = use(handle.value());
    (void)CloseFile(handle.value());
    return error;
}

struct SeamCase {
    // Becomes the last part of the test name, so gtest needs it unique and made of letters, digits
    // or underscores.
    const char* label;
    DosCall call;
    // Run twice in the same directory, so a successful or failed run must leave things fit for
    // another.
    std::function<DosError(const TempDirectory&)> run;
};

class FaultSeam : public testing::TestWithParam<SeamCase> {};

// Each service fails once with the injected error, then works again.
TEST_P(FaultSeam, MakesTheCallFailOnce)
{
    TempDirectory dir;
    dir.MakeFile("a.txt", 10);
    dir.MakeFile("b.txt", 10);
    dir.MakeDirectory("sub");
    // Armed last, so that nothing in the setup can use up the single failure. Without counts the
    // fault skips no call and fails one.
    InjectFault(GetParam().call, DosError::WriteProtected);
    EXPECT_EQ(GetParam().run(dir), DosError::WriteProtected);
    // Success here shows both that the fault is spent and that the refused attempt left nothing
    // behind that blocks a repeat.
    EXPECT_EQ(GetParam().run(dir), DosError::None);
}

INSTANTIATE_TEST_SUITE_P(EveryCall, FaultSeam,
    testing::Values(
        SeamCase { "FindFirst", DosCall::FindFirst, [](const TempDirectory&) {
            DirectorySearch search;
            FindData match;
            return test::OutcomeOf(search.FindFirst("*.*", 0, match));
        } },
        SeamCase { "FindNext", DosCall::FindNext, [](const TempDirectory&) {
            DirectorySearch search;
            FindData match;
            // InvalidFunction is neither of the two results the test expects, so a failing
            // FindFirst cannot pass for the injected fault. The setup makes a.txt and b.txt, which
            // leaves a second match for FindNext.
            if (!search.FindFirst("*.*", 0, match).ok())
                return DosError::InvalidFunction;
            return test::OutcomeOf(search.FindNext(match));
        } },
        SeamCase { "Open", DosCall::Open, [](const TempDirectory&) { return WithHandle([](DosHandle) { return DosError::None; }); } },
        SeamCase { "Create", DosCall::Create, [](const TempDirectory&) {
            auto handle = CreateFile("c.txt", 0);
            if (handle.ok())
                (void)CloseFile(handle.value());
            return test::OutcomeOf(handle);
        } },
        SeamCase { "Read", DosCall::Read, [](const TempDirectory&) {
            return WithHandle([](DosHandle h) { char b[4]; return test::OutcomeOf(ReadFile(h, b, 4)); });
        } },
        SeamCase { "Write", DosCall::Write, [](const TempDirectory&) {
            return WithHandle([](DosHandle h) { return test::OutcomeOf(WriteFile(h, "x", 1)); });
        } },
        SeamCase { "GetDateTime", DosCall::GetDateTime, [](const TempDirectory&) {
            return WithHandle([](DosHandle h) { return test::OutcomeOf(GetFileDateTime(h)); });
        } },
        SeamCase { "SetDateTime", DosCall::SetDateTime, [](const TempDirectory&) {
            // The time word may be 0 for midnight, but a date word of 0 would mean month 0 and day
            // 0, so a real date is packed.
            return WithHandle([](DosHandle h) { return test::OutcomeOf(SetFileDateTime(h, { 0, PackDosDate(2000, 1, 1) })); });
        } },
        SeamCase { "Close", DosCall::Close, [](const TempDirectory&) {
            auto handle = OpenFile("a.txt", OpenAccess::Read);
            if (!handle.ok())
                return handle.error();
            DosError error = test::OutcomeOf(CloseFile(handle.value()));
            // The fault was used up by the refusal, so this second close goes through and the
            // handle does not stay open into the next run.
            if (error != DosError::None)
                (void)CloseFile(handle.value()); // the refused close left it open
            return error;
        } },
        SeamCase { "EntryStatus", DosCall::EntryStatus, [](const TempDirectory&) {
            // A snapshot reads the status of the entries it lists, and a failure there is reported
            // as the failure of the whole read.
            return test::OutcomeOf(DirectorySnapshot::Read("."));
        } },
        SeamCase { "Delete", DosCall::Delete, [](const TempDirectory& dir) {
            // Made inside the run so that there is a file to delete each time. The refused first
            // delete leaves it in place, and it is simply written again.
            dir.MakeFile("gone.txt", 1);
            return test::OutcomeOf(DeleteFile("gone.txt"));
        } },
        SeamCase { "Rename", DosCall::Rename, [](const TempDirectory&) {
            DosError error = test::OutcomeOf(RenameFile("a.txt", "moved.txt"));
            // Undone only after a success: a refused rename has left a.txt where it was, and a
            // later run needs it under that name.
            if (error == DosError::None)
                (void)RenameFile("moved.txt", "a.txt");
            return error;
        } },
        SeamCase { "GetAttributes", DosCall::GetAttributes, [](const TempDirectory&) { return test::OutcomeOf(GetFileAttributes("a.txt")); } },
        SeamCase { "SetAttributes", DosCall::SetAttributes, [](const TempDirectory&) { return test::OutcomeOf(SetFileAttributes("a.txt", 0x20)); } },
        SeamCase { "DiskSpace", DosCall::DiskSpace, [](const TempDirectory&) { return test::OutcomeOf(GetDiskSpace(0)); } },
        SeamCase { "SetDrive", DosCall::SetDrive, [](const TempDirectory&) { return test::OutcomeOf(SetCurrentDrive('C')); } },
        SeamCase { "CurrentDirectory", DosCall::CurrentDirectory, [](const TempDirectory&) { return test::OutcomeOf(CurrentDirectory()); } },
        SeamCase { "ChangeDirectory", DosCall::ChangeDirectory, [](const TempDirectory&) { return test::OutcomeOf(ChangeDirectory(".")); } },
        SeamCase { "ChangeDirectoryToHost", DosCall::ChangeDirectory, [](const TempDirectory& dir) {
            // Uses the same DosCall as the case before it, since changing to a DOS path and to a
            // host path answer to one kind of fault.
            return test::OutcomeOf(ChangeDirectoryToHost(dir.Path()));
        } },
        SeamCase { "ReadWholeFile", DosCall::ReadWholeFile, [](const TempDirectory& dir) {
            // The limit of 64 is above the 10 bytes of a.txt, so the second run is not refused for
            // its size.
            return test::OutcomeOf(ReadWholeFile(dir.HostPath("a.txt"), 64));
        } },
        SeamCase { "ReplaceFile", DosCall::ReplaceFile, [](const TempDirectory& dir) {
            return test::OutcomeOf(ReplaceFileAtomically(dir.HostPath("b.txt"), "new"));
        } }),
    [](const auto& info) { return std::string(info.param.label); });

TEST(FaultSeamExists, AFaultMakesTheFileMissing)
{
    TempDirectory dir;
    dir.MakeFile("a.txt", 1);
    // FileExists returns a bool, so the error code itself is lost and the fault can only show as a
    // missing file.
    InjectFault(DosCall::Exists, DosError::AccessDenied);
    EXPECT_FALSE(FileExists("a.txt"));
    EXPECT_TRUE(FileExists("a.txt"));
}

TEST(FaultSeamCounts, SkipsSomeCallsThenFailsTheGivenNumber)
{
    TempDirectory dir;
    dir.MakeFile("a.txt", 1);
    // Skip 1, then fail 2: of the calls i = 0 to 3, the first works, the second and third fail,
    // and the fourth works again.
    InjectFault(DosCall::GetAttributes, DosError::AccessDenied, 1, 2);
    std::vector<DosError> seen;
    for (int i = 0; i < 4; ++i)
        seen.push_back(test::OutcomeOf(GetFileAttributes("a.txt")));
    EXPECT_EQ(seen, (std::vector<DosError> { DosError::None, DosError::AccessDenied, DosError::AccessDenied, DosError::None }));
}

TEST(FaultSeamCounts, TimesZeroFailsUntilCleared)
{
    TempDirectory dir;
    dir.MakeFile("a.txt", 1);
    // A repeat count of 0 means no limit, so the fault outlasts all five calls and is ended by
    // ClearFaults.
    InjectFault(DosCall::GetAttributes, DosError::GeneralFailure, 0, 0);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(GetFileAttributes("a.txt").error(), DosError::GeneralFailure);
    ClearFaults();
    EXPECT_TRUE(GetFileAttributes("a.txt").ok());
}

TEST(FaultSeamCounts, FaultsAreKeptApartByCall)
{
    TempDirectory dir;
    dir.MakeFile("a.txt", 1);
    // Waits for a SetAttributes call: the GetFileAttributes between neither fails nor uses the
    // fault up.
    InjectFault(DosCall::SetAttributes, DosError::AccessDenied);
    EXPECT_TRUE(GetFileAttributes("a.txt").ok());
    EXPECT_EQ(SetFileAttributes("a.txt", 0).error(), DosError::AccessDenied);
}

}
}
