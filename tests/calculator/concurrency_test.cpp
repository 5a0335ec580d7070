// Evaluations and runs on several threads at once, each on a session of its own, and a cancel
// from another thread. Built a second time with ThreadSanitizer by make test.
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

#include "calculator/calculation.h"
#include "core/cancel.h"
#include "interpreter/interpreter.h"

using namespace quaternionen;

namespace {

// Some fields read P, and "1;3" comes first, so each run's rows depend on the session it starts
// from.
const std::array<std::string, 8> kFields = {"1;3", "P*2", "MCARLO(100)", "LN(0-1)", "3", "1", "-1", "SIN(P)"};

std::vector<std::string> RowTexts(const CalculationResult& result)
{
    std::vector<std::string> texts;
    for (const ResultRow& row : result.rows) texts.push_back(RowText(row));
    return texts;
}

TEST(Concurrency, RunsOnCopiesOfOneSessionAgreeWithARunAlone)
{
    Session shared;
    shared.p = 5;
    shared.randomState = 777;
    // The reference: one run alone on a copy of the same session.
    Session alone = shared;
    const std::vector<std::string> expected = RowTexts(RunCalculation(alone, kFields));

    constexpr int kThreads = 4;
    std::array<std::vector<std::string>, kThreads> results;
    std::array<Session, kThreads> finalSessions;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            // Each thread takes its own copy, so the threads only read shared.
            Session copy = shared;  // only reads the shared session
            for (int round = 0; round < 20; ++round) {
                // A fresh copy every round, so all 20 rounds start from the same state and the
                // last round's rows and session are checked.
                Session fresh = copy;
                results[t] = RowTexts(RunCalculation(fresh, kFields));
                finalSessions[t] = fresh;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(results[t], expected) << "thread " << t;
        // A run leaves the same p and randomState whether it runs alone or beside other threads.
        EXPECT_EQ(finalSessions[t].p, alone.p);
        EXPECT_EQ(finalSessions[t].randomState, alone.randomState);
    }
    // The shared session is never written.
    EXPECT_EQ(shared.p, 5);
    EXPECT_EQ(shared.randomState, 777u);
}

TEST(Concurrency, ACancelFromAnotherThreadStopsALongRun)
{
    CancelToken token;
    Session session;
    std::array<std::string, 8> fields = DefaultFieldTexts();
    fields[3] = "0.9999999^2147483646";
    CalculationResult result;
    std::thread run([&] { result = RunCalculation(session, fields, &token); });
    // The cancel may come before or after the run has started; either way the run must end
    // cancelled.
    token.Cancel();
    run.join();
    EXPECT_TRUE(result.cancelled);
    EXPECT_TRUE(result.rows.empty());
}

TEST(Concurrency, PreviewsOnCopiesWhileARunWorks)
{
    CancelToken runToken;
    Session session;
    std::array<std::string, 8> fields = DefaultFieldTexts();
    fields[0] = "16777216~16777215";
    CalculationResult result;
    std::thread run([&] { result = RunCalculation(session, fields, &runToken); });
    // Previews get a session of their own; none of them touches the session of the running
    // calculation.
    const Session snapshot;  // what the window hands its previews: a copy taken on its own thread
    std::vector<std::thread> previews;
    std::array<double, 3> values{};
    for (int t = 0; t < 3; ++t) {
        previews.emplace_back([&, t] {
            Session copy = snapshot;
            values[t] = ReadField(copy, "2^10+" + std::to_string(t)).value;
        });
    }
    for (std::thread& preview : previews) preview.join();
    // Cancelled only after every preview has joined, so the previews overlap the run.
    runToken.Cancel();
    run.join();
    EXPECT_EQ(values, (std::array<double, 3>{1024, 1025, 1026}));
    EXPECT_TRUE(result.cancelled);
}

}  // namespace
