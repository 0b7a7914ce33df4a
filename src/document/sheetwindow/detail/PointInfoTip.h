#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <QTimer>

#include <functional>

class QLabel;
class QWidget;

// The information text of the point where the pointer rests over the sheet
// window's picture, shown in a tip beside the pointer. A move only hides the
// tip and restarts the rest timer: the sheet is asked once the pointer has
// rested, so the pointer's other work costs what it did. The tip goes as soon
// as the pointer moves, leaves the picture, presses a button or turns the
// wheel, and when the picture is hidden or its window loses the activation.
class PointInfoTip final : public QObject {
public:
    // `ask` answers the text at a pixel of the picture; an empty text shows no tip.
    PointInfoTip(QWidget& picture, std::function<QString(QPoint pixel)> ask);
    ~PointInfoTip() override;

    // The pointer moved to `pixel` of the picture, free to show a tip where it stops.
    void PointerMoved(QPoint pixel);
    // Hides the tip and forgets a rest still awaited.
    void Hide();

    // How long the pointer must rest before the sheet is asked, in milliseconds;
    // 0 asks at the next turn of the event loop.
    void SetRestInterval(int msec) { rest_.setInterval(msec); }
    int RestInterval() const { return rest_.interval(); }
    // The text on show; empty while no tip shows.
    QString Text() const;
    // The tip's own window; none before the first tip.
    QLabel* Window() const { return label_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Rested();
    void ShowAt(QPoint pixel, const QString& text);

    QWidget& picture_;
    std::function<QString(QPoint)> ask_;
    QTimer rest_;
    QPoint restingAt_;
    // A tool-tip window owned by the picture, made at the first tip.
    QLabel* label_ = nullptr;
};
