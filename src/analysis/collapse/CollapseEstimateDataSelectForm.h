#pragma once

#include "common/ObservationPoint.h"
#include "common/Values.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <limits>
#include <vector>

class QPushButton;
class SpreadGrid;

// "計算開始日時の選択": lists every reading of one extensometer or other
// series and answers the date of the reading the user chooses as the creep
// start. Only a reading with a date can be chosen. The caller makes a new
// dialog for each use and reads SelectedDate after a result of 1.
class CollapseEstimateDataSelectForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int32_t Chosen = 1;
    static constexpr int32_t NotChosen = 2;
    static constexpr int32_t NoIndex = std::numeric_limits<int32_t>::min();

    explicit CollapseEstimateDataSelectForm(QWidget* parent = nullptr);
    ~CollapseEstimateDataSelectForm() override;

    // Fills the dialog from the extensometer named DataName (dataID 5) or the
    // other series of that name (any other dataID), shows it modally and
    // answers Chosen or NotChosen.
    int32_t ShowForm(int16_t dataID, const QString& DataName);
    // The filling of ShowForm without showing: the readings as stored (no
    // reference value, no coefficient), one grid row each. An instrument that
    // cannot be found or loaded gives an empty list.
    void FillFrom(int16_t dataID, const QString& DataName);

    double SelectedDate() const { return selectedDate_; }
    int32_t SelectedDataIndex() const { return selectedDataIndex_; }
    int32_t DlgResult() const { return dlgResult_; }
    const std::vector<ObservationPoint>& Readings() const { return readings_; }
    int16_t ReadingInterval() const { return readingInterval_; }
    QString DatePattern() const { return datePattern_; }

    // The seven tab-separated cells of a reading's row.
    static QString RowText(const ObservationPoint& reading, int16_t siteDateFormat, const QString& datePattern);
    // The month-to-minute pattern of the cells for an input interval.
    static QString DatePatternOf(int16_t interval);

private:
    // The "選択" button and a double click: takes the reading of the active row.
    void ChooseActiveRow();

    SpreadGrid* DataSpread;
    QPushButton* SelectButton;
    QPushButton* CancelButton;

    std::vector<ObservationPoint> readings_;
    int16_t readingInterval_ = 0;
    QString datePattern_;
    int32_t selectedDataIndex_ = NoIndex;
    double selectedDate_ = NoDate;
    int32_t dlgResult_ = NotChosen;
};
