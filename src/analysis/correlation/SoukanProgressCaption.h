#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

// The progress of the all-instrument table in the main window's caption:
// "[ m:ss ] " and what is being done, with the time since the export began.
// The caption is set, and window events let run, only when its text changes;
// user input is held back meanwhile, so that no command of the window can
// start while the export reads the site.
class SoukanProgressCaption {
public:
    using TickSource = std::function<int64_t()>;
    using CaptionSetter = std::function<void(const QString& caption)>;

    // On the caption of `window`, timed by the steady clock.
    explicit SoukanProgressCaption(QWidget& window);
    // On any caption; `ticks` gives milliseconds.
    SoukanProgressCaption(CaptionSetter setCaption, TickSource ticks);

    // "[ 1:05 ] 観測情報収集中 - W-1" for that message 65 s after the start.
    static QString CaptionText(int64_t elapsedMs, const QString& message);

    void Show(const QString& message);
    // A run of steps of one task: `lead` followed by the percentage with a
    // leading blank and "% 完了". Step formats the caption only when the
    // percentage or the elapsed seconds moved, which keeps a step per row cheap.
    void BeginSteps(const QString& lead);
    void Step(int32_t percent);

private:
    int64_t ElapsedSeconds() const;

    CaptionSetter setCaption_;
    TickSource ticks_;
    int64_t startTick_ = 0;
    QString shown_;
    QString lead_;
    int64_t stepKey_ = -1;
    int32_t stepPercent_ = -1;
    int32_t stepsUnread_ = 0;
};
