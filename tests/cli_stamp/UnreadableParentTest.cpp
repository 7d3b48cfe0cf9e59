#include "tests/support/ProgramRun.h"
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zarvo::test {
namespace {

namespace fs = std::filesystem;

constexpr uid_t Nobody = 65534;
const char* const Setpriv = "/usr/bin/setpriv";

// A directory that anyone may use, below a parent that only root may read: root/p/d. Run as
// root, the program runs as nobody; run as anyone else, as that user, whom p's mode shuts out too.
class UnreadableParent : public testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/zpXXXXXX";
        if (!mkdtemp(pattern))
            throw std::runtime_error("mkdtemp failed");
        root = pattern;
        for (const char* sub : { "p", "p/d", "bin", "config", "state", "scratch" })
            fs::create_directory(root / sub);
        for (const char* sub : { ".", "p/d", "config", "state", "scratch" })
            fs::permissions(root / sub, fs::perms::all);
        // The program is run from a copy that the other user can reach.
        const fs::path built = ZARVO_BINARY;
        fs::copy_file(built, root / "bin/zarvo");
        fs::copy_file(built.parent_path() / "zarvo1.rcc", root / "bin/zarvo1.rcc");
        setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
        setenv("XDG_STATE_HOME", (root / "state").c_str(), 1);
        {
            std::ofstream(root / "p/d/a.txt") << "a";
        }
        if (geteuid() == 0) {
            ASSERT_EQ(chown((root / "p/d/a.txt").c_str(), Nobody, Nobody), 0);
        }
        fs::permissions(root / "p",
            fs::perms::owner_write | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);
    }

    void TearDown() override
    {
        std::error_code ignored;
        fs::permissions(root / "p", fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(root, ignored);
    }

    ProgramRun Zarvo(const std::vector<std::string>& args) const
    {
        std::string binary = (root / "bin/zarvo").string();
        if (geteuid() != 0)
            return RunProgram(binary, args, (root / "p/d").string(), (root / "scratch").string());
        std::vector<std::string> asNobody { "--reuid=65534", "--regid=65534", "--clear-groups", binary };
        asNobody.insert(asNobody.end(), args.begin(), args.end());
        return RunProgram(Setpriv, asNobody, (root / "p/d").string(), (root / "scratch").string());
    }

    void SetModified(time_t when) const
    {
        const timespec times[2] = { { 0, UTIME_OMIT }, { when, 0 } };
        ASSERT_EQ(utimensat(AT_FDCWD, (root / "p/d/a.txt").c_str(), times, 0), 0);
    }

    time_t Modified() const
    {
        struct stat st {};
        EXPECT_EQ(stat((root / "p/d/a.txt").c_str(), &st), 0);
        return st.st_mtime;
    }

    fs::path root;
};

TEST_F(UnreadableParent, ItsDirectoryIsBackedUpAndRestored)
{
    if (geteuid() == 0 && access(Setpriv, X_OK) != 0)
        GTEST_SKIP() << Setpriv << " is missing: the test needs a user that cannot read the parent";
    SetModified(631152000); // 1990-01-01 00:00:00 UTC

    ProgramRun backup = Zarvo({ "backup" });
    ASSERT_EQ(backup.status, 0) << backup.err;
    std::vector<std::string> lines = SplitLines(ReadHostFile((root / "p/d/zarvo.log").string()));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_TRUE(lines[1].starts_with("c:\\tmp\\zp") && lines[1].ends_with("\\p\\d\r")) << lines[1];

    SetModified(946684800); // 2000-01-01 00:00:00 UTC
    ProgramRun restore = Zarvo({ "restore" });
    EXPECT_EQ(restore.status, 0) << restore.err;
    EXPECT_EQ(Modified(), 631152000);
}

}
}
