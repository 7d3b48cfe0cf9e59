/*
 * These tests follow a DOS file handle through its life: it is created or opened, read, written or
 * dated, and then closed, after which it must be refused. What goes through the handle is compared
 * with the host file's contents, mode and time. The failures matter as much: read-only files,
 * directories, pipes, unknown handles and a close that the host reports as failed. Handles are
 * closed within the tests that open them, since a handle lasts until it is closed.
 */
#include "PlatformTestSupport.h"
#include "platform/host/DosAttributes.h"
#include "platform/dos/DosFileOps.h"
#include "tests/support/DosHandles.h"
#include "tests/support/HostFault.h"
#include "tests/support/TempDirectory.h"
#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace zarvo {
namespace {

using test::ReadHostFile;
using test::TempDirectory;
using test::WriteHostFile;

// The mask keeps the permission, set-id and sticky bits and drops the file type. If stat fails,
// the failure is recorded and the result is 0.
mode_t ModeOf(const std::string& path)
{
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// Uses the host's modification time in DOS form, so that it can be compared directly with what a
// handle reports.
DosDateTime ReadDateOf(const std::string& path)
{
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
    return DosDateTimeFromHostTime(st.st_mtime);
}

TEST(DosHandles, CreateWriteReadAndClose)
{
    TempDirectory dir;
    auto created = CreateFile("New Name.txt", 0);
    ASSERT_TRUE(created.ok());
    const std::string text = "hello, world";
    auto written = WriteFile(created.value(), text.data(), static_cast<uint32_t>(text.size()));
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(written.value(), text.size());
    ASSERT_TRUE(CloseFile(created.value()).ok());
    EXPECT_EQ(ReadHostFile(dir.HostPath("New Name.txt")), text); // the name as typed

    // Opens by another case than the name was created with; the lookup has to find the host's
    // spelling.
    auto opened = OpenFile("new name.txt", OpenAccess::Read);
    ASSERT_TRUE(opened.ok());
    char buffer[64] {};
    auto read = ReadFile(opened.value(), buffer, sizeof buffer);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(std::string(buffer, read.value()), text);
    // Reading at the end of the file is a success with a count of 0, not an error.
    auto atEnd = ReadFile(opened.value(), buffer, sizeof buffer);
    ASSERT_TRUE(atEnd.ok());
    EXPECT_EQ(atEnd.value(), 0u);
    ASSERT_TRUE(CloseFile(opened.value()).ok());
    // The handle was released by the first close, so a second one must fail.
    EXPECT_EQ(CloseFile(opened.value()).error(), DosError::InvalidHandle);
}

TEST(DosHandles, CreateGivesTheAttributesAndAWritableHandle)
{
    TempDirectory dir;
    // AttrReadOnly applies to later opens. The handle that creates the file can still write to it,
    // as the next steps show.
    auto created = CreateFile("ro.txt", AttrReadOnly | AttrHidden | AttrArchive);
    ASSERT_TRUE(created.ok());
    ASSERT_TRUE(WriteFile(created.value(), "abc", 3).ok());
    ASSERT_TRUE(CloseFile(created.value()).ok());
    EXPECT_EQ(ReadHostFile(dir.HostPath("ro.txt")), "abc");
    // 0222 picks the write bits of owner, group and others; a read-only file must have none of
    // them set.
    EXPECT_EQ(ModeOf(dir.HostPath("ro.txt")) & 0222, 0u);
    auto attributes = GetFileAttributes("ro.txt");
    ASSERT_TRUE(attributes.ok());
    EXPECT_EQ(attributes.value(), AttrReadOnly | AttrHidden | AttrArchive);
}

TEST(DosHandles, CreateTruncatesTheFileTheNameResolvesTo)
{
    TempDirectory dir;
    WriteHostFile(dir.HostPath("Makefile.am"), "old contents");
    // The name matches Makefile.am without regard to case, so that file is emptied and keeps its
    // own spelling. A second file named MAKEFILE.AM must not appear.
    auto created = CreateFile("MAKEFILE.AM", 0);
    ASSERT_TRUE(created.ok());
    ASSERT_TRUE(WriteFile(created.value(), "new", 3).ok());
    ASSERT_TRUE(CloseFile(created.value()).ok());
    EXPECT_EQ(ReadHostFile(dir.HostPath("Makefile.am")), "new");
    EXPECT_FALSE(std::filesystem::exists(dir.HostPath("MAKEFILE.AM")));
}

TEST(DosHandles, CreateRefusesToTruncateAReadOnlyFile)
{
    TempDirectory dir;
    dir.MakeFile("ro.txt", 5, { 0, PackDosDate(1996, 7, 4) }, AttrReadOnly);
    EXPECT_EQ(CreateFile("ro.txt", 0).error(), DosError::AccessDenied);
    // The size is still 5, so the refusal came before the file was cut.
    EXPECT_EQ(std::filesystem::file_size(dir.HostPath("ro.txt")), 5u);
}

TEST(DosHandles, ReadOnlyFileOpensForReadingAndTakesANewDate)
{
    TempDirectory dir;
    dir.MakeFile("ro.txt", 10, { 0, PackDosDate(1996, 7, 4) }, AttrReadOnly);
    EXPECT_EQ(OpenFile("ro.txt", OpenAccess::Write).error(), DosError::AccessDenied);
    EXPECT_EQ(OpenFile("ro.txt", OpenAccess::ReadWrite).error(), DosError::AccessDenied);
    auto handle = OpenFile("ro.txt", OpenAccess::Read);
    ASSERT_TRUE(handle.ok());
    // DOS times count seconds in steps of two, so the even 42 comes back unchanged; 43 would not.
    const DosDateTime when { PackDosTime(8, 15, 42), PackDosDate(2003, 11, 30) };
    // The date can be set through a handle opened for reading, even on a read-only file.
    ASSERT_TRUE(SetFileDateTime(handle.value(), when).ok());
    auto back = GetFileDateTime(handle.value());
    // Closes before back is checked, so that a failed ASSERT does not leave the handle open.
    ASSERT_TRUE(CloseFile(handle.value()).ok());
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.value(), when);
}

TEST(DosHandles, TheDateOfAHandleMovesWithWhatIsWrittenThroughIt)
{
    TempDirectory dir;
    // A date long past, so that the time of a write made now cannot be mistaken for it.
    const DosDateTime old { PackDosTime(8, 0, 0), PackDosDate(1996, 7, 4) };
    dir.MakeFile("a.txt", 3, old);
    auto handle = OpenFile("a.txt", OpenAccess::ReadWrite);
    ASSERT_TRUE(handle.ok());
    EXPECT_EQ(GetFileDateTime(handle.value()).value(), old);
    ASSERT_EQ(WriteFile(handle.value(), "xyz", 3).value(), 3u);
    // The handle is still open here: its date must follow the write at once and agree with the
    // host file, not wait for the close.
    EXPECT_EQ(GetFileDateTime(handle.value()).value(), ReadDateOf(dir.HostPath("a.txt")));
    EXPECT_NE(GetFileDateTime(handle.value()).value(), old);
    ASSERT_TRUE(CloseFile(handle.value()).ok());
}

TEST(DosHandles, OpeningWhatIsNoFileFails)
{
    TempDirectory dir;
    dir.MakeDirectory("sub");
    EXPECT_EQ(OpenFile("missing.txt", OpenAccess::Read).error(), DosError::FileNotFound);
    // A missing directory gives PathNotFound, while a missing file in a directory that exists
    // gives FileNotFound.
    EXPECT_EQ(OpenFile("nodir\\missing.txt", OpenAccess::Read).error(), DosError::PathNotFound);
    EXPECT_EQ(OpenFile("sub", OpenAccess::Read).error(), DosError::AccessDenied);
    // A blocking open of a pipe for reading waits until a writer comes, and none does here. The
    // call must therefore fail without waiting.
    ASSERT_EQ(mkfifo(dir.HostPath("pipe").c_str(), 0600), 0);
    EXPECT_FALSE(OpenFile("pipe", OpenAccess::Read).ok()); // and does not hang
}

TEST(DosHandles, UnknownHandlesAreRefused)
{
    TempDirectory dir;
    char buffer[4];
    // On the host 0 and 1 are by convention the process's standard input and output, so DOS
    // handles must not be passed on as host descriptors. The others cover a small number, a large
    // one and a negative one.
    for (DosHandle handle : { 0, 1, 4, 77, -3 }) {
        SCOPED_TRACE(handle);
        EXPECT_EQ(ReadFile(handle, buffer, 4).error(), DosError::InvalidHandle);
        EXPECT_EQ(WriteFile(handle, buffer, 4).error(), DosError::InvalidHandle);
        EXPECT_EQ(GetFileDateTime(handle).error(), DosError::InvalidHandle);
        EXPECT_EQ(SetFileDateTime(handle, { 0, PackDosDate(2000, 1, 1) }).error(), DosError::InvalidHandle);
        EXPECT_EQ(CloseFile(handle).error(), DosError::InvalidHandle);
    }
}

TEST(DosHandles, WritingThroughAReadHandleFails)
{
    TempDirectory dir;
    dir.MakeFile("a.txt", 3);
    auto handle = OpenFile("a.txt", OpenAccess::Read);
    ASSERT_TRUE(handle.ok());
    // The file itself is writable; it is the access asked for when the handle was opened that
    // forbids the write.
    EXPECT_EQ(WriteFile(handle.value(), "xyz", 3).error(), DosError::AccessDenied);
    ASSERT_TRUE(CloseFile(handle.value()).ok());
}

// A close the host reports as failed still gives the descriptor up, so the handle is gone too.
TEST(DosHandles, AFailedCloseIsReportedAndReleasesTheHandle)
{
    TempDirectory dir;
    dir.MakeFile("a.txt", 3);
    auto handle = OpenFile("a.txt", OpenAccess::Read);
    ASSERT_TRUE(handle.ok());
    // Set up after the open, so that the fault meets the close under test.
    test::FailHostCalls({ CallBit(HostCall::Close), EIO });
    EXPECT_EQ(CloseFile(handle.value()).error(), DosError::GeneralFailure);
    // Ends the fault before the calls below and checks that it struck once. A failed close must
    // not be tried again, because the descriptor number may by then belong to another file.
    EXPECT_EQ(test::EndHostFault(), 1u);
    char byte;
    EXPECT_EQ(ReadFile(handle.value(), &byte, 1).error(), DosError::InvalidHandle);
    EXPECT_EQ(CloseFile(handle.value()).error(), DosError::InvalidHandle);
}

}
}
