/*
 * Runs the command-line program in a forked child whose standard input, output and error are
 * temporary files, waits for it, and reads output, error, exit status and ending signal back into
 * a CliOutput. RunCli passes a redirect that does nothing, while RunCliWithBrokenStdout passes one
 * that replaces descriptor 1 in the child after the files are in place, so its output file stays
 * empty. Lines splits captured text for comparisons.
 */
#include "cli_runner.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string TempPath(const char* what)
{
    // The pid keeps runs from separate test processes apart; within one process every run reuses
    // the same three names.
    return std::string(P_tmpdir) + "/quaternionen-test-" + std::to_string(getpid()) + "-" + what;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the program with standard input from a file and standard error into a file; standard
// output goes to a file too unless redirect, run in the child, sets it up otherwise.
template <typename Redirect>
CliOutput Run(const std::vector<std::string>& args, const std::string& input, Redirect redirect)
{
    const std::string inPath = TempPath("in"), outPath = TempPath("out"), errPath = TempPath("err");
    std::ofstream(inPath, std::ios::binary) << input;

    std::vector<char*> argv;
    std::string program = QUATERNIONEN_CLI;
    argv.push_back(program.data());
    // execv takes non-const char pointers, so the arguments are copied into strings whose buffers
    // can be handed over and outlive the fork.
    std::vector<std::string> copies = args;
    for (auto& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open(inPath.c_str(), O_RDONLY);
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        close(in);
        close(out);
        close(err);
        // An ignored SIGPIPE stays ignored across exec, so it is reset here in case the test
        // process ignores it.
        signal(SIGPIPE, SIG_DFL);
        // Called after descriptors 0 to 2 are set, so it can override standard output.
        redirect();
        execv(argv[0], argv.data());
        // Reached only if execv fails; _exit leaves the test process's buffers and exit handlers
        // alone.
        _exit(127);
    }
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);

    CliOutput result;
    result.out = ReadFile(outPath);
    result.err = ReadFile(errPath);
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    result.signal = WIFSIGNALED(wstatus) ? WTERMSIG(wstatus) : 0;
    std::remove(inPath.c_str());
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    return result;
}

}  // namespace

CliOutput RunCli(const std::vector<std::string>& args, const std::string& input)
{
    return Run(args, input, [] {});
}

CliOutput RunCliWithBrokenStdout(const std::vector<std::string>& args, BrokenStdout where)
{
    int pipeEnds[2] = {-1, -1};
    const bool viaPipe = where == BrokenStdout::ClosedPipe || where == BrokenStdout::ClosedPipeSigpipeIgnored;
    // Without a pipe the result is the default CliOutput: status -1, signal 0, empty text.
    if (viaPipe && pipe(pipeEnds) != 0) return {};
    // Closed before the fork, so the child inherits only a write end with no reader and its writes
    // fail with EPIPE or raise SIGPIPE.
    if (viaPipe) close(pipeEnds[0]);  // nobody will ever read
    CliOutput result = Run(args, "", [&] {
        switch (where) {
        case BrokenStdout::DevFull: {
            const int full = open("/dev/full", O_WRONLY);
            dup2(full, 1);
            close(full);
            break;
        }
        case BrokenStdout::Closed:
            close(1);
            break;
        case BrokenStdout::ClosedPipeSigpipeIgnored:
            signal(SIGPIPE, SIG_IGN);
            [[fallthrough]];
        case BrokenStdout::ClosedPipe:
            dup2(pipeEnds[1], 1);
            close(pipeEnds[1]);
            break;
        }
    });
    if (viaPipe) close(pipeEnds[1]);
    return result;
}

// For example "a\n\nb" gives "a", "" and "b", "a\n" gives only "a", and an empty text gives no
// lines.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start < text.size()) {
        const auto end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}
