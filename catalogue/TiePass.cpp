#include "TiePass.h"
#include <algorithm>
#include <deque>
#include <functional>
#include <numeric>
#include <vector>

namespace zarvo {

// How the pass moves the entries of a run, by class (the entries of one tie key; class 0 has the
// greatest). At step i, position i takes the first entry of the best class left, and each class
// on the way gives its first entry to the place of the next better one: entry i is swapped with
// each later entry better than the one it holds by then. So a class moves only at the places of
// the better classes, wherever those entries are among themselves: the k-th step of the better
// classes' turns is at the k-th of their positions, and an entry of the class at position p has
// met them from the step that is the count of their positions below p. From that step on, each
// step of the better classes takes the first of the class's met entries behind the others it has
// met: a queue turned once a step. The class ends in the queue's order, then the entries that met
// none in their own. That is the pass's order, ties and all, in n log n and the turns of the
// queues, not in n^2 / 2 comparisons.

namespace {

size_t LowBit(size_t index)
{
    return index & (~index + 1);
}

// The positions of the better classes, counted below a position (a Fenwick tree).
class PositionCount {
public:
    explicit PositionCount(size_t size)
        : m_counts(size + 1, 0)
    {
    }

    void Add(size_t position)
    {
        for (size_t i = position + 1; i < m_counts.size(); i += LowBit(i))
            ++m_counts[i];
        ++m_total;
    }

    size_t Below(size_t position) const
    {
        size_t count = 0;
        for (size_t i = position; i > 0; i -= LowBit(i))
            count += m_counts[i];
        return count;
    }

    size_t Total() const { return m_total; }

private:
    std::vector<size_t> m_counts;
    size_t m_total { 0 };
};

void Turn(std::deque<size_t>& queue, size_t steps)
{
    if (queue.empty())
        return;
    for (size_t n = steps % queue.size(); n > 0; --n) {
        queue.push_back(queue.front());
        queue.pop_front();
    }
}

// One class's positions (ascending) in the order the pass leaves them, appended to `ordered`.
void AppendClass(std::span<const size_t> members, const PositionCount& better, std::vector<size_t>& ordered)
{
    std::deque<size_t> met;
    size_t lastStep = 0;
    size_t firstUnmet = members.size();
    for (size_t m = 0; m < members.size(); ++m) {
        const size_t step = better.Below(members[m]);
        if (step >= better.Total()) {
            firstUnmet = m;
            break;
        }
        Turn(met, step - lastStep);
        met.push_back(members[m]);
        lastStep = step;
    }
    Turn(met, better.Total() - lastStep);
    ordered.insert(ordered.end(), met.begin(), met.end());
    ordered.insert(ordered.end(), members.begin() + static_cast<std::ptrdiff_t>(firstUnmet), members.end());
}

void OrderRun(std::span<FileEntry> run, TieKey (*tieKey)(const FileEntry&))
{
    const size_t count = run.size();
    if (count < 2)
        return;
    std::vector<TieKey> keys(count);
    std::transform(run.begin(), run.end(), keys.begin(), tieKey);
    // The positions by class, best first, each class's in ascending order.
    std::vector<size_t> byClass(count);
    std::iota(byClass.begin(), byClass.end(), size_t { 0 });
    std::stable_sort(byClass.begin(), byClass.end(), [&](size_t a, size_t b) { return keys[a] > keys[b]; });
    PositionCount better(count);
    std::vector<size_t> ordered;
    ordered.reserve(count);
    for (size_t first = 0; first < count;) {
        size_t end = first + 1;
        while (end < count && keys[byClass[end]] == keys[byClass[first]])
            ++end;
        const std::span<const size_t> members(byClass.data() + first, end - first);
        AppendClass(members, better, ordered);
        for (size_t position : members)
            better.Add(position);
        first = end;
    }
    std::vector<FileEntry> entries;
    entries.reserve(count);
    for (size_t position : ordered)
        entries.push_back(run[position]);
    std::copy(entries.begin(), entries.end(), run.begin());
}

}

void TiePass(std::span<FileEntry> entries, int64_t (*primaryKey)(const FileEntry&), TieKey (*tieKey)(const FileEntry&))
{
    for (size_t start = 0; start < entries.size();) {
        size_t end = start + 1;
        while (end < entries.size() && primaryKey(entries[end]) == primaryKey(entries[start]))
            ++end;
        OrderRun(entries.subspan(start, end - start), tieKey);
        start = end;
    }
}

}
