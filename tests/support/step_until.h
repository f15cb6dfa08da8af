#pragma once
// Stepping frames while a loopback server answers on its own thread: real time must pass
// between frames, and a test gives up after a bound instead of hanging.
#include <chrono>
#include <thread>

namespace test {

/** Calls step() until pred() holds; false once limit of real time has passed. */
template <typename Step, typename Pred>
bool step_until_real_time(Step step, Pred pred, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) return false;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace test
