// Pictures of every format the reader reads, made and dated by Pillow and exiftool in the test:
// each picture's moment is the one exiftool reads from it, and a picture exiftool finds no date
// in is skipped with a fault, never a crash.
#include "platform/dos/DirectorySnapshot.h"
#include "stamping/PictureDate.h"
#include "tests/support/HostFileText.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDirectory.h"
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

// What exiftool reads from one picture.
struct Expected {
    std::string name;
    std::optional<timespec> moment; // none: no date
    PictureDateOffset offset { PictureDateOffset::ReadAsLocalTime };
};

// The pictures made in `directory` (by Debian's python, which has Pillow), and what exiftool
// reads from each.
std::vector<Expected> MakePictures(const std::string& directory, const std::string& scratch)
{
    const ProgramRun made = RunProgram("/usr/bin/python3", { ZARVO_PICTURE_MAKER, directory }, directory, scratch);
    EXPECT_EQ(made.status, 0) << made.err;
    std::vector<Expected> pictures;
    std::istringstream lines(ReadHostFile(directory + "/expected.txt"));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        Expected picture;
        std::string seconds, offset;
        long nanoseconds = 0;
        fields >> picture.name >> seconds >> nanoseconds >> offset;
        if (seconds != "none")
            picture.moment = timespec { static_cast<time_t>(std::stoll(seconds)), nanoseconds };
        picture.offset = offset == "recorded" ? PictureDateOffset::Recorded : PictureDateOffset::ReadAsLocalTime;
        pictures.push_back(picture);
    }
    std::remove((directory + "/expected.txt").c_str());
    EXPECT_GT(pictures.size(), 15u);
    return pictures;
}

TEST_F(PictureDateTest, EveryPictureReadsAsExiftoolReadsIt)
{
    for (const Expected& picture : MakePictures(dir.Path(), dir.HostPath(".."))) {
        SCOPED_TRACE(picture.name);
        const auto read = ReadOf(picture.name);
        if (!picture.moment) {
            ASSERT_FALSE(read.ok());
            EXPECT_TRUE(read.error() == PictureDateFault::NoDate || read.error() == PictureDateFault::Damaged);
            continue;
        }
        ASSERT_TRUE(read.ok()) << static_cast<int>(read.error());
        EXPECT_EQ(read.value().moment.tv_sec, picture.moment->tv_sec);
        EXPECT_EQ(read.value().moment.tv_nsec, picture.moment->tv_nsec);
        EXPECT_EQ(read.value().offset, picture.offset);
    }
}

// The stamp command over a directory of them: each dated picture gets exiftool's moment exactly,
// each other is named and keeps its time; a dry run changes nothing and names the same files.
TEST_F(PictureDateTest, StampTakesEachPicturesOwnMoment)
{
    const std::vector<Expected> pictures = MakePictures(dir.Path(), dir.HostPath(".."));
    std::map<std::string, std::pair<int64_t, long>> made;
    for (const Expected& picture : pictures)
        made[picture.name] = { dir.ModifiedSeconds(picture.name), dir.ModifiedNanoseconds(picture.name) };
    const std::string scratch = dir.HostPath("..");
    const ProgramRun dry
        = RunProgram(ZARVO_BINARY, { "stamp", "--from-exif", "--dry-run", "*.*" }, dir.Path(), scratch);
    const ProgramRun run = RunProgram(ZARVO_BINARY, { "stamp", "--from-exif", "*.*" }, dir.Path(), scratch);
    EXPECT_EQ(dry.status, 1);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(dry.err, run.err);
    for (const Expected& picture : pictures) {
        SCOPED_TRACE(picture.name);
        const bool named = run.err.find("zarvo: " + picture.name + " ") != std::string::npos;
        EXPECT_EQ(dry.out.find("would stamp " + picture.name + ": ") != std::string::npos, picture.moment.has_value());
        EXPECT_EQ(named, !picture.moment.has_value());
        const auto expected = picture.moment
            ? std::pair { static_cast<int64_t>(picture.moment->tv_sec), picture.moment->tv_nsec }
            : made[picture.name];
        EXPECT_EQ(dir.ModifiedSeconds(picture.name), expected.first);
        EXPECT_EQ(dir.ModifiedNanoseconds(picture.name), expected.second);
    }
}

// A program without its reader beside it says so once, and stamps nothing.
TEST_F(PictureDateTest, WithoutTheModuleTheStampSaysSoOnce)
{
    dir.MakeDirectory("program");
    for (const char* file : { "zarvo", "zarvo1.rcc" })
        std::filesystem::copy_file(std::string(ZARVO_BINARY_DIR) + "/" + file, dir.HostPath("program/") + file);
    dir.MakeFile("one.jpg", 10);
    dir.MakeFile("two.jpg", 10);
    const int64_t before = dir.ModifiedSeconds("one.jpg");
    const ProgramRun run = RunProgram(
        dir.HostPath("program/zarvo"), { "stamp", "--from-exif", "*.jpg" }, dir.Path(), dir.HostPath(".."));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
        "zarvo: The picture reader " + dir.HostPath("program/zarvo-exif.so") + " is missing or cannot be loaded.\n");
    EXPECT_EQ(dir.ModifiedSeconds("one.jpg"), before);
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

// Root reads every file: this one is reached by the unprivileged run.
TEST_F(PictureDateTest, AFileThatCannotBeReadIsSaidSo)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads a file without read permission";
    dir.MakeFile("private.jpg", 100);
    ASSERT_EQ(::chmod(dir.HostPath("private.jpg").c_str(), 0200), 0);
    const auto read = ReadOf("private.jpg");
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error(), PictureDateFault::Unreadable);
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
