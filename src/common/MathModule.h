#pragma once

// Small stateless arithmetic shared by the drawing code, the figures and the
// analysis windows.
namespace MathModule {

// a when a < b, else b (b when they are equal).
inline double MinValue(double a, double b)
{
    return a < b ? a : b;
}
// a when a > b, else b (b when they are equal).
inline double MaxValue(double a, double b)
{
    return a > b ? a : b;
}

} // namespace MathModule
