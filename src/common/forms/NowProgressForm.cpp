/*
 * Shows progress for a caller that stays busy in its own loop: the calls that report time and rate
 * change the labels or the bar, then process events so that the window repaints. Showing,
 * starting, reporting and placing all pass through EnsureLoaded, so the form can be used before it
 * is visible. Elapsed time is the difference between two readings of tickSource_, so the source
 * should be set before the start.
 */
#include "common/forms/NowProgressForm.h"

#include "common/MathModule.h"
#include "common/WindowPlacement.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

int64_t SteadyTickMs()
{
    // One clock for all forms, started by the first reading; only differences between readings
    // matter.
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

constexpr double TwipsPerInch = 1440.0;

} // namespace

NowProgressForm::NowProgressForm(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , LabelMessage(new QLabel(this))
    , ProgressBar1(new QProgressBar(this))
    , LabelPassingRate(new QLabel(this))
    , LabelPassingTime(new QLabel(this))
    , tickSource_(SteadyTickMs)
{
    setWindowTitle(QStringLiteral("現在状況"));
    LabelMessage->setObjectName(QStringLiteral("LabelMessage"));
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    LabelPassingRate->setObjectName(QStringLiteral("LabelPassingRate"));
    LabelPassingTime->setObjectName(QStringLiteral("LabelPassingTime"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    LabelMessage->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelMessage);
    layout->addWidget(ProgressBar1);
    layout->addWidget(LabelPassingRate);
    layout->addWidget(LabelPassingTime);
    setMinimumWidth(320);
}

void NowProgressForm::SetTickSource(TickSource source)
{
    // An empty source brings the steady clock back, since calling an empty std::function throws.
    tickSource_ = source ? std::move(source) : TickSource(SteadyTickMs);
}

void NowProgressForm::EnsureLoaded()
{
    if (loaded_)
        return;
    // Set before SetStartTime, which calls back into this method; otherwise the two would recurse
    // without end.
    loaded_ = true;
    LabelMessage->setText(mTitle);
    SetStartTime();
}

void NowProgressForm::showEvent(QShowEvent* event)
{
    EnsureLoaded();
    QWidget::showEvent(event);
}

void NowProgressForm::closeEvent(QCloseEvent* event)
{
    // The next use loads anew, taking the message from mTitle again and restarting the clock.
    loaded_ = false;
    QWidget::closeEvent(event);
}

void NowProgressForm::SetStartTime()
{
    EnsureLoaded();
    startTick_ = tickSource_();
    lastTick_ = startTick_;
    ProgressBar1->setValue(0);
    LabelPassingRate->setText(QStringLiteral("0 % 完了"));
    LabelPassingTime->setText(PassingTimeText(0));
}

QString NowProgressForm::PassingTimeText(int64_t elapsedMs)
{
    // Fractions are cut off: 125900 ms gives 125 seconds, 2 minutes and 5 over, shown as 2' 05''.
    const int64_t seconds = elapsedMs / 1000;
    const int64_t minutes = seconds / 60;
    const int64_t rest = seconds - minutes * 60;
    return QStringLiteral("Time : %1' %2''").arg(minutes).arg(rest, 2, 10, QLatin1Char('0'));
}

void NowProgressForm::SetPassingTimeText()
{
    EnsureLoaded();
    lastTick_ = tickSource_();
    const QString text = PassingTimeText(lastTick_ - startTick_);
    // Events run only when the displayed second changes, so frequent calls cost little. Their
    // handlers run inside this call.
    if (text != LabelPassingTime->text()) {
        LabelPassingTime->setText(text);
        QCoreApplication::processEvents();
    }
}

void NowProgressForm::SetPassingRate(int32_t rate)
{
    if (rate < 0 || rate > 100)
        return;
    EnsureLoaded();
    LabelPassingRate->setText(QString::number(rate) + QStringLiteral(" % 完了"));
    ProgressBar1->setValue(rate);
    QCoreApplication::processEvents();
}

int32_t NowProgressForm::CornerOffsetTwips(int32_t percent, double screenWidthTwips, double screenHeightTwips)
{
    const double side = std::round(MathModule::MinValue(screenWidthTwips, screenHeightTwips));
    const double offset = std::round(percent / 100.0 * side);
    // Clamped because converting a double outside the range of int32_t is undefined.
    return int32_t(std::clamp(offset, double(INT32_MIN), double(INT32_MAX)));
}

void NowProgressForm::SetCornerForm(int32_t percent)
{
    EnsureLoaded();
    const QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const double twipsPerPixel = TwipsPerInch / screen->logicalDotsPerInch();
    const QRect area = screen->geometry();
    // At 96 dpi a pixel is 15 twips: 10 % on a 1920 x 1080 screen is 1620 of 16200 twips, or 108
    // pixels both ways.
    const int32_t offset = CornerOffsetTwips(percent, area.width() * twipsPerPixel, area.height() * twipsPerPixel);
    const int pixels = int(std::round(offset / twipsPerPixel));
    WindowPlacement::MoveWindow(*this, area.topLeft() + QPoint(pixels, pixels));
}
