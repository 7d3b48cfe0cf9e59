#pragma once
// The four orders of the entry table. Each works in place and moves whole records.
#include "FileEntry.h"
#include "SortMode.h"
#include <span>

namespace zarvo {

// Name ascending, comparing the bytes as they stand.
void OrderByName(std::span<FileEntry> entries);
// Ext ascending, then Name ascending inside each run of equal Ext.
void OrderByType(std::span<FileEntry> entries);
// Size descending, then Date, then Time descending.
void OrderBySize(std::span<FileEntry> entries);
// Date descending, then Time, then Size descending.
void OrderByDate(std::span<FileEntry> entries);
// Every set flag in turn: name, type, size, date.
void ApplySortMode(std::span<FileEntry> entries, const SortMode& mode);

// The descending quicksort alone, without the tie pass.
enum class NumericKey { Size, Date };
void QuickSortDescending(std::span<FileEntry> entries, NumericKey key);

}
