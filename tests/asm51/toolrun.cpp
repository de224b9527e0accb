/*
 * Starts external tools for the tests without a shell and collects what they print. runTool builds
 * the child's environment with childEnvironment and the null-terminated pointer arrays with
 * pointers. It then spawns the program in its own process group, with stdin from one file and
 * stdout and stderr into another, and polls until the child ends or a deadline passes. Afterwards
 * it kills the whole group, reaps the child and reads the output file back with readFile. TempDir
 * gives a run a directory that is removed with the object.
 */
#include "toolrun.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Copies the caller's environment minus the four names it drops or replaces, then appends HOME and
// LC_ALL, so those two appear exactly once whatever the caller had. An entry without '=' is taken
// whole as its name.
std::vector<std::string> childEnvironment(const fs::path& home)
{
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "HOME" || name == "LC_ALL")
            continue;
        env.push_back(entry);
    }
    env.push_back("HOME=" + home.string());
    env.push_back("LC_ALL=C.UTF-8");
    return env;
}

// The pointers point into the strings' own buffers, so the strings must stay alive and unchanged
// until posix_spawn returns; the trailing nullptr is the terminator argv and envp require.
std::vector<char*> pointers(std::vector<std::string>& strings)
{
    std::vector<char*> p;
    for (auto& s : strings)
        p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

} // namespace

std::string ToolRun::describe() const
{
    std::ostringstream s;
    s << "command: " << commandLine << "\n";
    if (!started)
        s << "could not start: " << failure << "\n";
    else if (timedOut)
        s << "killed after its time limit ran out\n";
    else
        s << "exit code: " << exitCode << "\n";
    s << "output:\n" << output;
    // Keeps the description ending in a newline whether or not the tool's output did.
    if (!output.empty() && output.back() != '\n')
        s << "\n";
    return s.str();
}

std::optional<fs::path> findOnPath(const std::string& name)
{
    const char* path = std::getenv("PATH");
    // With PATH unset, a fixed list of the usual system directories is searched instead.
    std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    // The <= lets the entry after the final colon be examined too; "/a::/b" visits "/a", "" and
    // "/b", and an empty entry is skipped rather than meaning the current directory.
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos)
            end = dirs.size();
        const std::string dir = dirs.substr(start, end - start);
        if (!dir.empty()) {
            const fs::path candidate = fs::path(dir) / name;
            // Needs both execute permission and a regular file, so an executable directory of that
            // name is passed over.
            if (::access(candidate.c_str(), X_OK) == 0 && fs::is_regular_file(candidate))
                return candidate;
        }
        start = end + 1;
    }
    return std::nullopt;
}

ToolRun runTool(const fs::path& program, const std::vector<std::string>& args, const fs::path& workDir,
                const fs::path& stdinFile, const fs::path& outputFile, std::chrono::milliseconds timeout)
{
    ToolRun run;
    std::vector<std::string> argv{program.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    for (const auto& a : argv)
        run.commandLine += (run.commandLine.empty() ? "" : " ") + a;
    // Only for messages; the arguments reach the child as separate strings, never through a shell.
    run.commandLine += " < " + stdinFile.string() + "   (in " + workDir.string() + ")";

    std::vector<std::string> env = childEnvironment(workDir);
    std::vector<char*> argp = pointers(argv);
    std::vector<char*> envp = pointers(env);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);
    posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
    posix_spawn_file_actions_addopen(&actions, 0, stdinFile.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Descriptor 2 becomes a copy of 1, so stdout and stderr land in outputFile in the order
    // written.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // Its own process group, so a timeout can end the tool and whatever it started, and nothing
    // else.
    sigset_t noSignals;
    sigemptyset(&noSignals);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    // Group 0 makes the child's pid its group id, which kill(-pid) relies on; the empty mask and
    // default SIGPIPE stop the child inheriting blocked or ignored signals.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setsigmask(&attr, &noSignals);
    posix_spawnattr_setsigdefault(&attr, &defaults);

    pid_t pid = 0;
    // posix_spawn reports failure through its return value, not errno.
    const int rc = posix_spawn(&pid, program.c_str(), &actions, &attr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) {
        run.failure = std::string("posix_spawn: ") + std::strerror(rc);
        return run;
    }
    run.started = true;

    // Wait without reaping, so the group id cannot be handed to another process before the
    // group is cleared below.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        // Zeroed each pass because, with WNOHANG, a child still running leaves si_pid at 0, which
        // is how the check below tells it from an exited one.
        siginfo_t info{};
        const int w = ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT);
        if (w == 0 && info.si_pid == pid)
            break;
        if (w < 0 && errno != EINTR)
            break;
        if (std::chrono::steady_clock::now() >= deadline) {
            run.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(pause);
        // Sleeps 1, 2, 4, 8, 16, then 32 ms and stays at 32.
        if (pause < std::chrono::milliseconds(20))
            pause *= 2;
    }
    // Ends the tool on a timeout, and anything it left running in its group in any case.
    ::kill(-pid, SIGKILL);
    // After a timeout the reaped status is the SIGKILL, so exitCode becomes 137; describe reports
    // the timeout instead.
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        run.exitCode = 128 + WTERMSIG(status);
    run.output = readFile(outputFile);
    return run;
}

std::string readFile(const fs::path& file)
{
    // An empty file, or one that cannot be opened, gives an empty string.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool writeFile(const fs::path& file, const std::string& text)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing before the check lets a failed flush show in the returned bool.
    out.close();
    return static_cast<bool>(out);
}

TempDir::TempDir()
{
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec)
        base = "/tmp";
    // mkdtemp replaces the six X's in place; if it fails m_path stays empty and valid() is false.
    std::string pattern = (base / "zorvik-asm51-XXXXXX").string();
    if (::mkdtemp(pattern.data()))
        m_path = pattern;
}

TempDir::~TempDir()
{
    if (!m_path.empty()) {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        fs::remove_all(m_path, ec);
    }
}
