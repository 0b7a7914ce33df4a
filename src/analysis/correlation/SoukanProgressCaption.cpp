#include "analysis/correlation/SoukanProgressCaption.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <cmath>
#include <memory>

namespace {

// VB's Str of a number that is not negative: a leading blank for the sign.
QString WithSignBlank(int64_t value)
{
    return QLatin1Char(' ') + QString::number(value);
}

} // namespace

SoukanProgressCaption::SoukanProgressCaption(QWidget& window)
    : SoukanProgressCaption(
          [&window](const QString& caption) {
              window.setWindowTitle(caption);
              // The window repaints, but takes no click or key until the export ends.
              QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
          },
          [clock = std::make_shared<QElapsedTimer>()] {
              if (!clock->isValid())
                  clock->start();
              return clock->elapsed();
          })
{
    shown_ = window.windowTitle();
}

SoukanProgressCaption::SoukanProgressCaption(CaptionSetter setCaption, TickSource ticks)
    : setCaption_(std::move(setCaption)), ticks_(std::move(ticks)), startTick_(ticks_())
{
}

QString SoukanProgressCaption::CaptionText(int64_t elapsedMs, const QString& message)
{
    // Whole seconds, halves to even as the tick count was rounded.
    const auto seconds = int64_t(std::nearbyint(double(elapsedMs) / 1000.0));
    return QLatin1Char('[') + WithSignBlank(seconds / 60) + QLatin1Char(':')
           + QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0')) + QStringLiteral(" ] ") + message;
}

int64_t SoukanProgressCaption::ElapsedSeconds() const
{
    return int64_t(std::nearbyint(double(ticks_() - startTick_) / 1000.0));
}

void SoukanProgressCaption::Show(const QString& message)
{
    const QString text = CaptionText(ticks_() - startTick_, message);
    if (text == shown_)
        return;
    shown_ = text;
    setCaption_(text);
}

void SoukanProgressCaption::BeginSteps(const QString& lead)
{
    lead_ = lead;
    stepKey_ = -1;
    stepPercent_ = -1;
}

void SoukanProgressCaption::Step(int32_t percent)
{
    // Steps come once per row: the clock is read when the percentage moves
    // and every 256th step between, which is still many times a second.
    if (percent == stepPercent_ && ++stepsUnread_ < 256)
        return;
    stepPercent_ = percent;
    stepsUnread_ = 0;
    const int64_t key = ElapsedSeconds() * 1000 + percent;
    if (key == stepKey_)
        return;
    stepKey_ = key;
    Show(lead_ + WithSignBlank(percent) + QStringLiteral("% 完了"));
}
