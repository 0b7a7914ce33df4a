#pragma once

// The period the graph settings wizard showed last, in the running program;
// both 0 (1899-12-30) until the wizard has shown one. The chart settings take
// its start as the reference date they propose.
struct GraphPeriod {
    double start = 0.0;
    double end = 0.0;
};

inline GraphPeriod CurrentGraphPeriod;
