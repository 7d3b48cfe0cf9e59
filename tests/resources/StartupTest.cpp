// The zarvo executable stops with a clear message when its resource module is missing or broken.
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDirectory.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace zarvo {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

std::string Contents(const std::string& path)
{
    return test::ReadHostFile(path);
}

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

    Outcome Start(const std::string& arguments) const
    {
        const std::string out = m_temp.Path() + "/out.txt";
        const std::string err = m_temp.Path() + "/err.txt";
        const int status = std::system(("'" + Program() + "' " + arguments + " >'" + out + "' 2>'" + err + "'").c_str());
        return { WIFEXITED(status) ? WEXITSTATUS(status) : -1, Contents(out), Contents(err) };
    }

    void ExpectRefused(const std::string& reason) const
    {
        const Outcome run = Start("list");
        EXPECT_NE(run.status, 0);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("zarvo: cannot load the resource module " + Module() + ": ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(reason), std::string::npos) << run.err;
        EXPECT_EQ(run.err.back(), '\n');
    }

    test::TempDirectory m_temp;
    std::string m_dir;
};

TEST_F(StartupTest, WithoutTheModuleZarvoStopsBeforeAnythingElse)
{
    ExpectRefused("file not found");
}

TEST_F(StartupTest, WithACorruptModuleZarvoStops)
{
    std::string bytes = test::ReadHostFile(ZARVO_MODULE_FILE);
    bytes[bytes.size() / 3] = static_cast<char>(bytes[bytes.size() / 3] ^ 0xff);
    std::ofstream(Module(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    ExpectRefused("checksum does not match");
}

TEST_F(StartupTest, WithACutModuleZarvoStops)
{
    const std::string bytes = test::ReadHostFile(ZARVO_MODULE_FILE);
    std::ofstream(Module(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size() / 2));
    ExpectRefused("no Zarvo seal");
}

// The module is found beside the executable, wherever that is: zarvo gets as far as its usage.
TEST_F(StartupTest, WithTheModuleBesideItZarvoStarts)
{
    fs::copy_file(ZARVO_MODULE_FILE, Module());
    const Outcome run = Start("");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind("usage: zarvo", 0), 0u) << run.err;
}

}
}
