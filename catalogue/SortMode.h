#pragma once
#include <cstdint>

namespace zarvo {

// The four sort flags; every set flag is applied in this order, each ordering the result of
// the one before.
struct SortMode {
    int16_t SortByName { 1 };
    int16_t SortByType { 0 };
    int16_t SortBySize { 0 };
    int16_t SortByDate { 0 };
};

enum class SortKey { Name, Type, Size, Date };

}
