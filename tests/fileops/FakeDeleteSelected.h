#pragma once
// A stand-in for the delete pass, so that the copy tests see which sources a Move hands it.
#include <vector>

namespace zarvo::test {

struct DeletePassRecord {
    std::vector<std::vector<int>> calls; // the positions of each call
};
DeletePassRecord& FakeDeletePass();

}
