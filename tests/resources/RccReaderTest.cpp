// The module's content as rcc packed it, read back without the toolkit; damaged files refused.
#include "base/ByteOrder.h"
#include "resources/ModuleSeal.h"
#include "resources/RccReader.h"
#include "tests/support/ProgramRun.h"
#include <gtest/gtest.h>
#include <map>

namespace zarvo::resources {
namespace {

std::vector<uint8_t> Bytes(const std::string& path)
{
    const std::string bytes = test::ReadHostFile(path);
    EXPECT_FALSE(bytes.empty()) << path;
    return { bytes.begin(), bytes.end() };
}

// The module as built, without its seal: rcc's format version 3.
std::vector<uint8_t> ModuleData()
{
    auto bytes = Bytes(ZARVO_MODULE_FILE);
    bytes.resize(bytes.size() < SealSize ? 0 : bytes.size() - SealSize);
    return bytes;
}

struct Packed {
    const char* entry;
    const char* source; // in the directory the module was packed from
};

const std::vector<Packed>& PackedFiles()
{
    static const std::vector<Packed> files { { "strings.txt", "strings.txt" }, { "pictures/GMTime.bmp", "GMTime.bmp" },
        { "pictures/CommDlg.bmp", "CommDlg.bmp" }, { "pictures/Page.bmp", "Page.bmp" },
        { "pictures/Stamp.bmp", "Stamp.bmp" } };
    return files;
}

std::vector<uint8_t> Source(const Packed& packed)
{
    return Bytes(std::string(ZARVO_PICTURE_DIR) + "/" + packed.source);
}

std::vector<uint8_t> Copy(std::span<const uint8_t> bytes)
{
    return { bytes.begin(), bytes.end() };
}

struct Version {
    const char* name;
    std::function<std::vector<uint8_t>()> bytes;
    uint32_t version;
};

void PrintTo(const Version& value, std::ostream* os)
{
    *os << value.name;
}

class RccVersionTest : public testing::TestWithParam<Version> {};

TEST_P(RccVersionTest, EveryFileReadsAsItWasPacked)
{
    const auto file = GetParam().bytes();
    const auto opening = RccReader::Open(file);
    ASSERT_TRUE(opening.ok()) << opening.error();
    EXPECT_EQ(opening.value().version(), GetParam().version);
    for (const Packed& packed : PackedFiles()) {
        SCOPED_TRACE(packed.entry);
        const auto entry = opening.value().Find(packed.entry);
        ASSERT_TRUE(entry.ok()) << entry.error();
        EXPECT_EQ(Copy(entry.value()), Source(packed));
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, RccVersionTest,
    testing::Values(Version { "Version1", [] { return Bytes(ZARVO_RCC_DIR "/version1.rcc"); }, 1 },
        Version { "Version2", [] { return Bytes(ZARVO_RCC_DIR "/version2.rcc"); }, 2 },
        Version { "Version3AsBuilt", ModuleData, 3 }),
    [](const testing::TestParamInfo<Version>& info) { return info.param.name; });

TEST(RccReaderTest, OnlyAWholeFileNameIsFound)
{
    const auto file = ModuleData();
    const auto opening = RccReader::Open(file);
    ASSERT_TRUE(opening.ok()) << opening.error();
    EXPECT_TRUE(opening.value().Find("/pictures/Page.bmp").ok());
    for (const auto& [path, problem] : std::vector<std::pair<std::string, std::string>> {
             { "pictures/page.bmp", "it has no entry \"pictures/page.bmp\"" },
             { "Page.bmp", "it has no entry \"Page.bmp\"" },
             { "strings.txt/Page.bmp", "it has no entry \"strings.txt/Page.bmp\"" },
             { "pictures", "its entry \"pictures\" is a directory" }, { "", "its entry \"\" is a directory" } }) {
        SCOPED_TRACE(path);
        EXPECT_EQ(opening.value().Find(path).error(), problem);
    }
}

// A file cut anywhere is refused where the cut shows, and nothing read from it differs from what
// was packed.
TEST(RccReaderTest, ACutFileIsRefusedAndNeverMisread)
{
    const auto whole = ModuleData();
    ASSERT_FALSE(whole.empty());
    for (size_t size = 0; size < whole.size(); ++size) {
        const std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<long>(size));
        const auto opening = RccReader::Open(cut);
        if (!opening.ok())
            continue;
        bool refused = false;
        for (const Packed& packed : PackedFiles()) {
            const auto entry = opening.value().Find(packed.entry);
            refused = refused || !entry.ok();
            if (entry.ok()) {
                ASSERT_EQ(Copy(entry.value()), Source(packed)) << packed.entry << " cut at " << size;
            }
        }
        ASSERT_TRUE(refused) << "cut at " << size;
    }
}

// The fields written over: the header's, the root node's, or those of strings.txt, whose name and
// data rcc packs first.
enum class Field { Header, RootNode, FirstName, FirstData };

struct Damage {
    const char* name;
    Field field;
    size_t offset;
    std::function<uint32_t(size_t fileSize)> value; // written big-endian
    const char* problem; // from opening the file, or from reading strings.txt when it opens
};

void PrintTo(const Damage& value, std::ostream* os)
{
    *os << value.name;
}

class RccDamageTest : public testing::TestWithParam<Damage> {};

TEST_P(RccDamageTest, IsRefused)
{
    auto file = ModuleData();
    ASSERT_GE(file.size(), 24u);
    auto get32 = [&file](size_t at) { return size_t { bytes::ReadBe32(file, at) }; };
    const std::map<Field, size_t> bases { { Field::Header, 0 }, { Field::RootNode, get32(8) },
        { Field::FirstName, get32(16) }, { Field::FirstData, get32(12) } };
    const size_t base = bases.at(GetParam().field);
    bytes::WriteBe32(file, base + GetParam().offset, GetParam().value(file.size()));
    const auto opening = RccReader::Open(file);
    const std::string problem = opening.ok() ? opening.value().Find("strings.txt").error() : opening.error();
    EXPECT_EQ(problem, GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(Files, RccDamageTest,
    testing::Values(Damage { "BadMagic", Field::Header, 0, [](size_t) { return 0x51524553u; },
                        "it is not a Qt resource file (it does not start with \"qres\")" },
        Damage { "VersionZero", Field::Header, 4, [](size_t) { return 0u; },
            "its Qt resource format version 0 is not 1, 2 or 3" },
        Damage { "VersionFour", Field::Header, 4, [](size_t) { return 4u; },
            "its Qt resource format version 4 is not 1, 2 or 3" },
        Damage { "TreePastTheEnd", Field::Header, 8, [](size_t size) { return static_cast<uint32_t>(size - 21); },
            "its resource tree lies past the end of the file" },
        Damage { "DataPastTheEnd", Field::Header, 12, [](size_t size) { return static_cast<uint32_t>(size + 1); },
            "its resource data lies past the end of the file" },
        Damage { "NamesPastTheEnd", Field::Header, 16, [](size_t) { return 0xffffffffu; },
            "its resource names lie past the end of the file" },
        Damage { "FileDataPastTheEnd", Field::Header, 12, [](size_t size) { return static_cast<uint32_t>(size - 3); },
            "its entry \"strings.txt\" has data past the end of the file" },
        Damage { "FileLengthPastTheEnd", Field::FirstData, 0, [](size_t size) { return static_cast<uint32_t>(size); },
            "its entry \"strings.txt\" has data past the end of the file" },
        Damage { "NamePastTheEnd", Field::Header, 16, [](size_t size) { return static_cast<uint32_t>(size - 5); },
            "its resource names reach past the end of the file (looking for \"strings.txt\")" },
        Damage { "NameLengthPastTheEnd", Field::FirstName, 0, [](size_t) { return 0xffff0000u; },
            "its resource names reach past the end of the file (looking for \"strings.txt\")" },
        Damage { "ChildrenPastTheEnd", Field::RootNode, 10, [](size_t) { return 0x00ffffffu; },
            "its resource tree reaches past the end of the file (looking for \"strings.txt\")" }),
    [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

TEST(RccReaderTest, ACompressedEntryIsRefused)
{
    for (const char* algorithm : { "zlib", "zstd" }) {
        SCOPED_TRACE(algorithm);
        const auto file = Bytes(std::string(ZARVO_RCC_DIR) + "/" + algorithm + ".rcc");
        const auto opening = RccReader::Open(file);
        ASSERT_TRUE(opening.ok()) << opening.error();
        EXPECT_EQ(opening.value().Find("strings.txt").error(),
            std::string("its entry \"strings.txt\" is compressed with ") + algorithm
                + "; only entries stored raw are read (rcc --no-compress)");
    }
}

}
}
