#include "Ordering.h"
#include "TiePass.h"
#include <algorithm>
#include <cstring>
#include <utility>

namespace zarvo {

namespace {

bool NameBefore(const FileEntry& a, const FileEntry& b)
{
    return std::strcmp(a.Name, b.Name) < 0; // the bytes as unsigned, shorter string first
}

bool TypeBefore(const FileEntry& a, const FileEntry& b)
{
    const int ext = std::strcmp(a.Ext, b.Ext);
    return ext < 0 || (ext == 0 && NameBefore(a, b));
}

int64_t KeyOf(NumericKey key, const FileEntry& e)
{
    return key == NumericKey::Size ? e.Size : e.Date;
}

// One partition step; leaves [left, j] and [i, right] to be sorted on their own.
std::pair<int, int> Partition(std::span<FileEntry> entries, NumericKey key, int left, int right)
{
    auto k = [&](int index) { return KeyOf(key, entries[static_cast<size_t>(index)]); };
    int i = left;
    int j = right;
    const int64_t pivot = k((left + right) / 2);
    do {
        while (k(i) > pivot && i < right)
            ++i;
        while (k(j) < pivot && j > left)
            --j;
        if (i <= j) {
            std::swap(entries[static_cast<size_t>(i)], entries[static_cast<size_t>(j)]);
            ++i;
            --j;
        }
    } while (i <= j);
    return { i, j };
}

// The two parts never overlap, so sorting the smaller one first by recursion and the larger
// one by looping gives the order of the plain two-way recursion with a stack of log2(n).
void QuickSort(std::span<FileEntry> entries, NumericKey key, int left, int right)
{
    while (left < right) {
        auto [i, j] = Partition(entries, key, left, right);
        if (j - left < right - i) {
            if (left < j)
                QuickSort(entries, key, left, j);
            left = i;
        } else {
            if (i < right)
                QuickSort(entries, key, i, right);
            right = j;
        }
    }
}

}

// A shown name is the directory's only one (an entry that two patterns list is the same record
// twice), so the order by name, and by type then name, is one order whatever sort gives it: the
// Shell sort with its gaps 9, 5, 3, 2, 1 and the exchange pass of the type order give this one in
// n^2 steps, std::sort in n log n, which a listing of every match needs.
void OrderByName(std::span<FileEntry> entries)
{
    std::sort(entries.begin(), entries.end(), NameBefore);
}

void OrderByType(std::span<FileEntry> entries)
{
    std::sort(entries.begin(), entries.end(), TypeBefore);
}

void QuickSortDescending(std::span<FileEntry> entries, NumericKey key)
{
    QuickSort(entries, key, 0, static_cast<int>(entries.size()) - 1);
}

void OrderBySize(std::span<FileEntry> entries)
{
    QuickSortDescending(entries, NumericKey::Size);
    TiePass(
        entries, [](const FileEntry& e) { return e.Size; },
        [](const FileEntry& e) {
            return TieKey { e.Date, e.Time };
        });
}

void OrderByDate(std::span<FileEntry> entries)
{
    QuickSortDescending(entries, NumericKey::Date);
    TiePass(
        entries, [](const FileEntry& e) { return static_cast<int64_t>(e.Date); },
        [](const FileEntry& e) {
            return TieKey { e.Time, e.Size };
        });
}

void ApplySortMode(std::span<FileEntry> entries, const SortMode& mode)
{
    if (mode.SortByName)
        OrderByName(entries);
    if (mode.SortByType)
        OrderByType(entries);
    if (mode.SortBySize)
        OrderBySize(entries);
    if (mode.SortByDate)
        OrderByDate(entries);
}

}
