// The zarvo executable stops with a clear message when its resource module is missing or broken.
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDirectory.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace zarvo {
namespace {

namespace fs = std::filesystem;

// A copy of zarvo alone in a directory of its own, with or without a module beside it.
class StartupTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_dir = m_temp.Path() + "/bin";
        fs::create_directories(m_dir);
        fs::copy_file(ZARVO_EXECUTABLE, Program());
    }
    std::string Program() const { return m_dir + "/zarvo"; }
    std::string Module() const { return m_dir + "/zarvo1.rcc"; }

    test::ProgramRun Start(const std::vector<std::string>& args) const
    {
        return test::RunProgram(Program(), args, m_temp.Path(), m_temp.Path());
    }

    void ExpectRefused(const std::string& reason) const
    {
        const test::ProgramRun run = Start({ "list" });
        EXPECT_NE(run.status, 0);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("zarvo: cannot load the resource module " + Module() + ": ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(reason), std::string::npos) << run.err;
        EXPECT_EQ(run.err.back(), '\n');
    }

    test::TempDirectory m_temp;
    std::string m_dir;
};

// Neither installed (../share/zarvo) nor beside the program: both places are named.
TEST_F(StartupTest, WithoutTheModuleZarvoStopsBeforeAnythingElse)
{
    const test::ProgramRun run = Start({ "list" });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
        "zarvo: cannot find the resource module: neither " + m_temp.Path() + "/share/zarvo/zarvo1.rcc nor " + Module()
            + " exists\n");
}

TEST_F(StartupTest, WithACorruptModuleZarvoStops)
{
    std::string bytes = test::ReadHostFile(ZARVO_MODULE_FILE);
    bytes[bytes.size() / 3] = static_cast<char>(bytes[bytes.size() / 3] ^ 0xff);
    std::ofstream(Module(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    ExpectRefused("checksum does not match");
}

TEST_F(StartupTest, WithACutModuleZarvoStops)
{
    const std::string bytes = test::ReadHostFile(ZARVO_MODULE_FILE);
    std::ofstream(Module(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size() / 2));
    ExpectRefused("no Zarvo seal");
}

// The module is found beside the executable, wherever that is: zarvo gets as far as its version.
TEST_F(StartupTest, WithTheModuleBesideItZarvoStarts)
{
    fs::copy_file(ZARVO_MODULE_FILE, Module());
    const test::ProgramRun run = Start({ "--version" });
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind("zarvo 2.02\n", 0), 0u) << run.out;
    EXPECT_TRUE(run.out.ends_with("\nResource module: " + Module() + "\n")) << run.out;
    EXPECT_EQ(run.err, "");
}

// The command line draws nothing: it carries no picture decoder and loads no toolkit.
TEST(CommandLineBinaryTest, HoldsNeitherThePictureDecoderNorQt)
{
    const std::string binary = test::ReadHostFile(ZARVO_EXECUTABLE);
    ASSERT_NE(binary.find("RunListCommand"), std::string::npos) << "no symbols to look in";
    EXPECT_EQ(binary.find("DecodeBmp"), std::string::npos);
    EXPECT_EQ(binary.find("libQt6"), std::string::npos);
}

}
}
