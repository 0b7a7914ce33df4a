#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>

class CDeviationStdSetting;
class QLabel;
class QPushButton;
class QRadioButton;
class SpreadGrid;

// The verification-standard panel of the correction dialog: the one standard
// of the inclinometer being corrected (in the dialog's working copy), with no
// name and no list; "メーカー参考値" replaces it by a copy of a library
// standard chosen in the library editor.
class DeviationStdPanel : public QWidget {
    Q_OBJECT
public:
    explicit DeviationStdPanel(QWidget* parent = nullptr);

    // The standard the panel edits; it must outlive the panel's use of it.
    void SetStandard(CDeviationStdSetting* standard);
    // Shows the standard: its method's option and grid, and its rows.
    void ShowDeviationPanel();
    // The grids into the standard. A standard shown and not edited since is
    // left as it is, so that nothing a cell cannot show is lost.
    void StoreDeviationPanel();
    // The verification type as the results page names it.
    QString VerifyTypeText() const;

signals:
    void VerifyTypeChanged(const QString& text);

private:
    void MethodClick(int32_t type);
    void ShowMethod();
    void RangeChanged(int32_t col, int32_t row);
    void RangeLeaveCell(int32_t col, int32_t row, int32_t newCol, int32_t newRow);
    void ReferRegistClick();

    QLabel* Label4;
    QRadioButton* IndividualDeviationOption;
    QRadioButton* IndividualErrorSDOption;
    SpreadGrid* DeviationOnAllSpread;
    SpreadGrid* DeviationByRangeSpread;
    QPushButton* ReferRegistButton;

    CDeviationStdSetting* standard_ = nullptr;
    bool updating_ = false;
    bool edited_ = false;
};
