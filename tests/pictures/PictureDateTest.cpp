// Pictures of every format the reader reads, made and dated by Pillow and exiftool in the test:
// each picture's moment is the one exiftool reads from it, and a picture exiftool finds no date
// in is skipped with a fault, never a crash.
#include "platform/dos/DirectorySnapshot.h"
#include "stamping/PictureDate.h"
#include "tests/support/HostFileText.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDirectory.h"
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

using namespace zarvo;
using namespace zarvo::test;

namespace {

class PictureDateTest : public ::testing::Test {
protected:
    void SetUp() override { UsePictureReaderAt(ZARVO_PICTURE_READER); }

    DirectorySnapshot Snapshot() const
    {
        auto snapshot = DirectorySnapshot::Read(dir.Path());
        EXPECT_TRUE(snapshot.ok());
        return snapshot.ok() ? snapshot.release_value() : DirectorySnapshot();
    }

    Result<PictureDate, PictureDateFault> ReadOf(const std::string& name) const
    {
        const DirectorySnapshot snapshot = Snapshot();
        const SnapshotEntry* entry = snapshot.FindHostName(name);
        if (entry == nullptr) {
            ADD_FAILURE() << name << " not listed";
            return PictureDateFault::Unreadable;
        }
        return ReadPictureDateOf(snapshot, *entry);
    }

    TempDirectory dir;
};

// Debian's python, which has Pillow.
void MakePictures(const std::string& directory, const std::string& scratch)
{
    const ProgramRun made = RunProgram("/usr/bin/python3", { ZARVO_PICTURE_MAKER, directory }, directory, scratch);
    ASSERT_EQ(made.status, 0) << made.err;
}

TEST_F(PictureDateTest, EveryPictureReadsAsExiftoolReadsIt)
{
    MakePictures(dir.Path(), dir.HostPath(".."));
    std::istringstream expected(ReadHostFile(dir.HostPath("expected.txt")));
    int cases = 0;
    for (std::string line; std::getline(expected, line); ++cases) {
        std::istringstream fields(line);
        std::string name, seconds;
        fields >> name >> seconds;
        SCOPED_TRACE(line);
        const auto read = ReadOf(name);
        if (seconds == "none") {
            ASSERT_FALSE(read.ok());
            EXPECT_TRUE(read.error() == PictureDateFault::NoDate || read.error() == PictureDateFault::Damaged);
            continue;
        }
        long nanoseconds = 0;
        std::string offset;
        fields >> nanoseconds >> offset;
        ASSERT_TRUE(read.ok()) << static_cast<int>(read.error());
        EXPECT_EQ(read.value().moment.tv_sec, std::stoll(seconds));
        EXPECT_EQ(read.value().moment.tv_nsec, nanoseconds);
        EXPECT_EQ(read.value().offset,
            offset == "recorded" ? PictureDateOffset::Recorded : PictureDateOffset::ReadAsLocalTime);
    }
    EXPECT_GT(cases, 15);
}

TEST_F(PictureDateTest, WithoutTheModuleNoPictureIsRead)
{
    UsePictureReaderAt(dir.HostPath("no-such-module.so"));
    dir.MakeFile("photo.jpg", 100);
    const auto read = ReadOf("photo.jpg");
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error(), PictureDateFault::ReaderMissing);
    EXPECT_FALSE(LoadPictureReader().ok());
}

TEST_F(PictureDateTest, AFileLargerThanTheBoundIsNotRead)
{
    const int fd = ::open(dir.HostPath("huge.jpg").c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, MaxPictureBytes + 1), 0);
    ::close(fd);
    const auto read = ReadOf("huge.jpg");
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error(), PictureDateFault::TooLarge);
}

}
