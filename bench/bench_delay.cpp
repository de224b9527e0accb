// Times of the delay-loop searches at a 1 us machine cycle. The worst case visits every (c, d)
// group of the four-loop search and finds nothing: 8506441217 us, just under the longest delay,
// whose next shorter four-loop delay lies more than 10000 us below.
//
//   bench_delay            the fast searches and the one-time table build
//   bench_delay --plain    also the plain enumeration of all 4228250625 four-loop combinations
//                          for the worst case (tens of seconds), checked against the fast search

#include "calc/delay.h"
#include "calc/delay_search.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

constexpr double kWorstDelay = 8506441217.0;

void BM_TwoLoopTableBuild(benchmark::State& state)
{
    for (auto _ : state) {
        TwoLoopTable table;
        benchmark::DoNotOptimize(table.size());
    }
    state.SetLabel("one-time build, shared by every search");
}
BENCHMARK(BM_TwoLoopTableBuild)->Unit(benchmark::kMicrosecond);

void searchBench(benchmark::State& state, int depth, double delay)
{
    TwoLoopTable::instance();
    for (auto _ : state) {
        TDelayResult r;
        auto found = depth == 3 ? SearchLoops3(r, delay, 1.0) : SearchLoops4(r, delay, 1.0);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(r);
    }
}

void BM_FourLoopWorstCase(benchmark::State& state)
{
    searchBench(state, 4, kWorstDelay);
}
BENCHMARK(BM_FourLoopWorstCase)->Unit(benchmark::kMillisecond);

// A four-loop delay with a candidate: the second pass over the groups runs too.
void BM_FourLoopFound(benchmark::State& state)
{
    searchBench(state, 4, 100000000.0);
}
BENCHMARK(BM_FourLoopFound)->Unit(benchmark::kMillisecond);

void BM_ThreeLoopFound(benchmark::State& state)
{
    searchBench(state, 3, 29967402.0);
}
BENCHMARK(BM_ThreeLoopFound)->Unit(benchmark::kMicrosecond);

// The whole call as the delay page makes it, text included (the question answered Yes).
void BM_MakeAsmDelayWorstCase(benchmark::State& state)
{
    TwoLoopTable::instance();
    for (auto _ : state)
        benchmark::DoNotOptimize(MakeAsmDelay(kWorstDelay, 1.0));
}
BENCHMARK(BM_MakeAsmDelayWorstCase)->Unit(benchmark::kMillisecond);

void BM_FourLoopPlainEnumeration(benchmark::State& state)
{
    TDelayResult fast;
    const auto expected = SearchLoops4(fast, kWorstDelay, 1.0);
    for (auto _ : state) {
        TDelayResult r;
        const auto found = enumerateLoops(4, r, kWorstDelay, 1.0);
        benchmark::DoNotOptimize(r);
        if (found != expected || r.Count1 != fast.Count1 || r.Count2 != fast.Count2 || r.Count3 != fast.Count3 ||
            r.Count4 != fast.Count4)
            state.SkipWithError("the fast search disagrees with the enumeration");
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> args;
    bool plain = false;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--plain") == 0)
            plain = true;
        else
            args.push_back(argv[i]);
    }
    if (plain)
        benchmark::RegisterBenchmark("BM_FourLoopPlainEnumeration", BM_FourLoopPlainEnumeration)
            ->Unit(benchmark::kSecond)
            ->Iterations(1);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
