#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

class QLabel;
class QProgressBar;

// A progress window with a message, a bar, a percentage and the elapsed time.
// It has no cancel: the caller keeps working and reports its progress.
class NowProgressForm : public QWidget {
    Q_OBJECT
public:
    explicit NowProgressForm(QWidget* parent = nullptr);

    // The message shown when the form loads; set it before the first use.
    QString mTitle;

    // Milliseconds of a steady clock; tests replace it.
    using TickSource = std::function<int64_t()>;
    void SetTickSource(TickSource source);

    // Restarts the clock and shows 0 %.
    void SetStartTime();
    // Shows the time since SetStartTime as "Time : m' ss''".
    void SetPassingTimeText();
    // Shows a rate of 0 to 100; any other rate changes nothing.
    void SetPassingRate(int32_t rate);
    // Places the form's top-left corner `percent` % of the smaller screen side
    // from the screen's top-left corner.
    void SetCornerForm(int32_t percent);

    // The corner offset in twips on a screen of the given size in twips.
    static int32_t CornerOffsetTwips(int32_t percent, double screenWidthTwips, double screenHeightTwips);
    // The elapsed-time text of a span of milliseconds.
    static QString PassingTimeText(int64_t elapsedMs);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // What loading the form does, once until it is closed again.
    void EnsureLoaded();

    QLabel* LabelMessage;
    QProgressBar* ProgressBar1;
    QLabel* LabelPassingRate;
    QLabel* LabelPassingTime;

    TickSource tickSource_;
    int64_t startTick_ = 0;
    int64_t lastTick_ = 0;
    bool loaded_ = false;
};
