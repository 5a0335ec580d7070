// One-shot speed of the interpreter (parse and evaluate a fresh text once, as the calculator does)
// against muparser on a generated corpus written in the subset both languages share with the same
// meaning, and against a floor: a pass that only visits every character once and converts each
// number with the interpreter's own reading of number tokens, which no evaluator can beat.
//
// Usage: interpreter_peer_bench [--quick] [--only ours|peer|floor|none]
//   --only runs just one side once over both corpora, for instruction counts under callgrind;
//   "none" only generates the corpora, whose count is to be subtracted from the others.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <muParser.h>

#include "core/runtime.h"
#include "bench/corpus.h"
#include "interpreter/interpreter.h"
// The floor converts numbers as the grammar itself does, so it needs the grammar's number token.
#include "interpreter/grammar.h"

using namespace quaternionen;

namespace {

// One session for every text, as the peer keeps one parser; the shared subset of the two
// languages neither reads nor writes anything the session keeps.
struct Ours {
    Session session;
    Evaluation WithCode(const Text& text) { return EvaluateExpression(session, text.ours, 1.0); }
    double operator()(const Text& text) { return WithCode(text).value; }
};

double Floor(const Text& text)
{
    return FloorPass(text.ours, [](const char* begin, const char* end, double& value) {
        const NumberToken token = ReadNumberToken(begin, end);
        value = token.value;
        return token.end;
    });
}

struct Peer {
    mu::Parser parser;
    double operator()(const Text& text)
    {
        parser.SetExpr(text.peer);
        return parser.Eval();
    }
};

// The best of several passes over the corpus, in seconds.
double TimePasses(const std::vector<Text>& corpus, const std::function<double(const Text&)>& evaluate, int passes)
{
    double best = 1e300;
    volatile double sink = 0;
    for (int pass = 0; pass < passes; ++pass) {
        const auto start = std::chrono::steady_clock::now();
        double sum = 0;
        for (const Text& text : corpus) sum += evaluate(text);
        const auto stop = std::chrono::steady_clock::now();
        sink = sink + sum;
        best = std::min(best, std::chrono::duration<double>(stop - start).count());
    }
    return best;
}

// Counts the texts whose values differ beyond a few units in the last place.
int Disagreements(const std::vector<Text>& corpus, Ours& evaluator, Peer& peer)
{
    int count = 0;
    for (const Text& text : corpus) {
        const Evaluation ours = evaluator.WithCode(text);
        const double theirs = peer(text);
        if (ours.code != 0) continue;  // our language's guards replaced a value; the peer has none
        if (std::fabs(ours.value - theirs) > 1e-9 * std::max(1.0, std::fabs(theirs))) {
            if (count < 5) std::printf("  differ: %s -> %.17g vs %.17g\n", text.ours.c_str(), ours.value, theirs);
            ++count;
        }
    }
    return count;
}

void Report(const char* name, const std::vector<Text>& corpus, int passes)
{
    Ours evaluator;
    Peer peer;
    const int differ = Disagreements(corpus, evaluator, peer);
    const double ours = TimePasses(corpus, std::ref(evaluator), passes);
    const double theirs = TimePasses(corpus, std::ref(peer), passes);
    const double floor = TimePasses(corpus, Floor, passes);
    std::printf("%s: %zu texts, values differ in %d\n", name, corpus.size(), differ);
    std::printf("  ours %.1f ms, muparser %.1f ms, floor %.1f ms\n", ours * 1e3, theirs * 1e3, floor * 1e3);
    std::printf("  speed over muparser %.1fx (goal >= 10), time over floor %.2fx (target <= 2.5)\n",
                theirs / ours, ours / floor);
}

}  // namespace

int main(int argc, char** argv)
{
    bool quick = false;
    const char* only = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0) quick = true;
        else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) only = argv[++i];
    }
    const auto shortTexts = Corpus(quick ? 10000 : 100000, 5, 30);
    const auto longTexts = Corpus(quick ? 1000 : 10000, 200, 2000);

    if (only) {
        // The side is chosen once, so that every side pays the same loop and nothing more.
        Ours evaluator;
        Peer peer;
        std::function<double(const Text&)> evaluate = Floor;
        if (std::strcmp(only, "ours") == 0) evaluate = std::ref(evaluator);
        if (std::strcmp(only, "peer") == 0) evaluate = std::ref(peer);
        double sum = 0;
        if (std::strcmp(only, "none") != 0)
            for (const auto* corpus : {&shortTexts, &longTexts})
                for (const Text& text : *corpus) sum += evaluate(text);
        std::printf("%s: checksum %g\n", only, sum);
        return 0;
    }
    Report("short texts (5-30 characters)", shortTexts, quick ? 3 : 5);
    Report("long texts (200-2000 characters)", longTexts, quick ? 3 : 5);
    return 0;
}
