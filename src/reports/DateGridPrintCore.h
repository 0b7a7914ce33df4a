#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QPushButton;
class QWidget;
class SpreadGrid;

// The date list of a calculation-sheet print dialog: one row per reading,
// column 1 its tick ("印刷"), column 2 its date text ("(日付なし)" for a reading
// without a date, never ticked by the dialog), the value columns after. It
// ticks all or none ("全ON", "全OFF", the header cell in turn), ticks and
// locks by period, checks the page limit of the ticked rows and hands the
// ticks to a report module.
class DateGridPrintCore : public QObject {
public:
    static inline const QString NoDateText = QStringLiteral("(日付なし)");

    // `range` answers the print range (first, last reading index; -1 for none).
    DateGridPrintCore(SpreadGrid& grid, std::function<std::pair<int32_t, int32_t>()> range, QObject* parent);

    // Column titles after "印刷" and "観測日時".
    void SetValueColumns(const QStringList& titles);
    // `count` rows; `row(i)` gives the date text (empty for none) and the value texts.
    // Every dated row starts ticked; with lockFlag 0 every tick cell is locked.
    void Fill(int32_t count, const std::function<QStringList(int32_t)>& row, int16_t lockFlag);

    // Off: every row unticked. On: the dated rows of the print range ticked.
    void SetAllTicks(bool on);
    // What the next click on the header cell does: true ticks, false unticks.
    void SetHeaderToggle(bool tick) { headerTicks_ = tick; }
    bool HeaderToggle() const { return headerTicks_; }

    // Counts the ticked rows and asks the page limit of the sheet's title; the
    // warning is shown when it is exceeded.
    bool CheckPageLimit(QWidget* parent, const QString& title) const;
    // The tick of every row, reading by reading.
    void CopyTicks(const std::function<void(bool, int32_t)>& setFlag) const;

    SpreadGrid& Grid() { return grid_; }

private:
    void HeaderClick(int32_t col, int32_t row);

    SpreadGrid& grid_;
    std::function<std::pair<int32_t, int32_t>()> range_;
    bool headerTicks_ = false;
};

// A button of a calculation-sheet print dialog: its caption and object name,
// never taking Return for itself.
QPushButton* PrintDialogButton(const QString& caption, const char* name);

// Disables a print dialog while its sheet is built, with the wait cursor: the
// build lets window events run, and neither a second output nor a close may
// reach the dialog meanwhile; `building` is true for as long.
class PrintDialogBuildGuard {
public:
    PrintDialogBuildGuard(QWidget& dialog, bool& building);
    ~PrintDialogBuildGuard();
    PrintDialogBuildGuard(const PrintDialogBuildGuard&) = delete;
    PrintDialogBuildGuard& operator=(const PrintDialogBuildGuard&) = delete;

private:
    QWidget& dialog_;
    bool& building_;
};
