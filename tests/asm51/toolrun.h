#pragma once
// Runs the external 8051 tools for the tests: a program found on PATH is started directly (no
// shell, so no text of ours is ever interpreted), in a folder of ours, with its standard input
// from a file, its output collected into a file, and it is killed together with everything it
// started once it overruns its time. Also a self-removing temporary folder, a small pool that
// runs independent tool jobs side by side, and a test fixture that uses it for a table of cases.

#include <chrono>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

struct ToolRun {
    bool started = false; // false: the program could not be started, see failure
    bool timedOut = false;
    int exitCode = -1; // the exit status, or 128 + the signal that ended it
    std::string failure;
    std::string output; // standard output and standard error, interleaved

    bool succeeded() const { return started && !timedOut && exitCode == 0; }
    // Command line, outcome and output, for assertion messages.
    std::string describe() const;
    std::string commandLine;
};

std::optional<std::filesystem::path> findOnPath(const std::string& name);

// The child gets the caller's environment without DISPLAY and WAYLAND_DISPLAY (the tools must
// work without a display), with HOME set to workDir (mcu8051ide needs one and must not touch the
// real one) and LC_ALL=C.UTF-8.
ToolRun runTool(const std::filesystem::path& program, const std::vector<std::string>& args,
                const std::filesystem::path& workDir, const std::filesystem::path& stdinFile,
                const std::filesystem::path& outputFile, std::chrono::milliseconds timeout);

std::string readFile(const std::filesystem::path& file);
bool writeFile(const std::filesystem::path& file, const std::string& text);

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    bool valid() const { return !m_path.empty(); }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Runs work(0) .. work(count - 1) on a few threads as soon as it is built; get(i) waits for
// result i. An exception thrown by work(i) comes out of get(i).
template <class T> class ParallelResults {
public:
    ParallelResults(std::size_t count, std::function<T(std::size_t)> work) : m_work(std::move(work)), m_promises(count)
    {
        for (auto& p : m_promises)
            m_futures.push_back(p.get_future().share());
        std::size_t threads = std::thread::hardware_concurrency();
        if (threads == 0)
            threads = 2;
        if (threads > count)
            threads = count;
        for (std::size_t t = 0; t < threads; ++t)
            m_threads.emplace_back([this] { drain(); });
    }
    ~ParallelResults()
    {
        for (auto& t : m_threads)
            t.join();
    }
    ParallelResults(const ParallelResults&) = delete;
    ParallelResults& operator=(const ParallelResults&) = delete;

    const T& get(std::size_t i) const { return m_futures.at(i).get(); }

private:
    void drain()
    {
        for (;;) {
            std::size_t i;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_next >= m_promises.size())
                    return;
                i = m_next++;
            }
            try {
                m_promises[i].set_value(m_work(i));
            } catch (...) {
                m_promises[i].set_exception(std::current_exception());
            }
        }
    }

    std::function<T(std::size_t)> m_work;
    std::vector<std::promise<T>> m_promises;
    std::vector<std::shared_future<T>> m_futures;
    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::size_t m_next = 0;
};

// A parameterised test fixture: Base is ::testing::TestWithParam<Case>, kCases the array of cases
// (each with a unique `name`) it is instantiated with. Every case is worked out by kRun side by
// side as the suite starts; outcome() waits for that of the test's own case.
template <class Base, const auto& kCases, auto kRun> class ParallelCases : public Base {
public:
    using Outcome = std::decay_t<decltype(kRun(kCases[0]))>;

protected:
    static void SetUpTestSuite()
    {
        s_results = std::make_unique<ParallelResults<Outcome>>(std::size(kCases),
                                                               [](std::size_t i) { return kRun(kCases[i]); });
    }
    static void TearDownTestSuite() { s_results.reset(); }

    const Outcome& outcome() const
    {
        std::size_t i = 0;
        while (std::string(kCases[i].name) != this->GetParam().name)
            ++i;
        return s_results->get(i);
    }

private:
    inline static std::unique_ptr<ParallelResults<Outcome>> s_results;
};
