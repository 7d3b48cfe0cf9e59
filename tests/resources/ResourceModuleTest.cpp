/*
 * Checks that the built resource module holds the texts and pictures its rules ask for, and that
 * damaged modules are refused with a fitting message. The good cases ask BuiltModule() directly.
 * The bad ones make bytes, write them to a temporary directory and pass the path to
 * ResourceModule::LoadFile. Damage comes at two depths: bytes that LoadFile itself refuses, and a
 * spoilt picture under a fresh seal, which loads and is refused only by CheckModulePictures.
 * WithPicture makes the second sort by taking off the old seal, changing the picture in place and
 * sealing again.
 */
#include "resources/ResourceModule.h"
#include "tests/support/BuiltModule.h"
#include "messages/MessageIds.h"
#include "resources/Bmp.h"
#include "resources/MessageRules.h"
#include "resources/ModulePictures.h"
#include "resources/PictureNames.h"
#include "resources/ModuleSeal.h"
#include "resources/PictureRules.h"
#include "resources/RccReader.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDirectory.h"
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <span>

namespace zarvo {
namespace {

using test::BuiltModule;

TEST(ResourceModuleTest, EveryTextHasTheArgumentsItsUseNeeds)
{
    for (const auto& rule : resources::TextRules()) {
        SCOPED_TRACE(rule.id);
        const std::string text = BuiltModule().LoadString(rule.id);
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(resources::CountFormats(text), resources::FormatCount(rule.kind));
        // The length is that of the stored text, so each "%s" counts as two characters here,
        // whatever is put in its place later.
        EXPECT_LE(static_cast<int>(text.size()), resources::MaxLength(rule.kind));
    }
}

TEST(ResourceModuleTest, GivesTheTextsByNumberAndNothingForAnUnknownNumber)
{
    const auto& module = BuiltModule();
    EXPECT_EQ(module.LoadString(msg::FirstFileType), "*.*");
    EXPECT_EQ(module.LoadString(5), "*.exe;*.com;*.bat");
    EXPECT_EQ(module.LoadString(msg::SaveChangesTail), "Save the changes?");
    EXPECT_EQ(module.LoadString(msg::AskFirst), "\"%s\" %s");
    // An unknown number gives an empty text, not an error; the first test relies on this to notice
    // a ruled text that is missing.
    EXPECT_EQ(module.LoadString(0), "");
    EXPECT_EQ(module.LoadString(999), "");
}

TEST(ResourceModuleTest, GivesEachPictureAsTheBmpFileThatWasPackedAndNothingForAnUnknownName)
{
    for (const auto& rule : resources::PictureRules()) {
        SCOPED_TRACE(rule.name);
        const std::string stored = test::ReadHostFile(std::string(ZARVO_PICTURE_DIR) + "/" + rule.name + ".bmp");
        // PictureBytes gives an empty result for a name it does not know, so an empty file here
        // could match a missing picture; the test stops before that comparison.
        ASSERT_FALSE(stored.empty());
        EXPECT_EQ(BuiltModule().PictureBytes(rule.name), std::vector<uint8_t>(stored.begin(), stored.end()));
    }
    EXPECT_TRUE(BuiltModule().PictureBytes("Nothing").empty());
    // Picture names are case-sensitive: "Page" is in the module, "page" is not.
    EXPECT_TRUE(BuiltModule().PictureBytes("page").empty());
}

// The checks are EXPECT and not ASSERT because a gtest ASSERT returns without a value, which a
// function with a result cannot do.
resources::IndexedBitmap BuiltPicture(const char* name)
{
    const auto decoded = resources::DecodeBmp(BuiltModule().PictureBytes(name));
    EXPECT_TRUE(decoded.ok()) << name << ": " << decoded.error();
    return decoded.value();
}

// Cells are given by their source origin from the lower-left corner: row 0 of the bitmap is its bottom.
TEST(ResourceModuleTest, TheBackgroundEntriesStandAtTheCellCorners)
{
    // One cell of a picture and the palette entry expected in two opposite corners of it.
    // minColours is entry + 1, the smallest palette in which that entry exists: 14 for entry 13,
    // 215 for entry 214.
    struct Corner {
        const char* picture;
        int xSrc, ySrc, width, height;
        int entry;
        size_t minColours;
    };
    for (const Corner& c : { Corner { "Page", 12, 0, 12, 12, 13, 14 }, Corner { "CommDlg", 120, 0, 18, 15, 13, 14 },
             Corner { "Stamp", 0, 0, 73, 75, 214, 215 } }) {
        SCOPED_TRACE(c.picture);
        const auto picture = BuiltPicture(c.picture);
        EXPECT_GE(picture.colours.size(), c.minColours);
        // The cell must lie within the bitmap before At() reads its corners, hence ASSERT for both
        // bounds.
        ASSERT_LE(c.xSrc + c.width, picture.width);
        ASSERT_LE(c.ySrc + c.height, picture.height);
        EXPECT_EQ(picture.At(c.xSrc, c.ySrc), c.entry);
        // The far corner is the last pixel inside the cell, hence the - 1: the Page cell at (12,
        // 0) of 12 by 12 ends at (23, 11).
        EXPECT_EQ(picture.At(c.xSrc + c.width - 1, c.ySrc + c.height - 1), c.entry);
    }
    // Guards the index below: entry 13 exists only with at least 14 colours.
    ASSERT_GT(BuiltPicture("Page").colours.size(), 13u);
    EXPECT_EQ(BuiltPicture("Page").colours[13], (resources::Rgb { 255, 0, 255 })); // magenta shows where a key is lost
}

// Returns void so that ASSERT_NE can be used. A failed ASSERT leaves only this function: the
// calling test is marked as failed but goes on.
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    // An empty vector's data() may be null, and fwrite must not be given a null buffer.
    if (!bytes.empty()) {
        EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
    }
    std::fclose(file);
}

std::vector<uint8_t> HostBytes(const std::string& path)
{
    const std::string bytes = test::ReadHostFile(path);
    return { bytes.begin(), bytes.end() };
}

// Reads the file anew on each call, so a caller may change or cut its copy without touching
// another test's.
std::vector<uint8_t> BuiltBytes()
{
    return HostBytes(ZARVO_MODULE_FILE);
}

// The module as built with one picture changed by `change`, sealed again.
std::vector<uint8_t> WithPicture(const char* name, const std::function<void(std::span<uint8_t> bmp)>& change)
{
    auto bytes = BuiltBytes();
    // The seal is the last SealSize bytes. It comes off first, so that the reader sees the bare
    // resource file and SealModule does not seal the old seal in with it.
    bytes.resize(bytes.size() - resources::SealSize);
    const auto opening = resources::RccReader::Open(bytes);
    EXPECT_TRUE(opening.ok()) << opening.error();
    const auto entry = opening.value().Find(std::string("pictures/") + name + ".bmp");
    EXPECT_TRUE(entry.ok()) << entry.error();
    // The entry found is a view into `bytes`, so the distance between the two pointers is its
    // offset there, and the same range can be handed out for writing. `bytes` must not be resized
    // between Open and this line, or the view would dangle. The change cannot alter the picture's
    // length, so the positions of the other entries still hold.
    change(std::span(bytes).subspan(static_cast<size_t>(entry.value().data() - bytes.data()), entry.value().size()));
    return resources::SealModule(bytes);
}

struct BadModule {
    const char* name;
    // Called in the test body, so the module files are read when the case runs and not when the
    // suite is registered.
    std::function<std::vector<uint8_t>()> bytes; // nullptr: no file at all
    const char* reason;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of BadModule.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const BadModule& value, std::ostream* os)
{
    *os << value.name;
}

class BadModuleTest : public testing::TestWithParam<BadModule> {};

TEST_P(BadModuleTest, IsRefusedNamingTheFileAndTheReason)
{
    test::TempDirectory temp;
    const std::string path = temp.HostPath("zarvo1.rcc");
    if (GetParam().bytes)
        WriteFile(path, GetParam().bytes());
    const auto loaded = ResourceModule::LoadFile(path);
    ASSERT_FALSE(loaded.ok());
    // rfind with start 0 can match only at the beginning, so this asks whether the message starts
    // with the prefix.
    EXPECT_EQ(loaded.error().rfind("cannot load the resource module " + path + ": ", 0), 0u) << loaded.error();
    EXPECT_NE(loaded.error().find(GetParam().reason), std::string::npos) << loaded.error();
}

// The last argument turns each row's name into the end of a test name, so names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Modules, BadModuleTest,
    testing::Values(BadModule { "Missing", nullptr, "file not found" },
        BadModule { "Empty", [] { return std::vector<uint8_t>(); }, "no Zarvo seal" },
        BadModule { "Garbage", [] { return std::vector<uint8_t>(4000, 'x'); }, "no Zarvo seal" },
        BadModule { "CutShort",
            [] {
                auto bytes = BuiltBytes();
                // The seal stands at the end, so cutting the tail is reported as a missing seal
                // and not as a wrong checksum.
                bytes.resize(bytes.size() - 100);
                return bytes;
            },
            "no Zarvo seal" },
        BadModule { "OneByteChanged",
            [] {
                auto bytes = BuiltBytes();
                // XOR with a non-zero value is sure to change the byte. The length and the seal at
                // the end stay as they were, so only the checksum can tell.
                bytes[bytes.size() / 2] ^= 0x20;
                return bytes;
            },
            "checksum does not match" },
        BadModule { "SealedButNoResourceFile",
            [] {
                const std::vector<uint8_t> text(200, 'x');
                // With a valid seal over plain text, loading gets past the seal and fails on the
                // format of the content.
                return resources::SealModule(text);
            },
            "it is not a Qt resource file" },
        BadModule { "Compressed", [] { return resources::SealModule(HostBytes(ZARVO_RCC_DIR "/zlib.rcc")); },
            "its entry \"strings.txt\" is compressed with zlib" },
        BadModule { "PictureMissing", [] { return resources::SealModule(HostBytes(ZARVO_RCC_DIR "/nostamp.rcc")); },
            "it has no entry \"pictures/Stamp.bmp\"" }),
    [](const testing::TestParamInfo<BadModule>& info) { return info.param.name; });

TEST(ModulePicturesTest, TheBuiltPicturesKeepTheirRules)
{
    const auto checked = resources::CheckModulePictures(BuiltModule());
    EXPECT_TRUE(checked.ok()) << checked.error();
}

// The loader keeps the pictures by these names, the check takes them by their rules.
TEST(ModulePicturesTest, EveryPictureTheLoaderKeepsHasARule)
{
    std::vector<std::string> ruled;
    for (const auto& rule : resources::PictureRules())
        ruled.push_back(rule.name);
    EXPECT_EQ(ruled, (std::vector<std::string> { "GMTime", "CommDlg", "Page", "Stamp" }));
    // Comparing vectors checks the order too: a new picture needs the same position in
    // PictureRules, in PictureNames and in the list above.
    EXPECT_EQ(std::vector<std::string>(resources::PictureNames.begin(), resources::PictureNames.end()), ruled);
}

struct BadPicture {
    const char* name;
    std::function<std::vector<uint8_t>()> bytes;
    // The whole message, compared for equality, unlike BadModule's reason, which need only occur
    // in it.
    const char* problem;
};

void PrintTo(const BadPicture& value, std::ostream* os)
{
    *os << value.name;
}

class BadPictureTest : public testing::TestWithParam<BadPicture> {};

// The module loads (the command line draws nothing), and the check for whatever draws refuses it.
TEST_P(BadPictureTest, LoadsButFailsThePictureCheck)
{
    test::TempDirectory temp;
    const std::string path = temp.HostPath("zarvo1.rcc");
    WriteFile(path, GetParam().bytes());
    const auto loaded = ResourceModule::LoadFile(path);
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    const auto checked = resources::CheckModulePictures(loaded.value());
    ASSERT_FALSE(checked.ok());
    EXPECT_EQ(checked.error(), GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(Pictures, BadPictureTest,
    testing::Values(
        BadPicture { "NotABmp", [] { return WithPicture("GMTime", [](std::span<uint8_t> bmp) { bmp[0] = 'X'; }); },
            "its picture \"GMTime\" is not an 8-bit BMP with a colour table (not a BMP file)" },
        BadPicture { "LosesItsBackgroundKey",
            [] {
                return WithPicture("Page", [](std::span<uint8_t> bmp) {
                    // A BMP header keeps the offset of its pixels at byte 10, low byte first. The
                    // shift binds tighter than the |, so bytes 0x36 and 0x04 give 0x0436, or 1078.
                    // Rows are stored from the bottom up, which makes the first pixel the
                    // lower-left one.
                    const size_t bits = bmp[10] | size_t { bmp[11] } << 8; // the lower-left pixel
                    bmp[bits] = 0;
                });
            },
            "its picture \"Page\" breaks its rule (Page cell \"file not selected\": corner (0, 0) is not the "
            "background entry 13)" }),
    [](const testing::TestParamInfo<BadPicture>& info) { return info.param.name; });

// A plain TEST, so it runs as BadModuleTest.AnUnreadableModuleIsRefused, while the rows above run
// under Modules/BadModuleTest; a test filter has to allow for both.
TEST(BadModuleTest, AnUnreadableModuleIsRefused)
{
    test::TempDirectory temp;
    // A directory in the module's place: it opens on some systems, reads on none.
    temp.MakeDirectory("zarvo1.rcc");
    const auto loaded = ResourceModule::LoadFile(temp.HostPath("zarvo1.rcc"));
    ASSERT_FALSE(loaded.ok());
    // Only the path is looked for, since the reason may depend on whether opening or reading
    // fails.
    EXPECT_NE(loaded.error().find(temp.HostPath("zarvo1.rcc")), std::string::npos) << loaded.error();
}

}
}
