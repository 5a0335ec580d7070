// Instructions per expression of `quaternionen-cli --eval --stdin` on long texts (200-2000
// characters), counted with callgrind, against
//   - the floor: a pass that reads each line, visits every character once and converts every
//     number with std::from_chars, which no evaluator can beat, and
//   - the in-process evaluation of the same texts (EvaluateExpression on texts in memory),
// and the share of the conversion to Windows-1252 and of the output in the command line's count.
// Each side runs once over an empty input and once over the texts; the difference divided by
// the number of texts is its cost per expression, free of start-up and corpus loading.
//
// Usage: cli_batch_bench [--texts N] [--cli PATH]
//                                         runs every side under callgrind and reports; --cli
//                                         measures another build of the command line
//        cli_batch_bench --side floor     one side (floor: standard input; load, evaluate: FILE)
//        cli_batch_bench --side load|evaluate FILE
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "app/cli/line_reader.h"
#include "bench/corpus.h"
#include "interpreter/interpreter.h"

using namespace quaternionen;

namespace {

// ---------------------------------------------------------------------------------------------
// The sides, each run as its own process under callgrind.

double FloorOfLine(std::string_view line)
{
    return FloorPass(line, [](const char* begin, const char* end, double& value) {
        return std::from_chars(begin, end, value).ptr;
    });
}

int RunFloor()
{
    LineReader reader;
    std::string_view line;
    double sum = 0;
    while (NextLine(reader, line)) sum += FloorOfLine(line);
    std::printf("floor: checksum %g\n", sum);
    return 0;
}

std::vector<std::string> LoadLines(const char* path)
{
    LineReader reader;
    reader.descriptor = open(path, O_RDONLY);
    std::vector<std::string> lines;
    std::string_view line;
    while (NextLine(reader, line)) lines.emplace_back(line);
    close(reader.descriptor);
    return lines;
}

int RunInProcess(const char* path, bool evaluate)
{
    const std::vector<std::string> texts = LoadLines(path);
    double sum = 0;
    Session session;
    if (evaluate)
        for (const std::string& text : texts) sum += EvaluateExpression(session, text, 1.0).value;
    std::printf("%zu texts: checksum %g\n", texts.size(), sum);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Counting under callgrind.

// The instruction count callgrind reports for program run with standard input from inputPath.
long long CountInstructions(const std::vector<std::string>& program, const std::string& inputPath,
                            const std::vector<std::string>& callgrindOptions, const std::string& outPath)
{
    std::vector<std::string> args = {VALGRIND, "--tool=callgrind", "--callgrind-out-file=" + outPath};
    args.insert(args.end(), callgrindOptions.begin(), callgrindOptions.end());
    args.insert(args.end(), program.begin(), program.end());
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open(inputPath.c_str(), O_RDONLY);
        const int null = open("/dev/null", O_WRONLY);
        dup2(in, 0);
        dup2(null, 1);
        dup2(null, 2);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;

    std::ifstream out(outPath);
    for (std::string line; std::getline(out, line);)
        if (line.starts_with("totals: ") || line.starts_with("summary: ")) return std::atoll(line.c_str() + line.find(' ') + 1);
    return -1;
}

struct Side {
    const char* name;
    std::vector<std::string> program;
    std::vector<std::string> callgrindOptions;
    bool inputIsArgument = false;  // the texts' file is the last argument rather than standard input
};

// Instructions per text: the run over the texts less the run over an empty input.
double PerText(const Side& side, const std::string& dir, const std::string& texts, std::size_t count)
{
    const std::string empty = dir + "/empty.txt";
    auto run = [&](const std::string& input) {
        std::vector<std::string> program = side.program;
        if (side.inputIsArgument) program.push_back(input);
        return CountInstructions(program, input, side.callgrindOptions, dir + "/callgrind." + side.name);
    };
    const long long base = run(empty);
    const long long full = run(texts);
    if (base < 0 || full < 0) {
        std::printf("%s: the run under callgrind failed\n", side.name);
        std::exit(1);
    }
    return static_cast<double>(full - base) / static_cast<double>(count);
}

const char* Verdict(bool met)
{
    return met ? "met" : "MISSED";
}

int Report(std::size_t count, const char* self, const std::string& program)
{
    char dirTemplate[] = "/tmp/quaternionen-cli-bench-XXXXXX";
    if (!mkdtemp(dirTemplate)) return 1;
    const std::string dir = dirTemplate;
    const std::string texts = dir + "/texts.txt";
    std::size_t characters = 0;
    {
        std::ofstream out(texts, std::ios::binary);
        for (const Text& text : SpreadCorpus(count, 200, 2000)) {
            out << text.ours << '\n';
            characters += text.ours.size();
        }
        std::ofstream(dir + "/empty.txt");
    }

    const Side floor = {"floor", {self, "--side", "floor"}, {}};
    const Side load = {"load", {self, "--side", "load"}, {}, true};
    const Side evaluate = {"evaluate", {self, "--side", "evaluate"}, {}, true};
    const Side cli = {"cli", {program, "--eval", "--stdin"}, {}};
    // Only inside the conversion of a line and the writing of its output line (formatting the
    // number included), and the final flush.
    const Side edges = {"edges",
                        {program, "--eval", "--stdin"},
                        {"--collect-atstart=no", "--toggle-collect=Utf8ToCp1252(*",
                         "--toggle-collect=*Evaluator::Write*", "--toggle-collect=Finish(*"}};

    const double floorCost = PerText(floor, dir, texts, count);
    const double inProcess = PerText(evaluate, dir, texts, count) - PerText(load, dir, texts, count);
    const double cliCost = PerText(cli, dir, texts, count);
    const double edgesCost = PerText(edges, dir, texts, count);
    std::remove(texts.c_str());
    std::system(("rm -rf " + dir).c_str());

    std::printf("%zu texts of 200-2000 characters (%.0f on average), instructions per expression:\n", count,
                static_cast<double>(characters) / static_cast<double>(count));
    std::printf("  floor (read lines, visit characters, std::from_chars)  %10.0f\n", floorCost);
    std::printf("  in-process evaluation                                  %10.0f\n", inProcess);
    std::printf("  quaternionen-cli --eval --stdin                        %10.0f\n", cliCost);
    const double overFloor = cliCost / floorCost;
    const double overInProcess = cliCost / inProcess;
    const double edgesShare = edgesCost / cliCost;
    std::printf("  command line over the floor       %5.2fx  (goal <= 2.0x: %s)\n", overFloor, Verdict(overFloor <= 2.0));
    std::printf("  command line over in-process      %5.2fx  (goal <= 1.5x: %s)\n", overInProcess,
                Verdict(overInProcess <= 1.5));
    if (edgesCost > 0)
        std::printf("  conversion and output             %5.1f %% of the command line (goal < 10 %%: %s)\n",
                    100 * edgesShare, Verdict(edgesShare < 0.10));
    else
        std::printf("  conversion and output             not found under their names in this build\n");
    std::printf("  all but the evaluation            %5.1f %% of the command line\n",
                100 * (cliCost - inProcess) / cliCost);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--side") == 0) {
        if (std::strcmp(argv[2], "floor") == 0) return RunFloor();
        if (argc == 4 && std::strcmp(argv[2], "load") == 0) return RunInProcess(argv[3], false);
        if (argc == 4 && std::strcmp(argv[2], "evaluate") == 0) return RunInProcess(argv[3], true);
        std::fprintf(stderr, "cli_batch_bench: unknown side\n");
        return 2;
    }
    std::size_t count = 1000;
    std::string program = QUATERNIONEN_CLI;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--texts") == 0) count = std::strtoul(argv[i + 1], nullptr, 10);
        if (std::strcmp(argv[i], "--cli") == 0) program = argv[i + 1];
    }
    if (std::strlen(VALGRIND) == 0) {
        std::printf("cli_batch_bench: valgrind is not installed; nothing measured\n");
        return 0;
    }
    return Report(count, argv[0], program);
}
