#pragma once

#include <QApplication>
#include <QWidget>

// Disables a weather report dialog while its sheet is built: the build lets
// window events run, and neither a second output nor a close may reach the
// dialog meanwhile.
class WeatherBuildGuard {
public:
    WeatherBuildGuard(QWidget& dialog, bool& building) : dialog_(dialog), building_(building)
    {
        building_ = true;
        dialog_.setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WeatherBuildGuard()
    {
        QApplication::restoreOverrideCursor();
        dialog_.setEnabled(true);
        building_ = false;
    }
    WeatherBuildGuard(const WeatherBuildGuard&) = delete;
    WeatherBuildGuard& operator=(const WeatherBuildGuard&) = delete;

private:
    QWidget& dialog_;
    bool& building_;
};
