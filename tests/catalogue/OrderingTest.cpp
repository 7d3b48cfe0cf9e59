/*
 * Checks the sort orders of the catalogue in two ways. Small tables written by hand go through
 * ApplySortMode and are compared with a listed order. Large generated tables are sorted both by
 * the real functions and by plain reference versions kept here, ReferenceQuickSort and then
 * ReferenceTiePass. The quicksort is not stable, so where it leaves entries with equal keys is
 * part of what is compared; the generated names are unique for that reason. Fixed seeds make the
 * tables the same on every run.
 */
#include "Entries.h"
#include "catalogue/Ordering.h"
#include "platform/dos/DosDateTime.h"
#include <gtest/gtest.h>
#include <random>
#include <tuple>

namespace zarvo {
namespace {

using test::MakeEntry;
using test::NamesOf;
using Names = std::vector<std::string>;

constexpr uint16_t Day(int year, int month = 6, int day = 1)
{
    return PackDosDate(year, month, day);
}
constexpr uint16_t At(int hour, int minute = 0)
{
    return PackDosTime(hour, minute, 0);
}

// Builds a mode with a single flag set. The array is indexed by the key's numeric value, so its
// order must match that of the SortKey enumerators; otherwise a case would sort by another key
// than it names.
SortMode Only(SortKey key)
{
    SortMode mode { 0, 0, 0, 0 };
    int16_t* flags[] = { &mode.SortByName, &mode.SortByType, &mode.SortBySize, &mode.SortByDate };
    *flags[static_cast<int>(key)] = 1;
    return mode;
}

struct OrderCase {
    const char* name;
    SortMode mode;
    std::vector<FileEntry> table;
    Names expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in place
// of the raw bytes of the struct.
void PrintTo(const OrderCase& c, std::ostream* out)
{
    *out << c.name;
}

class Orders : public testing::TestWithParam<OrderCase> {};

TEST_P(Orders, ListInTheDocumentedOrder)
{
    // A copy, since the parameter is const and the sort works in place.
    auto table = GetParam().table;
    ApplySortMode(table, GetParam().mode);
    EXPECT_EQ(NamesOf(table), GetParam().expected);
}

// README has no dot, so MakeEntry gives it the type ".!!!", which sorts ahead of ".BAT" because
// '!' is below the letters. The byte 0xC9 is 201 unsigned but -55 as a signed char, which would
// put its name first instead of last. 5000000000 cut to 32 bits would be 705032704 and fall behind
// BIG.
const OrderCase OrderCases[] = {
    { "NameAcrossAllGaps", Only(SortKey::Name),
        { MakeEntry("M.TXT"), MakeEntry("C.TXT"), MakeEntry("K"), MakeEntry("A.TXT"), MakeEntry("L.BAT"),
            MakeEntry("B"), MakeEntry("J.C"), MakeEntry("E.H"), MakeEntry("D.TXT"), MakeEntry("I"), MakeEntry("H.TXT"),
            MakeEntry("G.EXE"), MakeEntry("F.COM") },
        { "A.TXT", "B", "C.TXT", "D.TXT", "E.H", "F.COM", "G.EXE", "H.TXT", "I", "J.C", "K", "L.BAT", "M.TXT" } },
    // Bytes as they stand: upper case before '_' before lower case, shorter first, high bytes last.
    { "NameUpperCase", Only(SortKey::Name), { MakeEntry("A_B.TXT"), MakeEntry("AB.TXT") }, { "AB.TXT", "A_B.TXT" } },
    { "NameLowerCase", Only(SortKey::Name), { MakeEntry("ab.txt"), MakeEntry("a_b.txt") }, { "a_b.txt", "ab.txt" } },
    { "NameBytesUnsigned", Only(SortKey::Name),
        { MakeEntry("\xC9T\xC9.TXT"), MakeEntry("A.B"), MakeEntry("A"), MakeEntry("Z") },
        { "A", "A.B", "Z", "\xC9T\xC9.TXT" } },
    { "TypeNoExtensionFirst", Only(SortKey::Type),
        { MakeEntry("README"), MakeEntry("B.BAT"), MakeEntry("A.BAT"), MakeEntry("C.EXE") },
        { "README", "A.BAT", "B.BAT", "C.EXE" } },
    { "TypeNamesInsideLongRuns", Only(SortKey::Type),
        { MakeEntry("Q.TXT"), MakeEntry("B.C"), MakeEntry("P.TXT"), MakeEntry("Z.C"), MakeEntry("A.TXT"),
            MakeEntry("Y"), MakeEntry("K.C"), MakeEntry("C.TXT"), MakeEntry("X"), MakeEntry("A.C"), MakeEntry("R.TXT"),
            MakeEntry("B.TXT") },
        { "X", "Y", "A.C", "B.C", "K.C", "Z.C", "A.TXT", "B.TXT", "C.TXT", "P.TXT", "Q.TXT", "R.TXT" } },
    { "SizeLargestThenNewest", Only(SortKey::Size),
        { MakeEntry("A", 100, Day(1995)), MakeEntry("B", 100, Day(1996)), MakeEntry("C", 100, Day(1994)),
            MakeEntry("D", 200, Day(1990)) },
        { "D", "B", "A", "C" } },
    { "SizeSameDateLaterTimeFirst", Only(SortKey::Size),
        { MakeEntry("EARLY", 5, Day(1996), At(8)), MakeEntry("LATE", 5, Day(1996), At(20)),
            MakeEntry("NOON", 5, Day(1996), At(12)) },
        { "LATE", "NOON", "EARLY" } },
    { "SizeBeyondThirtyTwoBits", Only(SortKey::Size),
        { MakeEntry("SMALL", 1), MakeEntry("HUGE", 5000000000LL), MakeEntry("BIG", 2147483647) },
        { "HUGE", "BIG", "SMALL" } },
    { "DateNewestFirst", Only(SortKey::Date),
        { MakeEntry("OLD", 1, Day(1990)), MakeEntry("NEW", 1, Day(2020)), MakeEntry("MID", 1, Day(2005)) },
        { "NEW", "MID", "OLD" } },
    { "DateSameDayLaterTimeFirst", Only(SortKey::Date),
        { MakeEntry("EARLY", 1, Day(1996), At(8)), MakeEntry("LATE", 1, Day(1996), At(20)) }, { "LATE", "EARLY" } },
    { "DateSameMomentLargerFirst", Only(SortKey::Date),
        { MakeEntry("SMALL", 10, Day(1996), At(8)), MakeEntry("LARGE", 30, Day(1996), At(8)),
            MakeEntry("MEDIUM", 20, Day(1996), At(8)) },
        { "LARGE", "MEDIUM", "SMALL" } },
    // A settings file may set several flags: each orders the result of the one before.
    { "NameThenSizeGivesSizeOrder", SortMode { 1, 0, 1, 0 },
        { MakeEntry("A", 10), MakeEntry("B", 30), MakeEntry("C", 20) }, { "B", "C", "A" } },
    { "NoFlagKeepsScanOrder", SortMode { 0, 0, 0, 0 }, { MakeEntry("C"), MakeEntry("A"), MakeEntry("B") },
        { "C", "A", "B" } },
};

// GoogleTest builds the test names from the case names, so these must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, Orders, testing::ValuesIn(OrderCases), [](const auto& info) { return std::string(info.param.name); });

// The quicksort exactly as the steps give it, recursing into both parts.
void ReferenceQuickSort(std::vector<FileEntry>& a, bool bySize, int left, int right)
{
    // Both keys widen to 64 bits, so one loop serves size and date.
    auto key = [&](int index) { return bySize ? a[index].Size : static_cast<int64_t>(a[index].Date); };
    int i = left;
    int j = right;
    // Held as a value, not an index, because the swaps below may move the middle entry. For keys
    // 1, 3, 2 the pivot is 3: the first pass swaps to 3, 1, 2 and the call on the right part then
    // gives 3, 2, 1.
    int64_t pivot = key((left + right) / 2);
    do {
        // The strict comparison stops on keys equal to the pivot too, so equal entries do get
        // swapped. A >= here would leave them in a different order and the reference would no
        // longer match.
        while (key(i) > pivot && i < right)
            i++;
        while (key(j) < pivot && j > left)
            j--;
        // With i equal to j the swap does nothing, but both indexes still step on, and that ends
        // the loop.
        if (i <= j) {
            std::swap(a[i], a[j]);
            i++;
            j--;
        }
    } while (i <= j);
    // The indexes have crossed by now: left to j holds keys not below the pivot, i to right keys
    // not above it. A part of one entry needs no call.
    if (left < j)
        ReferenceQuickSort(a, bySize, left, j);
    if (i < right)
        ReferenceQuickSort(a, bySize, i, right);
}

// Kinds of key sequence for the generated tables; the last two are full of equal keys, where an
// unstable sort shows its exact steps.
enum class Shape { Random, Ascending, Descending, AllEqual, FewKeys };

const char* ShapeName(Shape shape)
{
    switch (shape) {
    case Shape::Random:
        return "random";
    case Shape::Ascending:
        return "ascending";
    case Shape::Descending:
        return "descending";
    case Shape::AllEqual:
        return "all equal";
    case Shape::FewKeys:
        return "few keys";
    }
    return "?";
}

// Fills a table whose size and date both follow the shape, so the same table serves either sort.
// The names F0, F1 and so on record the starting positions, which makes the final order of equal
// entries visible.
std::vector<FileEntry> MakeTable(std::mt19937& random, int count, Shape shape)
{
    std::vector<FileEntry> table;
    for (int n = 0; n < count; ++n) {
        int key = 0;
        switch (shape) {
        case Shape::Random:
            key = static_cast<int>(random() % 5000);
            break;
        case Shape::Ascending:
            key = n;
            break;
        case Shape::Descending:
            key = count - n;
            break;
        case Shape::AllEqual:
            key = 7;
            break;
        case Shape::FewKeys:
            key = static_cast<int>(random() % 4);
            break;
        }
        // The remainder makes some random entries share a date while their sizes differ: keys 200
        // and 4200 both give 200 past the first date, with sizes 600 and 12600. The sum stays well
        // inside 16 bits.
        auto date = static_cast<uint16_t>(Day(1990) + key % 4000);
        auto time = static_cast<uint16_t>(random() % 0xBF7D);
        table.push_back(MakeEntry("F" + std::to_string(n), key * 3, date, time));
    }
    return table;
}

TEST(QuickSortDescending, GivesTheOrderOfThePlainRecursion)
{
    std::mt19937 random(20240611);
    const Shape shapes[] = { Shape::Random, Shape::Ascending, Shape::Descending, Shape::AllEqual, Shape::FewKeys };
    const int counts[] = { 2, 3, 10, 57, 1024 };
    for (auto key : { NumericKey::Size, NumericKey::Date })
        for (auto shape : shapes)
            for (int count : counts)
                for (int round = 0; round < 3; ++round) {
                    SCOPED_TRACE(testing::Message() << (key == NumericKey::Size ? "by size, " : "by date, ")
                                                    << ShapeName(shape) << ", " << count << " entries");
                    auto table = MakeTable(random, count, shape);
                    // Copied before either sort runs, so both start from the same order.
                    auto expected = table;
                    ReferenceQuickSort(expected, key == NumericKey::Size, 0, count - 1);
                    QuickSortDescending(table, key);
                    // Names and not keys are compared: two tables with the same keys in order can
                    // still differ in where equal entries ended.
                    ASSERT_EQ(NamesOf(table), NamesOf(expected));
                }
}

// The tie passes exactly as the steps give them: every pair of a run compared in turn.
void ReferenceTiePass(std::vector<FileEntry>& a, bool bySize)
{
    // Expects a table already sorted by size or date, as a run is found only while its entries lie
    // next to each other.
    auto sameRun = [&](const FileEntry& x, const FileEntry& y) { return bySize ? x.Size == y.Size : x.Date == y.Date; };
    // The tie key is date then time within one size, and time then size within one date.
    auto key = [&](const FileEntry& x) {
        return bySize ? std::pair<int64_t, int64_t>(x.Date, x.Time) : std::pair<int64_t, int64_t>(x.Time, x.Size);
    };
    // Entry i is compared again after each swap, so it ends with the largest key left in its run.
    // Swapping over a distance can turn equal entries round: A, B, C with tie keys 1, 1, 2 become
    // C, B, A.
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = i + 1; j < a.size() && sameRun(a[j], a[i]); ++j)
            if (key(a[i]) < key(a[j]))
                std::swap(a[i], a[j]);
}

// Long runs of one size or one date with few tie keys, with many, and with every one alike:
// the names of equal entries end where the pair-by-pair pass leaves them.
TEST(OrderBySizeAndDate, TiesEndWhereThePassOfEveryPairLeavesThem)
{
    struct Case {
        const char* name;
        int primaryKeys; // distinct sizes or dates
        int tieKeys; // distinct dates and times, or times and sizes, within each; 0: each its own
    };
    const Case cases[] = { { "few ties", 3, 5 }, { "many ties", 2, 200 }, { "all tied", 1, 1 },
        { "no two alike", 1, 0 }, { "short runs", 400, 3 } };
    std::mt19937 random(31);
    for (const Case& c : cases)
        for (bool bySize : { true, false }) {
            SCOPED_TRACE(testing::Message() << c.name << (bySize ? ", by size" : ", by date"));
            std::vector<FileEntry> table;
            for (int n = 0; n < 1500; ++n) {
                const auto primary = static_cast<int>(random() % static_cast<unsigned>(c.primaryKeys));
                // With no tie keys the entry's own number is used, so no two entries of the run
                // tie fully.
                const int tie = c.tieKeys ? static_cast<int>(random() % static_cast<unsigned>(c.tieKeys)) : n;
                // The tie number is split over two fields so that different numbers give different
                // pairs. By size, 125 becomes 2 days on and time word 5; by date it becomes time
                // word 2 and size 25.
                const auto date = static_cast<uint16_t>(Day(1990) + (bySize ? tie / 60 : primary));
                const auto time = static_cast<uint16_t>(bySize ? tie % 60 : tie / 50);
                table.push_back(MakeEntry("F" + std::to_string(n), bySize ? primary : tie % 50, date, time));
            }
            auto expected = table;
            QuickSortDescending(expected, bySize ? NumericKey::Size : NumericKey::Date);
            ReferenceTiePass(expected, bySize);
            bySize ? OrderBySize(table) : OrderByDate(table);
            EXPECT_EQ(NamesOf(table), NamesOf(expected));
        }
}

TEST(OrderBySizeAndDate, RandomTablesEndFullyOrdered)
{
    std::mt19937 random(7);
    for (auto shape : { Shape::Random, Shape::FewKeys, Shape::AllEqual }) {
        SCOPED_TRACE(ShapeName(shape));
        auto bySize = MakeTable(random, 300, shape);
        OrderBySize(bySize);
        auto byDate = MakeTable(random, 300, shape);
        OrderByDate(byDate);
        // Comparing neighbours is enough, as the order is transitive. Full ties are allowed by GE,
        // and std::tie compares field by field in the order given, which is the sort's main key
        // followed by its tie keys.
        for (size_t i = 1; i < 300; ++i) {
            const auto& a = bySize[i - 1];
            const auto& b = bySize[i];
            EXPECT_GE(std::tie(a.Size, a.Date, a.Time), std::tie(b.Size, b.Date, b.Time)) << i;
            const auto& c = byDate[i - 1];
            const auto& d = byDate[i];
            EXPECT_GE(std::tie(c.Date, c.Time, c.Size), std::tie(d.Date, d.Time, d.Size)) << i;
        }
    }
}

}
}
