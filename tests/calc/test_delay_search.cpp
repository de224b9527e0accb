/*
 * Checks the fast loop-count searches SearchLoops1 to SearchLoops4 against enumerateLoops, used as
 * the reference, over several machine cycles. The delays sit near ties, range ends and the 10000
 * us search window. Each search returns the chosen candidate's time minus the wanted delay, or
 * nothing, and writes the counts into the TDelayResult; both searches must agree to the bit and
 * leave the same fields untouched. Fixed cases pin four-loop results, the exclusive window edge
 * and nonsense delays. A last test checks TwoLoopTable's sorted distinct two-loop cycle counts,
 * counts-up-to and range minimum of pair keys against a direct walk.
 */
#include "calc/delay_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Machine cycles: 12 MHz at 1 and at 12 clocks, 11.0592 MHz at 12 clocks, 0.032768 MHz at 12
// clocks, and one far shorter than any real part.
const double kCycles[] = {1.0 / 12.0, 1.0, 1.0850694444444444, 366.2109375, 3e-9};

// Total machine cycles, RET included, of the shortest (all counts 1) and longest (all 255) routine
// per depth, indexed by depth.
constexpr int64_t kDepthMin[5] = {0, 5, 8, 11, 14};
constexpr int64_t kDepthMax[5] = {0, 513, 130818, 33358593, 8506441218};

// Depths other than 1 to 3 go to the four-loop search.
std::optional<double> fastSearch(int depth, TDelayResult& r, double delay, double cycle)
{
    switch (depth) {
    case 1: return SearchLoops1(r, delay, cycle);
    case 2: return SearchLoops2(r, delay, cycle);
    case 3: return SearchLoops3(r, delay, cycle);
    default: return SearchLoops4(r, delay, cycle);
    }
}

// The exact product is rounded once, so the time is the double nearest cycles * cycle.
double timeOf(int64_t cycles, double cycle)
{
    return static_cast<double>(static_cast<long double>(cycles) * cycle);
}

// Wanted delays for one depth and machine cycle: random times across the depth's range,
// exact multiples of reachable cycle counts (where several combinations tie) and their
// neighbouring doubles, and delays 10000 us above a reachable count, where the best candidate
// sits right at the edge of the search window.
std::vector<double> delaysFor(int depth, double cycle, int randomCount, std::mt19937_64& rng)
{
    std::vector<double> delays;
    // The range reaches one cycle beyond each end, so delays just outside the range are tried too.
    std::uniform_real_distribution<double> span(static_cast<double>(kDepthMin[depth]) - 1,
                                                static_cast<double>(kDepthMax[depth]) + 1);
    for (int i = 0; i < randomCount; ++i)
        delays.push_back(span(rng) * cycle);

    std::uniform_int_distribution<int> count(1, 255);
    auto reachable = [&] {
        // Totals include RET: one loop costs 2a + 3, and each further level multiplies by its
        // count and adds 3. For a = 2, b = 142 this gives 7*142 + 3 = 997.
        int64_t cycles = 2 * int64_t{count(rng)} + 3;
        for (int level = 2; level <= depth; ++level)
            cycles = cycles * count(rng) + 3;
        return cycles;
    };
    const int64_t ties[] = {reachable(), reachable(), kDepthMax[depth] - 2};
    for (int64_t c : ties) {
        const double exact = timeOf(c, cycle);
        delays.insert(delays.end(), {exact, std::nextafter(exact, 0.0), std::nextafter(exact, kInf)});
    }
    // 33228543 is the three-loop total just below the maximum; adding 10000 us puts that candidate
    // right at the window's edge.
    for (int64_t c : {reachable(), depth == 3 ? int64_t{33228543} : kDepthMax[depth] - 10}) {
        const double edge = static_cast<double>(static_cast<long double>(c) * cycle + 10000.0L);
        delays.insert(delays.end(), {edge, std::nextafter(edge, 0.0), std::nextafter(edge, kInf)});
    }
    return delays;
}

void expectSameAsEnumeration(int depth, double delay, double cycle)
{
    SCOPED_TRACE(testing::Message() << "depth " << depth << ", " << delay << " us at " << cycle);
    TDelayResult plain;
    TDelayResult fast;
    plain.Count5 = fast.Count5 = 7; // untouched fields must stay as they were
    plain.Count4 = fast.Count4 = 9;
    const std::optional<double> expected = enumerateLoops(depth, plain, delay, cycle);
    const std::optional<double> actual = fastSearch(depth, fast, delay, cycle);
    ASSERT_EQ(actual.has_value(), expected.has_value());
    if (expected) {
        // Signs are compared separately because 0.0 and -0.0 compare equal.
        EXPECT_EQ(std::signbit(*actual), std::signbit(*expected));
        EXPECT_EQ(*actual, *expected);
    }
    EXPECT_EQ(fast.Count1, plain.Count1);
    EXPECT_EQ(fast.Count2, plain.Count2);
    EXPECT_EQ(fast.Count3, plain.Count3);
    // Count4 is preset to 9, so a shallower search may change it only as the reference does.
    EXPECT_EQ(fast.Count4, plain.Count4);
    EXPECT_EQ(fast.Count5, 7);
}

class FastSearchMatchesEnumeration : public ::testing::TestWithParam<double> {};

TEST_P(FastSearchMatchesEnumeration, DepthsOneAndTwo)
{
    const double cycle = GetParam();
    // Fixed seeds give the same delays on every run.
    std::mt19937_64 rng(12345);
    for (int depth : {1, 2})
        for (double delay : delaysFor(depth, cycle, 60, rng))
            expectSameAsEnumeration(depth, delay, cycle);
}

TEST_P(FastSearchMatchesEnumeration, DepthThree)
{
    const double cycle = GetParam();
    std::mt19937_64 rng(54321);
    for (double delay : delaysFor(3, cycle, 4, rng))
        expectSameAsEnumeration(3, delay, cycle);
}

INSTANTIATE_TEST_SUITE_P(MachineCycles, FastSearchMatchesEnumeration, ::testing::ValuesIn(kCycles));

// At 1 us, 100000000 settles on the same counts as 99999993, 7 us short. 13.9 lies below the
// four-loop minimum, and 8506441217 has no candidate within 10000 us; a miss leaves the counts at
// 0.
TEST(FastSearch, KnownFourLoopResults)
{
    struct Case {
        double delay;
        std::optional<double> diff;
        uint16_t a, b, c, d;
    };
    const Case cases[] = {
        {33358594, 0.0, 5, 139, 190, 97},      {99999993, 0.0, 30, 229, 231, 30},
        {100000000, -7.0, 30, 229, 231, 30},   {8506441217, std::nullopt, 0, 0, 0, 0},
        {8506441218, 0.0, 255, 255, 255, 255}, {14, 0.0, 1, 1, 1, 1},
        {13.9, std::nullopt, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        TDelayResult r;
        EXPECT_EQ(SearchLoops4(r, c.delay, 1.0), c.diff);
        EXPECT_EQ(r.Count1, c.a);
        EXPECT_EQ(r.Count2, c.b);
        EXPECT_EQ(r.Count3, c.c);
        EXPECT_EQ(r.Count4, c.d);
    }
}

// A candidate exactly 10000 us short does not qualify; one a hair closer does. 33228543 is the
// next shorter three-loop delay below the three-loop maximum, 130050 cycles away.
TEST(FastSearch, WindowEdgeIsExclusive)
{
    for (double cycle : {1.0, 0.9375, 366.2109375}) { // products and sums here are exact
        SCOPED_TRACE(cycle);
        const double edge = 33228543 * cycle + 10000.0;
        TDelayResult r;
        // Both searches refuse the candidate exactly 10000 us short.
        EXPECT_FALSE(SearchLoops3(r, edge, cycle).has_value());
        EXPECT_FALSE(enumerateLoops(3, r, edge, cycle).has_value());
        const double inside = std::nextafter(edge, 0.0);
        EXPECT_EQ(SearchLoops3(r, inside, cycle), 33228543 * cycle - inside);
        EXPECT_GT(r.Count1, 0);
    }
}

TEST(FastSearch, NonsenseDelaysFindNothing)
{
    for (int depth = 1; depth <= 4; ++depth)
        for (double delay : {-1.0, 0.0, kInf, -kInf, std::nan("")}) {
            TDelayResult r;
            EXPECT_FALSE(fastSearch(depth, r, delay, 1.0).has_value()) << depth << " " << delay;
            if (depth <= 2) { // x87 arithmetic on inf and nan is slow: keep the plain run short
                EXPECT_FALSE(enumerateLoops(depth, r, delay, 1.0).has_value());
            }
        }
}

// The table against a direct walk over all (a, b).
TEST(TwoLoopTableTest, MatchesDirectWalk)
{
    // Keys number the pairs as (a - 1) * 255 + (b - 1), so walking a then b upward reaches each
    // total first with its smallest key. The total (2a + 3) * b + 3 is the slot index.
    const TwoLoopTable& table = TwoLoopTable::instance();
    std::vector<int> firstKey(TwoLoopTable::kMaxCycles + 1, -1);
    for (int a = 1; a <= 255; ++a)
        for (int b = 1; b <= 255; ++b) {
            int& slot = firstKey[static_cast<size_t>((2 * a + 3) * b + 3)];
            if (slot < 0)
                slot = (a - 1) * 255 + (b - 1);
        }
    std::vector<uint32_t> countUpTo;
    uint32_t n = 0;
    for (int q = 0; q <= TwoLoopTable::kMaxCycles; ++q) {
        if (firstKey[static_cast<size_t>(q)] >= 0) {
            ASSERT_LT(n, table.size());
            EXPECT_EQ(table.cycles(n), static_cast<uint32_t>(q));
            EXPECT_EQ(table.pairKey(n), firstKey[static_cast<size_t>(q)]);
            ++n;
        }
        // countUpTo(q) is the number of entries whose cycles are at most q.
        ASSERT_EQ(table.countUpTo(q), n) << q;
    }
    EXPECT_EQ(table.size(), n);
    EXPECT_EQ(table.countUpTo(-1), 0u);
    // Queries below or far above the range give 0 and the size.
    EXPECT_EQ(table.countUpTo(int64_t{1} << 40), n);

    std::mt19937_64 rng(7);
    std::uniform_int_distribution<uint32_t> index(0, n - 1);
    std::uniform_int_distribution<uint32_t> shortLength(0, 70);
    // minPairKey covers first through last inclusive: odd rounds use ranges of up to 71 entries,
    // even rounds arbitrary ones.
    for (int i = 0; i < 20000; ++i) {
        uint32_t first = index(rng);
        uint32_t last = i % 2 ? std::min(n - 1, first + shortLength(rng)) : index(rng);
        if (last < first)
            std::swap(first, last);
        uint16_t expected = 0xFFFF;
        for (uint32_t j = first; j <= last; ++j)
            expected = std::min(expected, table.pairKey(j));
        ASSERT_EQ(table.minPairKey(first, last), expected) << first << ".." << last;
    }
}

} // namespace
