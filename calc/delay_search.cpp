#include "calc/delay_search.h"

#include <algorithm>

namespace {

constexpr int kCountMax = 255;
constexpr double kWindowUs = 10000.0;
constexpr uint16_t kNoKey = 0xFFFF;
constexpr int64_t kDepthMaxCycles[5] = {0, 513, 130818, 33358593, 8506441218};

// A candidate's difference as the enumeration compares it: extended precision, stored as double.
// Every step rounds monotonically, so it never decreases as the cycle count grows; the fast
// searches rest on that.
inline double cycleDiff(int64_t cycles, long double t, long double d)
{
    return static_cast<double>(static_cast<long double>(cycles) * t - d);
}

// Largest C in [0, limit] with cycleDiff(C) <= 0 (0 when there is none).
int64_t lastNotAbove(int64_t limit, long double t, long double d)
{
    int64_t lo = 0;
    int64_t hi = limit;
    while (lo < hi) {
        const int64_t mid = lo + (hi - lo + 1) / 2;
        if (cycleDiff(mid, t, d) <= 0.0)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

// Smallest C in [0, limit] with cycleDiff(C) >= diff; limit itself must qualify.
int64_t firstAtLeast(int64_t limit, double diff, long double t, long double d)
{
    int64_t lo = 0;
    int64_t hi = limit;
    while (lo < hi) {
        const int64_t mid = lo + (hi - lo) / 2;
        if (cycleDiff(mid, t, d) >= diff)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

// A routine of depth 2 to 4 takes q * m + k cycles, q the two-loop cycle count of (a, b):
// depth 2 is q itself, depth 3 is q*c + 3, depth 4 is (q*c + 3)*d + 3 = q*(c*d) + 3d + 3.
// The groups (c, d) come in enumeration order, d varying fastest.
template <class F> void forEachGroup(int depth, F&& f)
{
    if (depth == 2) {
        f(int64_t{1}, int64_t{0}, 0, 0);
        return;
    }
    for (int c = 1; c <= kCountMax; ++c) {
        if (depth == 3) {
            f(int64_t{c}, int64_t{3}, c, 0);
            continue;
        }
        for (int d = 1; d <= kCountMax; ++d)
            f(int64_t{c} * d, int64_t{3} * d + 3, c, d);
    }
}

// The enumeration keeps the first combination (in the order a, b, c, d) with the largest
// difference <= 0 above -10000 us. Since the difference is monotone in the cycle count, that is
// the largest reachable count cmax not above the wanted delay, and the winner is the first
// combination whose count lies in [low, cmax], low being the first count with cmax's difference.
std::optional<double> searchDeep(int depth, TDelayResult& R, double DelayUs, double MachineCycleUs)
{
    const TwoLoopTable& table = TwoLoopTable::instance();
    const long double t = MachineCycleUs;
    const long double d = DelayUs;

    const int64_t top = lastNotAbove(kDepthMaxCycles[depth], t, d);
    int64_t cmax = -1;
    forEachGroup(depth, [&](int64_t m, int64_t k, int, int) {
        if (top < k)
            return;
        const uint32_t n = table.countUpTo((top - k) / m);
        if (n != 0)
            cmax = std::max(cmax, int64_t{table.cycles(n - 1)} * m + k);
    });
    if (cmax < 0)
        return std::nullopt;
    const double best = cycleDiff(cmax, t, d);
    if (!(best <= 0.0 && best > -kWindowUs))
        return std::nullopt;
    const int64_t low = firstAtLeast(cmax, best, t, d);

    uint16_t bestKey = kNoKey;
    int bestC = 0;
    int bestD = 0;
    forEachGroup(depth, [&](int64_t m, int64_t k, int c, int dd) {
        if (cmax < k)
            return;
        const int64_t qHigh = (cmax - k) / m;
        const int64_t qLow = low <= k ? 0 : (low - k + m - 1) / m;
        if (qLow > qHigh)
            return;
        const uint32_t first = table.countUpTo(qLow - 1);
        const uint32_t end = table.countUpTo(qHigh);
        if (first >= end)
            return;
        const uint16_t key = table.minPairKey(first, end - 1);
        if (key < bestKey) {
            bestKey = key;
            bestC = c;
            bestD = dd;
        }
    });
    if (bestKey == kNoKey) // cannot happen: cmax itself lies in its group's range
        return std::nullopt;

    R.Count1 = static_cast<uint16_t>(bestKey / kCountMax + 1);
    R.Count2 = static_cast<uint16_t>(bestKey % kCountMax + 1);
    if (depth >= 3)
        R.Count3 = static_cast<uint16_t>(bestC);
    if (depth >= 4)
        R.Count4 = static_cast<uint16_t>(bestD);
    return best;
}

} // namespace

std::optional<double> enumerateLoops(int depth, TDelayResult& R, double DelayUs, double MachineCycleUs)
{
    if (depth < 1 || depth > 4)
        return std::nullopt;
    const long double t = MachineCycleUs;
    const long double dl = DelayUs;
    double best = -kWindowUs;
    bool found = false;
    uint16_t kept[4] = {};
    auto consider = [&](int64_t cycles, int a, int b, int c, int d) {
        const double diff = cycleDiff(cycles, t, dl);
        if (diff <= 0.0 && diff > best) {
            best = diff;
            found = true;
            kept[0] = static_cast<uint16_t>(a);
            kept[1] = static_cast<uint16_t>(b);
            kept[2] = static_cast<uint16_t>(c);
            kept[3] = static_cast<uint16_t>(d);
        }
    };
    for (int a = 1; a <= kCountMax; ++a) {
        const int64_t c1 = 2 * int64_t{a} + 3;
        if (depth == 1) {
            consider(c1, a, 0, 0, 0);
            continue;
        }
        for (int b = 1; b <= kCountMax; ++b) {
            const int64_t c2 = c1 * b + 3;
            if (depth == 2) {
                consider(c2, a, b, 0, 0);
                continue;
            }
            for (int c = 1; c <= kCountMax; ++c) {
                const int64_t c3 = c2 * c + 3;
                if (depth == 3) {
                    consider(c3, a, b, c, 0);
                    continue;
                }
                for (int d = 1; d <= kCountMax; ++d)
                    consider(c3 * d + 3, a, b, c, d);
            }
        }
    }
    if (!found)
        return std::nullopt;
    uint16_t* counts[4] = {&R.Count1, &R.Count2, &R.Count3, &R.Count4};
    for (int i = 0; i < depth; ++i)
        *counts[i] = kept[i];
    return best;
}

std::optional<double> SearchLoops1(TDelayResult& R, double DelayUs, double MachineCycleUs)
{
    return enumerateLoops(1, R, DelayUs, MachineCycleUs); // 255 candidates: nothing to gain
}

std::optional<double> SearchLoops2(TDelayResult& R, double DelayUs, double MachineCycleUs)
{
    return searchDeep(2, R, DelayUs, MachineCycleUs);
}

std::optional<double> SearchLoops3(TDelayResult& R, double DelayUs, double MachineCycleUs)
{
    return searchDeep(3, R, DelayUs, MachineCycleUs);
}

std::optional<double> SearchLoops4(TDelayResult& R, double DelayUs, double MachineCycleUs)
{
    return searchDeep(4, R, DelayUs, MachineCycleUs);
}

TwoLoopTable::TwoLoopTable()
{
    // Visiting (a, b) in enumeration order, the first pair to reach a count is the one to keep.
    std::vector<uint16_t> firstKey(kMaxCycles + 1, kNoKey);
    for (int a = 1; a <= kCountMax; ++a)
        for (int b = 1; b <= kCountMax; ++b) {
            uint16_t& slot = firstKey[static_cast<size_t>((2 * a + 3) * b + 3)];
            if (slot == kNoKey)
                slot = static_cast<uint16_t>((a - 1) * kCountMax + (b - 1));
        }

    m_present.assign(static_cast<size_t>(kMaxCycles / 64 + 1), 0);
    for (int64_t q = 0; q <= kMaxCycles; ++q) {
        if (firstKey[static_cast<size_t>(q)] == kNoKey)
            continue;
        m_cycles.push_back(static_cast<uint32_t>(q));
        m_keys.push_back(firstKey[static_cast<size_t>(q)]);
        m_present[static_cast<size_t>(q / 64)] |= uint64_t{1} << (q % 64);
    }
    m_countBefore.resize(m_present.size());
    uint32_t running = 0;
    for (size_t w = 0; w < m_present.size(); ++w) {
        m_countBefore[w] = running;
        running += static_cast<uint32_t>(__builtin_popcountll(m_present[w]));
    }

    m_blocks = (size() + kBlock - 1) / kBlock;
    const int levels = 32 - __builtin_clz(m_blocks);
    m_blockMin.assign(static_cast<size_t>(levels) * m_blocks, kNoKey);
    for (uint32_t i = 0; i < size(); ++i) {
        uint16_t& slot = m_blockMin[i / kBlock];
        slot = std::min(slot, m_keys[i]);
    }
    for (int level = 1; level < levels; ++level) {
        const uint16_t* prev = &m_blockMin[static_cast<size_t>(level - 1) * m_blocks];
        uint16_t* cur = &m_blockMin[static_cast<size_t>(level) * m_blocks];
        const uint32_t half = uint32_t{1} << (level - 1);
        for (uint32_t i = 0; i + 2 * half <= m_blocks; ++i)
            cur[i] = std::min(prev[i], prev[i + half]);
    }
}

const TwoLoopTable& TwoLoopTable::instance()
{
    static const TwoLoopTable table;
    return table;
}

uint32_t TwoLoopTable::countUpTo(int64_t q) const
{
    if (q < 0)
        return 0;
    if (q >= kMaxCycles)
        return size();
    const size_t word = static_cast<size_t>(q / 64);
    const unsigned bit = static_cast<unsigned>(q % 64);
    const uint64_t mask = bit == 63 ? ~uint64_t{0} : (uint64_t{1} << (bit + 1)) - 1;
    return m_countBefore[word] + static_cast<uint32_t>(__builtin_popcountll(m_present[word] & mask));
}

uint16_t TwoLoopTable::minPairKey(uint32_t first, uint32_t last) const
{
    auto scan = [this](uint32_t from, uint32_t to) {
        uint16_t m = kNoKey;
        for (uint32_t i = from; i <= to; ++i)
            m = std::min(m, m_keys[i]);
        return m;
    };
    const uint32_t firstBlock = first / kBlock;
    const uint32_t lastBlock = last / kBlock;
    if (lastBlock - firstBlock <= 1)
        return scan(first, last);
    uint16_t m = std::min(scan(first, (firstBlock + 1) * kBlock - 1), scan(lastBlock * kBlock, last));
    const uint32_t lo = firstBlock + 1;
    const uint32_t hi = lastBlock - 1;
    const int level = 31 - __builtin_clz(hi - lo + 1);
    const uint16_t* row = &m_blockMin[static_cast<size_t>(level) * m_blocks];
    return std::min({m, row[lo], row[hi + 1 - (uint32_t{1} << level)]});
}
