#pragma once

#include "common/Values.h"

#include <QDialog>
#include <QString>

#include <cstdint>

class AnnotationDateFrame;
class CFigText2;
class DoubleInput;
class FieldLeaveChecks;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;

// Completes a new leader or dimension line after its points were clicked: its
// two texts, font, line thickness and whether its points are tied to dates on
// the sheet's time axis. A leader and a vertical dimension line have one date
// row, the other dimension lines a start and an end row. The caller creates a
// fresh dialog for every figure and reads the public members after it closed.
class AddQuoteDimensionForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int32_t LeaderHelp = 40503;
    static constexpr int32_t DimensionHelp = 40505;
    enum SetModeKind : int16_t { LeaderMode = 1, DimensionMode = 2 };

    explicit AddQuoteDimensionForm(QWidget* parent = nullptr);

    // Chooses the caption: LeaderHelp for a leader, anything else a dimension line.
    int32_t HelpMode = LeaderHelp;
    // Set at OK: the line thickness code (1, 3 or 5), whether the points follow
    // dates, and the dates of the rows (those also when not tied). rDateEnd is
    // NoDate for a leader and rDateStart for a vertical dimension line.
    int16_t rLineThick = 1;
    bool rSpecifyDate = false;
    double rDateStart = NoDate;
    double rDateEnd = NoDate;

    // Runs the dialog modally on the text box's text and font and the dates
    // under the clicked points; `SetMode` 1 leader, 2 dimension line of kind
    // `dType` (0 parallel, 1 horizontal, 2 vertical). True after OK, with the
    // text box's text and font and `rTxt2` set; otherwise both stay untouched.
    bool ShowInDirect(CFigText2& textBox, QString& rTxt2, int16_t SetMode, const double& clickDateS,
                      const double& clickDateE, const int32_t& dType);

    // The thickness code of the chosen line: 1 thin, 3 medium, 5 thick.
    int16_t GetThick() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    enum DateMode { LeaderDate = 1, StartAndEndDates = 2, VerticalDate = 3 };

    void Load();
    void CommandOkClick();

    QString mText;
    QString mText2;
    QString mFontName;
    double mFontSize = 0.0;
    int16_t mFontColor = 0;
    int16_t mFontDirection = 1;
    bool mResult = false;
    DateMode mDateMode = LeaderDate;

    FieldLeaveChecks* checks_;
    QLineEdit* Text[2];
    QComboBox* Combo1;
    QComboBox* ExCombo1;
    DoubleInput* SizeInput;
    QComboBox* ExCombo2;
    QFrame* Shape1;
    AnnotationDateFrame* FrameSpecifyDate;
    QPushButton* CommandOk;
    QPushButton* CommandCancel;
};
