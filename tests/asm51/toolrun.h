#pragma once
// Runs the external 8051 tools for the tests: a program found on PATH is started directly (no
// shell, so no text of ours is ever interpreted), in a folder of ours, with its standard input
// from a file, its output collected into a file, and it is killed together with everything it
// started once it overruns its time. Also a self-removing temporary folder and a small pool that
// runs independent tool jobs side by side.

#include <chrono>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct ToolRun {
    bool started = false;  // false: the program could not be started, see failure
    bool timedOut = false;
    int exitCode = -1;  // the exit status, or 128 + the signal that ended it
    std::string failure;
    std::string output;  // standard output and standard error, interleaved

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
template <class T>
class ParallelResults {
public:
    ParallelResults(std::size_t count, std::function<T(std::size_t)> work)
        : m_work(std::move(work)), m_promises(count)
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
