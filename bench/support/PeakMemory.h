#pragma once

#include <fstream>
#include <string>

// The peak resident memory of the process (VmHWM), for benches that report
// the memory a case held at once.
namespace PeakMemory {

// Resets the peak to what is resident now, so that a case's own peak is read after it.
inline void Reset()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

inline double PeakMb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

} // namespace PeakMemory
