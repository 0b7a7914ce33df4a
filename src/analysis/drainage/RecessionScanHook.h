#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

// What the threshold effective-rainfall dialog reaches through the recession
// scan, which stands above the judgement.
namespace RecessionScanHook {

// The recession-coefficient scan of the rain gauge `rainName` over its term
// (`begin` to `end`; `hasIncludedToday` leaves the day's own rain out), shown
// modally over `owner`: true when it closed with OK, `alpha` and `n` then the
// best pattern's. Filled by the scan's composition; while it is empty the
// dialog says that the scan is not available.
inline std::function<bool(QWidget* owner, const QString& rainName, double begin, double end, bool hasIncludedToday,
                          double& alpha, int16_t& n)>
    Run;

} // namespace RecessionScanHook
