// One full refresh of the file list for a directory of 1024 files: scan, order, every line built.
#include "catalogue/Catalogue.h"
#include "platform/dos/DosDrives.h"
#include "tests/support/Fakes.h"
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace zarvo;

// 1024 files of mixed names, sizes and times in a fresh directory made current.
class BenchDirectory {
public:
    // Names, sizes and times are computed from n, so separate runs sort the same data.
    BenchDirectory()
    {
        char pattern[] = "/tmp/zarvo-bench-XXXXXX";
        if (!mkdtemp(pattern))
            throw std::runtime_error("mkdtemp failed");
        m_root = pattern;
        const std::string config = m_root + "/config";
        const std::string work = m_root + "/work";
        std::filesystem::create_directories(config);
        std::filesystem::create_directories(work);
        // Set before the drives are initialised, so that a lookup of the configuration directory
        // finds this empty one and not the user's.
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        const char* extensions[] = { "txt", "doc", "c", "h", "exe", "dat", "", "bak" };
        for (int n = 0; n < WindowTableCapacity; ++n) {
            char name[16];
            const char* ext = extensions[n % 8];
            // 7919 shares no factor with 100000, so no two numbers repeat, and they come out of
            // order: 0, 7919, 15838. An empty extension also drops the dot.
            std::snprintf(name, sizeof name, "f%05d%s%s", (n * 7919) % 100000, *ext ? "." : "", ext);
            int fd = open((work + "/" + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            // Extends the empty file to its size without writing data. Sizes wrap at 70000, so n =
            // 535 gives 85 bytes.
            if (fd < 0 || ftruncate(fd, (n * 131) % 70000) != 0)
                throw std::runtime_error("cannot create a file");
            // The access time is left alone. Day and minute steps repeat together only after 97 *
            // 13 = 1261 files, so 1024 files all get different times; n = 100 lands 3 days and 9
            // minutes after the base. This must follow ftruncate, which can change the
            // modification time itself.
            timespec times[2] { { 0, UTIME_OMIT }, { 820000000 + (n % 97) * 86400 + (n % 13) * 60, 0 } };
            futimens(fd, times);
            close(fd);
        }
        if (!InitialiseDrives().ok() || !ChangeDirectoryToHost(work).ok())
            throw std::runtime_error("cannot enter the directory");
    }
    ~BenchDirectory()
    {
        std::error_code ignored;
        // The process stands inside the tree, so it leaves before the tree is removed. The error
        // code keeps a failed removal from throwing out of the destructor.
        if (chdir("/") == 0)
            std::filesystem::remove_all(m_root, ignored);
    }

private:
    std::string m_root;
};

// Built on the first call and shared by the benchmarks, so the files are created once and outside
// the timed loops; removed at normal exit.
BenchDirectory& Directory()
{
    static BenchDirectory directory;
    return directory;
}

// The key must be 0 to 3, in the order of OrderNames, and sets exactly one flag.
SortMode ModeFor(int64_t key)
{
    SortMode mode { 0, 0, 0, 0 };
    int16_t* flags[] = { &mode.SortByName, &mode.SortByType, &mode.SortBySize, &mode.SortByDate };
    *flags[key] = 1;
    return mode;
}

const char* const OrderNames[] = { "name", "type", "size", "date" };

void BM_FullRefresh(benchmark::State& state)
{
    Directory();
    test::FakeFileList list;
    test::FakeStatusLine status;
    test::FakeCursor cursor;
    Catalogue catalogue(list, status, cursor);
    catalogue.Sort = ModeFor(state.range(0));
    for (auto _ : state) {
        if (!catalogue.ScanDirectory().ok()) {
            state.SkipWithError("the scan failed");
            return;
        }
        benchmark::DoNotOptimize(list.lines.data());
    }
    // Checked after the timed loop, so it adds nothing to the measured time; the list still holds
    // the lines of the last pass.
    if (list.LineCount() != WindowTableCapacity)
        state.SkipWithError("the scan did not list every file");
    state.SetLabel(OrderNames[state.range(0)]);
    state.SetItemsProcessed(state.iterations() * WindowTableCapacity);
}
BENCHMARK(BM_FullRefresh)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// A View menu re-order: the same entries ordered and every line rebuilt, no scan.
void BM_Reorder(benchmark::State& state)
{
    Directory();
    test::FakeFileList list;
    test::FakeStatusLine status;
    test::FakeCursor cursor;
    Catalogue catalogue(list, status, cursor);
    if (!catalogue.ScanDirectory().ok()) {
        state.SkipWithError("the scan failed");
        return;
    }
    // The scan has already ordered this table once, by the mode a new Catalogue starts with.
    const EntryTable scanned = catalogue.Table;
    catalogue.Sort = ModeFor(state.range(0));
    for (auto _ : state) {
        // Puts the scan's order back; otherwise every pass after the first would sort entries
        // already in the wanted order. The copy is part of the measured time.
        catalogue.Table = scanned;
        catalogue.OrderCatalogue(WindowTableCapacity);
        benchmark::DoNotOptimize(list.lines.data());
    }
    state.SetLabel(OrderNames[state.range(0)]);
    state.SetItemsProcessed(state.iterations() * WindowTableCapacity);
}
// The range supplies the four keys that ModeFor and OrderNames accept.
BENCHMARK(BM_Reorder)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}

BENCHMARK_MAIN();
