// A fake of the delete pass for the copy tests: it records the positions it is given and
// deletes their files by name, read-only ones too; nothing more.
#include "FakeDeleteSelected.h"
#include "fileops/DeleteSelected.h"
#include "platform/DosFileOps.h"

namespace zarvo {

namespace test {
DeletePassRecord& FakeDeletePass()
{
    static DeletePassRecord record;
    return record;
}
}

DeleteOutcome DeleteSelected(const std::vector<int>& positions, FileOpsContext& context)
{
    test::FakeDeletePass().calls.push_back(positions);
    bool all = true;
    for (int position : positions) {
        const char* name = context.table[static_cast<size_t>(position)].Name;
        (void)SetFileAttributes(name, 0);
        all = DeleteFile(name).ok() && all;
    }
    return all ? DeleteOutcome::Deleted : DeleteOutcome::SomeFailed;
}

}
