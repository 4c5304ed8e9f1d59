// Resident memory and CPU time of this process, for the long-run measurements.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

inline double ResidentMegabytes()
{
    long Pages = 0;
    long Resident = 0;
    std::ifstream("/proc/self/statm") >> Pages >> Resident;
    return static_cast<double>(Resident) * static_cast<double>(sysconf(_SC_PAGESIZE))
        / (1024.0 * 1024.0);
}

inline double CpuSeconds()
{
    rusage Usage {};
    getrusage(RUSAGE_SELF, &Usage);
    const auto Seconds = [](const timeval& Time) { return Time.tv_sec + Time.tv_usec / 1e6; };
    return Seconds(Usage.ru_utime) + Seconds(Usage.ru_stime);
}
