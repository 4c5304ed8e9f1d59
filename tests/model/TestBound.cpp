// Every model test gets a bound of its own: a test still running past it (a sampler whose
// acceptance a NaN keeps at nothing loops for good) ends the run with a line naming it, instead
// of waiting for CTest's timeout. VELMORA_TEST_BOUND_S sets the bound in seconds for the long
// proofs; it is far above what any test takes, so it says "hung", never "slow".
#include "Watchdog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr int kDefaultBoundS = 120;

std::chrono::seconds Bound()
{
    const char* Set = std::getenv("VELMORA_TEST_BOUND_S");
    const int Seconds = Set ? std::atoi(Set) : 0;
    return std::chrono::seconds(Seconds > 0 ? Seconds : kDefaultBoundS);
}

class TBoundListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& Test) override
    {
        Guard = std::make_unique<TWatchdog>(
            std::string(Test.test_suite_name()) + "." + Test.name(), Bound());
    }
    void OnTestEnd(const testing::TestInfo&) override { Guard.reset(); }

    std::unique_ptr<TWatchdog> Guard;
};

// Before main(): googletest's own main then runs every test under the listener.
const bool Installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new TBoundListener);
    return true;
}();

} // namespace
