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

// A size field of /proc/self/status ("VmHWM:", "VmRSS:") in MB; 0 when absent.
inline double StatusMb(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stod(line.substr(field.size())) / 1024.0;
    return 0;
}

inline double PeakMb()
{
    return StatusMb("VmHWM:");
}

// What is resident now.
inline double ResidentMb()
{
    return StatusMb("VmRSS:");
}

} // namespace PeakMemory
