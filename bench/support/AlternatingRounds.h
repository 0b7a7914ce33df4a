#pragma once

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

// Seconds one call of `op` takes.
template <class Op>
double SecondsOf(Op&& op)
{
    const auto start = std::chrono::steady_clock::now();
    std::forward<Op>(op)();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct BestTimes {
    double subject = std::numeric_limits<double>::max();
    double baseline = std::numeric_limits<double>::max();
    double Ratio() const { return subject / baseline; }
};

// Times a case and its baseline in alternating rounds and keeps the best of
// each, so that neither side pays for a colder cache or a busier moment. Each
// callable runs its side once and returns the time it took.
template <class TimeSubject, class TimeBaseline>
BestTimes BestOfAlternatingRounds(int rounds, TimeSubject timeSubject, TimeBaseline timeBaseline)
{
    BestTimes best;
    for (int round = 0; round < rounds; ++round) {
        best.subject = std::min(best.subject, double(timeSubject()));
        best.baseline = std::min(best.baseline, double(timeBaseline()));
    }
    return best;
}
