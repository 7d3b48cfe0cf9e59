#include "PlatformTestSupport.h"
#include "platform/DirectorySearch.h"
#include "platform/DosDrives.h"
#include "platform/DosFileOps.h"
#include "platform/DosHandles.h"
#include "platform/FaultSeam.h"
#include "platform/HostFiles.h"
#include "tests/support/TempDirectory.h"
#include <functional>
#include <gtest/gtest.h>

namespace zarvo {
namespace {

using test::TempDirectory;

// Runs `use` on a handle of a.txt opened for reading and writing and closes it afterwards.
DosError WithHandle(const std::function<DosError(DosHandle)>& use)
{
    auto handle = OpenFile("a.txt", OpenAccess::ReadWrite);
    if (!handle.ok())
        return handle.error();
    DosError error = use(handle.value());
    (void)CloseFile(handle.value());
    return error;
}

struct SeamCase {
    const char* label;
    DosCall call;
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
    InjectFault(GetParam().call, DosError::WriteProtected);
    EXPECT_EQ(GetParam().run(dir), DosError::WriteProtected);
    EXPECT_EQ(GetParam().run(dir), DosError::None);
}

INSTANTIATE_TEST_SUITE_P(EveryCall, FaultSeam,
    testing::Values(
        SeamCase { "FindFirst", DosCall::FindFirst, [](const TempDirectory&) {
            DirectorySearch search;
            FindData match;
            return search.FindFirst("*.*", 0, match).error();
        } },
        SeamCase { "FindNext", DosCall::FindNext, [](const TempDirectory&) {
            DirectorySearch search;
            FindData match;
            if (!search.FindFirst("*.*", 0, match).ok())
                return DosError::InvalidFunction;
            return search.FindNext(match).error();
        } },
        SeamCase { "Open", DosCall::Open, [](const TempDirectory&) { return WithHandle([](DosHandle) { return DosError::None; }); } },
        SeamCase { "Create", DosCall::Create, [](const TempDirectory&) {
            auto handle = CreateFile("c.txt", 0);
            if (handle.ok())
                (void)CloseFile(handle.value());
            return handle.error();
        } },
        SeamCase { "Read", DosCall::Read, [](const TempDirectory&) {
            return WithHandle([](DosHandle h) { char b[4]; return ReadFile(h, b, 4).error(); });
        } },
        SeamCase { "Write", DosCall::Write, [](const TempDirectory&) {
            return WithHandle([](DosHandle h) { return WriteFile(h, "x", 1).error(); });
        } },
        SeamCase { "GetDateTime", DosCall::GetDateTime, [](const TempDirectory&) {
            return WithHandle([](DosHandle h) { return GetFileDateTime(h).error(); });
        } },
        SeamCase { "SetDateTime", DosCall::SetDateTime, [](const TempDirectory&) {
            return WithHandle([](DosHandle h) { return SetFileDateTime(h, { 0, PackDosDate(2000, 1, 1) }).error(); });
        } },
        SeamCase { "Close", DosCall::Close, [](const TempDirectory&) {
            auto handle = OpenFile("a.txt", OpenAccess::Read);
            if (!handle.ok())
                return handle.error();
            DosError error = CloseFile(handle.value()).error();
            if (error != DosError::None)
                (void)CloseFile(handle.value()); // the refused close left it open
            return error;
        } },
        SeamCase { "EntryStatus", DosCall::EntryStatus, [](const TempDirectory&) {
            return DirectorySnapshot::Read(".").error();
        } },
        SeamCase { "Delete", DosCall::Delete, [](const TempDirectory& dir) {
            dir.MakeFile("gone.txt", 1);
            return DeleteFile("gone.txt").error();
        } },
        SeamCase { "Rename", DosCall::Rename, [](const TempDirectory&) {
            DosError error = RenameFile("a.txt", "moved.txt").error();
            if (error == DosError::None)
                (void)RenameFile("moved.txt", "a.txt");
            return error;
        } },
        SeamCase { "GetAttributes", DosCall::GetAttributes, [](const TempDirectory&) { return GetFileAttributes("a.txt").error(); } },
        SeamCase { "SetAttributes", DosCall::SetAttributes, [](const TempDirectory&) { return SetFileAttributes("a.txt", 0x20).error(); } },
        SeamCase { "DiskSpace", DosCall::DiskSpace, [](const TempDirectory&) { return GetDiskSpace(0).error(); } },
        SeamCase { "SetDrive", DosCall::SetDrive, [](const TempDirectory&) { return SetCurrentDrive('C').error(); } },
        SeamCase { "CurrentDirectory", DosCall::CurrentDirectory, [](const TempDirectory&) { return CurrentDirectory().error(); } },
        SeamCase { "ChangeDirectory", DosCall::ChangeDirectory, [](const TempDirectory&) { return ChangeDirectory(".").error(); } },
        SeamCase { "ChangeDirectoryToHost", DosCall::ChangeDirectory, [](const TempDirectory& dir) {
            return ChangeDirectoryToHost(dir.Path()).error();
        } },
        SeamCase { "ReadWholeFile", DosCall::ReadWholeFile, [](const TempDirectory& dir) {
            return ReadWholeFile(dir.HostPath("a.txt"), 64).error();
        } },
        SeamCase { "ReplaceFile", DosCall::ReplaceFile, [](const TempDirectory& dir) {
            return ReplaceFileAtomically(dir.HostPath("b.txt"), "new").error();
        } }),
    [](const auto& info) { return std::string(info.param.label); });

TEST(FaultSeamExists, AFaultMakesTheFileMissing)
{
    TempDirectory dir;
    dir.MakeFile("a.txt", 1);
    InjectFault(DosCall::Exists, DosError::AccessDenied);
    EXPECT_FALSE(FileExists("a.txt"));
    EXPECT_TRUE(FileExists("a.txt"));
}

TEST(FaultSeamCounts, SkipsSomeCallsThenFailsTheGivenNumber)
{
    TempDirectory dir;
    dir.MakeFile("a.txt", 1);
    InjectFault(DosCall::GetAttributes, DosError::AccessDenied, 1, 2);
    std::vector<DosError> seen;
    for (int i = 0; i < 4; ++i)
        seen.push_back(GetFileAttributes("a.txt").error());
    EXPECT_EQ(seen, (std::vector<DosError> { DosError::None, DosError::AccessDenied, DosError::AccessDenied, DosError::None }));
}

TEST(FaultSeamCounts, TimesZeroFailsUntilCleared)
{
    TempDirectory dir;
    dir.MakeFile("a.txt", 1);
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
    InjectFault(DosCall::SetAttributes, DosError::AccessDenied);
    EXPECT_TRUE(GetFileAttributes("a.txt").ok());
    EXPECT_EQ(SetFileAttributes("a.txt", 0).error(), DosError::AccessDenied);
}

}
}
