/*
 * Links drive d: to the parent of a temporary directory, which makes that directory d:\work, and
 * runs the copy and move commands there. Test files are written through host streams, then dated
 * and given attributes through DOS calls. SetUp comes first, since bare DOS names resolve in the
 * directory it enters.
 */
#include "CopyRig.h"
#include "platform/dos/DosDrives.h"
#include "platform/dos/DosFileOps.h"
#include "tests/support/DosHandles.h"
#include "platform/host/HostFiles.h"
#include "platform/host/HostPaths.h"
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zarvo::test {

void CopyRig::SetUp()
{
    root = ParentHostPath(dir.Path());
    const std::string devices = dir.ConfigPath() + "/zarvo/dosdevices";
    std::filesystem::create_directories(devices);
    std::filesystem::create_symlink(root, devices + "/d:");
    ASSERT_TRUE(InitialiseDrives().ok());
    ASSERT_TRUE(ChangeDirectoryToHost(dir.Path()).ok());
    // The fake window's context starts at c:\work, so it has to be told of the directory just
    // entered.
    context.curDir = "d:\\work";
}

FileOpOutcome CopyRig::Run(FileOpMode mode, const std::vector<std::string>& typed)
{
    return Run(mode, typed, dialog);
}

FileOpOutcome CopyRig::Run(FileOpMode mode, const std::vector<std::string>& typed, CopyDialog& through)
{
    // Answers queue behind any that an earlier run left unused.
    for (const auto& text : typed)
        input.answers.push_back(text);
    return FileOpCommand(mode & ModeMove ? "Move" : "Copy", mode, context, through);
}

void CopyRig::WriteFile(const std::string& path, size_t size, char seed) const
{
    std::string bytes(size, '\0');
    // With seed 'a' the bytes start a, h, o, v, c. The i / 251 term keeps the pattern from
    // repeating every 26 bytes: byte 251 is q, where i * 7 alone would give p.
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(seed + (i * 7 + i / 251) % 26);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << path;
}

void CopyRig::Make(const std::string& name, size_t size, char seed, uint8_t attributes, DosDateTime when) const
{
    WriteFile(dir.HostPath(name), size, seed);
    std::string dosName = name;
    std::replace(dosName.begin(), dosName.end(), '/', '\\');
    auto handle = OpenFile(dosName, OpenAccess::Read);
    ASSERT_TRUE(handle.ok()) << name;
    // The date follows the data, as writing would renew it; the file's owner can set it through a
    // read-only handle.
    ASSERT_TRUE(SetFileDateTime(handle.value(), when).ok());
    ASSERT_TRUE(CloseFile(handle.value()).ok());
    if (attributes != 0) {
        ASSERT_TRUE(SetFileAttributes(dosName, attributes).ok()) << name;
    }
}

DosDateTime CopyRig::WordsOf(const std::string& dosName) const
{
    auto handle = OpenFile(dosName, OpenAccess::Read);
    // EXPECT, because ASSERT cannot leave a function that returns a value.
    EXPECT_TRUE(handle.ok()) << dosName;
    if (!handle.ok())
        return {};
    auto words = GetFileDateTime(handle.value());
    (void)CloseFile(handle.value());
    return words.ok() ? words.value() : DosDateTime {};
}

uint8_t CopyRig::AttributesOf(const std::string& dosName) const
{
    auto attributes = GetFileAttributes(dosName);
    EXPECT_TRUE(attributes.ok()) << dosName;
    return attributes.ok() ? attributes.value() : 0xff;
}

std::string CopyRig::Contents(const std::string& path) const
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // A missing file reads as an empty string, just as an empty one does.
    text << in.rdbuf();
    return text.str();
}

bool CopyRig::Exists(const std::string& path) const
{
    // Looks at the link itself, so a dangling link counts as existing.
    return std::filesystem::exists(std::filesystem::symlink_status(path));
}

std::vector<std::string> CopyRig::Temporaries(const std::string& directory) const
{
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        if (IsTemporaryName(entry.path().filename().string()))
            found.push_back(entry.path().filename().string());
    return found;
}

}
