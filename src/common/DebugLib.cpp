#include "common/DebugLib.h"

#include "common/TypeModule.h"

#include <QLoggingCategory>
#include <QTime>

namespace {

Q_LOGGING_CATEGORY(timing, "tervix.timing", QtWarningMsg)

double SecondsSinceMidnight()
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

} // namespace

DebugLib_::DebugLib_() : clock_(SecondsSinceMidnight) {}

DebugLib_& DebugLib_::Instance()
{
    static DebugLib_ instance;
    return instance;
}

void DebugLib_::CountStart(int16_t slot, bool resetSum)
{
    if (!IsSlot(slot))
        return;
    start_[size_t(slot)] = clock_();
    if (resetSum)
        sum_[size_t(slot)] = 0;
}

void DebugLib_::CountResult(int16_t slot, const QString& label)
{
    if (!IsSlot(slot))
        return;
    const double elapsed = clock_() - start_[size_t(slot)];
    sum_[size_t(slot)] += elapsed;
    if (!label.isEmpty())
        qCDebug(timing).noquote() << label << TypeModule::RoundHalfUp(elapsed, 4);
}

void DebugLib_::ResetSum()
{
    sum_.fill(0);
}

void DebugLib_::PrintSum() const
{
    for (int16_t slot = 0; slot < SlotCount; ++slot)
        qCDebug(timing).noquote() << slot << TypeModule::RoundHalfUp(sum_[size_t(slot)], 4);
}

double DebugLib_::Sum(int16_t slot) const
{
    return IsSlot(slot) ? sum_[size_t(slot)] : 0.0;
}

void DebugLib_::SetClock(Clock clock)
{
    clock_ = clock ? clock : SecondsSinceMidnight;
}
