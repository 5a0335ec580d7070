// A request, made from another thread, to stop a long evaluation or calculation run.
#pragma once

#include <atomic>
#include <cstdint>

namespace quaternionen {

class CancelToken {
public:
    void Cancel() noexcept { requested_.store(true, std::memory_order_relaxed); }
    bool Requested() const noexcept { return requested_.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> requested_{false};
};

// Thrown out of a long loop whose token is set. Like a fault, it ends the evaluation or the run:
// what was stored before it stays, nothing after it happens.
struct Cancelled {};

// The long loops look at their token once every this many rounds, so the look costs nothing
// measurable and a cancel takes effect within a few thousand rounds.
inline constexpr std::uint64_t kCancelCheckInterval = 4096;

inline void CheckCancel(const CancelToken* token, std::uint64_t round)
{
    if (round % kCancelCheckInterval == 0 && token != nullptr && token->Requested()) throw Cancelled{};
}

}  // namespace quaternionen
