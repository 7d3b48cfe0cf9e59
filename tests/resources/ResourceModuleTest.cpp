#include "ResourceModule.h"
#include "platform/MessageIds.h"
#include "resources/Bmp.h"
#include "resources/MessageRules.h"
#include "resources/ModuleFiles.h"
#include "resources/ModuleSeal.h"
#include "resources/PictureRules.h"
#include "tests/support/TempDirectory.h"
#include <cstdio>
#include <gtest/gtest.h>

namespace zarvo {
namespace {

const ResourceModule& BuiltModule()
{
    static const auto loaded = ResourceModule::LoadFile(ZARVO_MODULE_FILE);
    EXPECT_TRUE(loaded.ok()) << loaded.failure();
    if (!loaded.ok())
        std::abort();
    return loaded.value();
}

TEST(ResourceModuleTest, EveryTextHasTheArgumentsItsUseNeeds)
{
    for (const auto& rule : resources::TextRules()) {
        SCOPED_TRACE(rule.id);
        const std::string text = BuiltModule().LoadString(rule.id);
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(resources::CountFormats(text), resources::FormatCount(rule.kind));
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
    EXPECT_EQ(module.LoadString(0), "");
    EXPECT_EQ(module.LoadString(999), "");
}

// Row y of a QImage is row height - 1 - y of the bitmap as stored, bottom-up.
TEST(ResourceModuleTest, PicturesKeepTheirColourTablesAndRowOrder)
{
    for (const auto& rule : resources::PictureRules()) {
        SCOPED_TRACE(rule.name);
        const QImage picture = BuiltModule().Picture(QString::fromStdString(rule.name));
        ASSERT_EQ(picture.format(), QImage::Format_Indexed8);
        const auto bytes = resources::ReadWholeFile(std::string(ZARVO_PICTURE_DIR) + "/" + rule.name + ".bmp");
        ASSERT_TRUE(bytes.has_value());
        const auto stored = resources::DecodeBmp(*bytes).bitmap;
        ASSERT_EQ(picture.width(), stored.width);
        ASSERT_EQ(picture.height(), stored.height);
        ASSERT_EQ(picture.colorCount(), static_cast<int>(stored.colours.size()));
        for (int y = 0; y < stored.height; ++y)
            for (int x = 0; x < stored.width; ++x)
                ASSERT_EQ(picture.pixelIndex(x, stored.height - 1 - y), stored.At(x, y)) << x << ", " << y;
    }
}

TEST(ResourceModuleTest, TheBackgroundEntriesStandAtTheCellCorners)
{
    struct Corner {
        const char* picture;
        int xSrc, ySrc, width, height;
        int entry;
        int minColours;
    };
    for (const Corner& c : { Corner { "Page", 12, 0, 12, 12, 13, 14 }, Corner { "CommDlg", 120, 0, 18, 15, 13, 14 },
             Corner { "Stamp", 0, 0, 73, 75, 214, 215 } }) {
        SCOPED_TRACE(c.picture);
        const QImage picture = BuiltModule().Picture(c.picture);
        EXPECT_GE(picture.colorCount(), c.minColours);
        const QRect cell = DibSourceRect(picture, c.xSrc, c.ySrc, QSize(c.width, c.height));
        ASSERT_TRUE(picture.rect().contains(cell));
        EXPECT_EQ(picture.pixelIndex(cell.topLeft()), c.entry);
        EXPECT_EQ(picture.pixelIndex(cell.bottomRight()), c.entry);
    }
    EXPECT_EQ(qRed(BuiltModule().Picture("Page").color(13)), 255); // magenta shows where a key is lost
}

TEST(ResourceModuleTest, SourceOriginsCountFromTheLowerLeftCorner)
{
    const QImage clock = BuiltModule().Picture("GMTime");
    EXPECT_EQ(clock.size(), QSize(48, 40));
    EXPECT_EQ(DibSourceRect(clock, 24, 0, QSize(24, 20)), QRect(24, 20, 24, 20)); // PM released
    EXPECT_EQ(DibSourceRect(clock, 0, 20, QSize(24, 20)), QRect(0, 0, 24, 20));   // AM pressed
    EXPECT_EQ(BuiltModule().Picture("Stamp").size(), QSize(73, 75));
}

TEST(ResourceModuleTest, ChangingAColourOfAPictureLeavesTheModulesOwn)
{
    QImage page = BuiltModule().Picture("Page");
    const QRgb kept = page.color(13);
    page.setColor(13, qRgb(1, 2, 3));
    EXPECT_EQ(BuiltModule().Picture("Page").color(13), kept);
    EXPECT_TRUE(BuiltModule().Picture("Nothing").isNull());
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
    std::fclose(file);
}

std::vector<uint8_t> BuiltBytes()
{
    return resources::ReadWholeFile(ZARVO_MODULE_FILE).value_or(std::vector<uint8_t>());
}

struct BadModule {
    const char* name;
    std::function<std::vector<uint8_t>()> bytes; // nullptr: no file at all
    const char* reason;
};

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
    EXPECT_EQ(loaded.failure().rfind("cannot load the resource module " + path + ": ", 0), 0u) << loaded.failure();
    EXPECT_NE(loaded.failure().find(GetParam().reason), std::string::npos) << loaded.failure();
}

INSTANTIATE_TEST_SUITE_P(Modules, BadModuleTest,
    testing::Values(BadModule { "Missing", nullptr, "No such file or directory" },
        BadModule { "Empty", [] { return std::vector<uint8_t>(); }, "no Zarvo seal" },
        BadModule { "Garbage", [] { return std::vector<uint8_t>(4000, 'x'); }, "no Zarvo seal" },
        BadModule { "CutShort",
            [] {
                auto bytes = BuiltBytes();
                bytes.resize(bytes.size() - 100);
                return bytes;
            },
            "no Zarvo seal" },
        BadModule { "OneByteChanged",
            [] {
                auto bytes = BuiltBytes();
                bytes[bytes.size() / 2] ^= 0x20;
                return bytes;
            },
            "checksum does not match" },
        BadModule { "SealedButNoResourceFile",
            [] {
                const std::vector<uint8_t> text(200, 'x');
                return resources::SealModule(text);
            },
            "it is not a Qt resource file" }),
    [](const testing::TestParamInfo<BadModule>& info) { return info.param.name; });

TEST(BadModuleTest, AnUnreadableModuleIsRefused)
{
    test::TempDirectory temp;
    // A directory in the module's place: it opens on some systems, reads on none.
    temp.MakeDirectory("zarvo1.rcc");
    const auto loaded = ResourceModule::LoadFile(temp.HostPath("zarvo1.rcc"));
    ASSERT_FALSE(loaded.ok());
    EXPECT_NE(loaded.failure().find(temp.HostPath("zarvo1.rcc")), std::string::npos) << loaded.failure();
}

}
}
