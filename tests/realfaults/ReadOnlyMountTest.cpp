// A directory mounted read-only over itself: every command that would change it says so and
// changes nothing, there or where it copies from.
#include "CommandRig.h"
#include "ScratchMount.h"
#include "TreeState.h"
#include "tests/support/SettingsRig.h"
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace zarvo::test {
namespace {

class ReadOnlyMount : public CommandRig, public testing::WithParamInterface<RefusalCase> {
protected:
    // ro and src alike: a.txt, b.txt and a backup of them.
    void SetUp() override
    {
        MakeBackedUpDirectory("ro", 'o');
        MakeBackedUpDirectory("src", 'n');
        mount.emplace(MountKind::ReadOnlyBind, dir.HostPath("ro"));
    }
    // Optional so that it can be made after the files are written. As a member of the derived
    // class it is destroyed before the CommandRig part, so ro is writable again when the base is
    // torn down.
    std::optional<ScratchMount> mount;
};

TEST_P(ReadOnlyMount, TheCommandSaysSoAndNothingChanges)
{
    // SetUp fills the optional even when the machine refuses the mount, so it can be dereferenced
    // here. Without the skip, the commands would meet a writable ro and not be refused.
    SKIP_UNLESS_MOUNTED(*mount);
    ExpectRefused(GetParam(), RunAs::TestUser);
}

const std::vector<std::string> Both { "ro", "src" };

// MoveOut names only ro: src is writable and the refusal comes at the deletion in ro. CopyInto and
// MoveInto are refused at the target, so src has to stay unchanged too.
INSTANTIATE_TEST_SUITE_P(Commands, ReadOnlyMount,
    testing::Values(RefusalCase { "Stamp", "ro", { "stamp", "--now", "*.txt" }, "Cannot stamp a.txt", Both },
        RefusalCase { "Backup", "ro", { "backup", "--yes" }, "Cannot write the backup zarvo.log", Both },
        RefusalCase { "Restore", "ro", { "restore" }, "Cannot restore the date of b.txt", Both },
        RefusalCase { "CopyInto", ".", { "copy", "--dir", "src", "--yes", "a.txt", "@ro" }, "Cannot create", Both },
        RefusalCase { "MoveInto", ".", { "move", "--dir", "src", "--yes", "a.txt", "@ro" }, "Cannot create", Both },
        RefusalCase {
            "MoveOut", ".", { "move", "--dir", "@ro", "--yes", "a.txt", "@src" }, "Cannot delete a.txt", { "ro" } },
        RefusalCase { "Attributes", "ro", { "attrib", "+h", "a.txt" }, "Cannot set the attributes of a.txt", Both },
        RefusalCase { "Delete", "ro", { "delete", "a.txt" }, "Cannot delete a.txt", Both },
        RefusalCase {
            "Rename", "ro", { "rename", "a.txt", "c.txt" }, "\"c.txt\" cannot be used as the new name", Both }),
    [](const auto& info) { return std::string(info.param.name); });

// A settings file saved through the logic where it was loaded from, now read-only.
class SettingsOnAReadOnlyMount : public SettingsRig {};

TEST_F(SettingsOnAReadOnlyMount, TheSaveIsReportedAndTheFileKept)
{
    auto path = MakeExample("work.zvs");
    Load(path);
    TypeFields({ "1", "2", "1999", "3", "4", "5" });
    settings.MarkChanged();
    // The example file has to be written before this mount. Being local to the test, the mount is
    // gone before the fixture is torn down.
    ScratchMount mount(MountKind::ReadOnlyBind, dir.Path());
    SKIP_UNLESS_MOUNTED(mount);
    const TreeState before = CaptureTree(dir.Path());

    EXPECT_EQ(settings.SaveSettings(), SaveResult::Failed);

    EXPECT_EQ(ShownTexts(), std::vector<std::string> { "35:" + path });
    EXPECT_EQ(CaptureTree(dir.Path()), before);
    // A failed save must not clear the mark, or the typed values would count as saved.
    EXPECT_EQ(settings.SettingsChanged, 1);
}

}
}
