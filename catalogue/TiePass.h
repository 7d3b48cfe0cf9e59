#pragma once
// The tie pass of the size and date orders: inside each run of entries of one primary key, for
// each entry i in turn and each later entry j of its run, i and j swap when j's tie key is the
// greater (the later date, the larger size). The order it leaves, among entries of equal tie
// keys too, is that of those n^2 / 2 comparisons; it is reached in far fewer steps where a run
// is long, as a listing of every match may make one.
#include "FileEntry.h"
#include <cstdint>
#include <span>
#include <utility>

namespace zarvo {

using TieKey = std::pair<int64_t, int64_t>;

void TiePass(std::span<FileEntry> entries, int64_t (*primaryKey)(const FileEntry&), TieKey (*tieKey)(const FileEntry&));

}
