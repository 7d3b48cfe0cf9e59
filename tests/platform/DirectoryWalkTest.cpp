// The walk with each host call it makes failed in turn: every directory is visited, or it or one
// above it is reported as not read; none is left out unsaid.
#include "platform/host/DirectoryWalk.h"
#include "tests/support/HostFault.h"
#include "tests/support/TempDirectory.h"
#include <algorithm>
#include <cerrno>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zarvo::test {
namespace {

// Walks a small tree once undisturbed to learn its directories, then again and again with one host
// call failing, one call later in each round. Walk turns a walk into lists of visited and unread
// paths, and SaidOrVisited holds every directory of the undisturbed walk against those lists. The
// rounds end once the walk finishes without reaching the planned failure.
struct WalkRecord {
    std::vector<std::string> visited;
    std::vector<std::string> unread; // passed over as unreadable; "" for the start
};

WalkRecord Walk(const std::string& start)
{
    WalkRecord record;
    auto walk = DirectoryWalk::Start(start, DeviceRule::StayOnOne);
    if (!walk.ok()) {
        record.unread.push_back("");
        return record;
    }
    while (auto step = walk.value().Next()) {
        if (step->ok())
            record.visited.push_back(step->value().relative);
        else
            record.unread.push_back(step->error().relative);
    }
    return record;
}

bool SaidOrVisited(const std::string& directory, const WalkRecord& record)
{
    const auto& visited = record.visited;
    if (std::find(visited.begin(), visited.end(), directory) != visited.end())
        return true;
    return std::any_of(record.unread.begin(), record.unread.end(), [&](const std::string& unread) {
        // An unread "" covers the whole tree, and an unread "b" also covers "b/c". The added "/"
        // keeps "b" from covering a sibling such as "bc".
        return unread.empty() || directory == unread || directory.starts_with(unread + "/");
    });
}

TEST(DirectoryWalk, EveryFailedCallLeavesNoDirectoryOutUnsaid)
{
    TempDirectory dir;
    for (const char* name : { "tree", "tree/b", "tree/b/c", "tree/a", "tree/a/d" })
        dir.MakeDirectory(name);
    const WalkRecord clean = Walk(dir.HostPath("tree"));
    ASSERT_EQ(clean.visited, (std::vector<std::string> { "", "a", "a/d", "b", "b/c" }));
    ASSERT_TRUE(clean.unread.empty());

    for (uint64_t after = 0;; ++after) {
        FailHostCalls({ AllHostCalls, EIO, 1, after });
        const WalkRecord faulted = Walk(dir.HostPath("tree"));
        // A count of 0 means the walk needed no more than `after` calls, so each of its calls has
        // had its turn to fail.
        if (EndHostFault() == 0)
            break;
        SCOPED_TRACE("call " + std::to_string(after + 1) + " failed");
        for (const std::string& directory : clean.visited)
            EXPECT_TRUE(SaidOrVisited(directory, faulted)) << "'" << directory << "'";
    }
}

}
}
