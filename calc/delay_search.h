#pragma once
// The loop-count searches behind CalcDelayLoops, one per depth. The fast searches give exactly
// what visiting every count combination gives (same counts, same difference to the last bit);
// enumerateLoops is that visit itself, kept for tests and benchmarks to compare against.

#include "calc/delayresult.h"

#include <cstdint>
#include <optional>
#include <vector>

// Each search keeps the combination whose delay is the longest not above DelayUs and less than
// 10000 us below it (the first in enumeration order among equals), writes its counts into the
// first `depth` count fields of R (Count1 = innermost) and returns its difference, delay minus
// DelayUs, rounded to double. Nothing qualifies: no value, R untouched. MachineCycleUs > 0.
std::optional<double> SearchLoops1(TDelayResult& R, double DelayUs, double MachineCycleUs);
std::optional<double> SearchLoops2(TDelayResult& R, double DelayUs, double MachineCycleUs);
std::optional<double> SearchLoops3(TDelayResult& R, double DelayUs, double MachineCycleUs);
std::optional<double> SearchLoops4(TDelayResult& R, double DelayUs, double MachineCycleUs);

// The plain visit of all 255^depth combinations (depth 1 to 4); depth 4 takes tens of seconds.
std::optional<double> enumerateLoops(int depth, TDelayResult& R, double DelayUs, double MachineCycleUs);

// The two inner loops as one unit: every cycle count q = (2a + 3)b + 3 that counts a, b of 1 to 255
// give, with the lexicographically first (a, b) for each, and range minima over those pairs.
// Deeper routines are q * m + k for a few (m, k), so this table makes depths 2 to 4 cheap.
class TwoLoopTable {
public:
    static constexpr int64_t kMaxCycles = 130818;

    TwoLoopTable(); // builds the table; the searches share one built on first use
    static const TwoLoopTable& instance();

    uint32_t size() const { return static_cast<uint32_t>(m_cycles.size()); }
    // The i-th smallest two-loop cycle count.
    uint32_t cycles(uint32_t i) const { return m_cycles[i]; }
    // The first (a, b) for it, as (a - 1) * 255 + (b - 1): smaller means earlier in enumeration.
    uint16_t pairKey(uint32_t i) const { return m_keys[i]; }
    // How many two-loop cycle counts are <= q.
    uint32_t countUpTo(int64_t q) const;
    // Smallest pairKey(i) for first <= i <= last < size().
    uint16_t minPairKey(uint32_t first, uint32_t last) const;

private:
    static constexpr uint32_t kBlock = 16;

    std::vector<uint32_t> m_cycles;
    std::vector<uint16_t> m_keys;
    std::vector<uint64_t> m_present;     // bit q set when q is a two-loop cycle count
    std::vector<uint32_t> m_countBefore; // set bits in the words before each word
    std::vector<uint16_t> m_blockMin;    // sparse table over minima of kBlock keys, level-major
    uint32_t m_blocks = 0;
};
