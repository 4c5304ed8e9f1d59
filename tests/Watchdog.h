// A bound of a test's own on something that could hang (a wait for a lock, a loop that a wrong
// value keeps spinning): past it the test process ends at once with a line saying what did not
// finish, instead of running on until CTest's timeout ends it without a word of why. The bound
// is far above what the work takes, so it says "hung", never "slow". Standard library only, for
// the model tests and the window tests alike.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

class TWatchdog {
public:
    TWatchdog(std::string What, std::chrono::milliseconds Bound)
        : Guard([this, What = std::move(What), Bound] {
              std::unique_lock Lock(Mutex);
              if (Finished.wait_for(Lock, Bound, [this] { return Done; }))
                  return;
              std::fprintf(stderr, "FAIL: %s did not finish within %lld ms\n", What.c_str(),
                  static_cast<long long>(Bound.count()));
              std::fflush(stderr);
              std::_Exit(EXIT_FAILURE);
          })
    {
    }

    ~TWatchdog()
    {
        {
            const std::lock_guard Lock(Mutex);
            Done = true;
        }
        Finished.notify_one();
        Guard.join();
    }

    TWatchdog(const TWatchdog&) = delete;
    TWatchdog& operator=(const TWatchdog&) = delete;

private:
    std::mutex Mutex;
    std::condition_variable Finished;
    bool Done = false;
    std::thread Guard; // last: it starts once the rest is made
};
