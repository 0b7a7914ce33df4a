#pragma once

#include "common/ColDate.h"
#include "common/Values.h"

#include <QDialog>

#include <cstdint>
#include <vector>

class CFigure;
class FieldLeaveChecks;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SpreadGrid;

// Which survey dates of one instrument a figure draws and, in reference-date
// mode, which are its reference dates. The caller creates one instance per use,
// sets every input, shows it modally and, only when IsDialogOK is true, reads
// DrawFigFromDateStd, GetUndrawList and FSUBGetRefDateList back into its
// figure. The dialog keeps copies and never writes to a figure itself.
class PlotDateForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int32_t HelpTopic = 40406;

    explicit PlotDateForm(QWidget* parent = nullptr);
    ~PlotDateForm() override;

    // The figure being edited; only the target of a settings copy.
    CFigure* TargetFigure() const { return targetFigure_; }
    void SetTargetFigure(CFigure* figure) { targetFigure_ = figure; }
    bool PBLnRefDateMode() const { return refDateMode_; }
    void SetPBLnRefDateMode(bool on) { refDateMode_ = on; }
    // Shows the reference column in reference-date mode, hides it otherwise.
    // Builds the dialog first when it has not been built.
    void FSubChangeLayoutMode(bool isRefDateMode);

    void SetName(const QString& name) { name_ = name; }
    void SetKind(int16_t kind) { kind_ = kind; }
    // The instrument's input interval: 0 shows dates only, any other the time too.
    void SetInpType(int16_t inpType) { inpType_ = inpType; }
    // The name of the date the every-n-th rule starts from; empty for "基準日".
    void SetMidasi(const QString& heading);
    int16_t DrawFigFromDateStd() const { return everyNth_; }
    void SetDrawFigFromDateStd(int16_t n) { everyNth_ = n; }
    void SetStandardDate(double date) { standardDate_ = date; }

    void AddDate(double date) { LocalDateList.Add(date); }
    void SetUndrawList(const ColDate& dates) { undrawn_ = dates.Copy(); }
    void GetUndrawList(ColDate& dates) const { dates = undrawn_.Copy(); }
    void FSUBSetRefDateList(const ColDate& dates) { refDates_ = dates.Copy(); }
    void FSUBGetRefDateList(ColDate& dates) const { dates = refDates_.Copy(); }

    QString Hosoku;
    // The instrument's survey dates, one grid row each.
    ColDate LocalDateList;
    bool IsDialogOK = false;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildLayout();
    void EnsureBuilt();
    void ShowTicks(const std::vector<bool>& ticks);
    bool IsTicked(int32_t row) const;
    bool IsMarked(int32_t row) const;
    void ToggleMark(int32_t row);
    QString EveryNthText() const;
    bool LeaveEveryNthBox();
    void CommandMakeFig3Click();
    void CommandTermDateClick();
    void CommandOtherGraphClick();
    void OKButtonClick();

    CFigure* targetFigure_ = nullptr;
    bool refDateMode_ = false;
    QString name_;
    int16_t kind_ = 0;
    int16_t inpType_ = 0;
    QString midasi_ = QStringLiteral("基準日");
    int16_t everyNth_ = 1;
    double standardDate_ = NoDate;
    ColDate undrawn_;
    ColDate refDates_;
    bool built_ = false;

    QGroupBox* FrameSetDate;
    QPushButton* CommandMakeFig1;
    QPushButton* CommandMakeFig2;
    QPushButton* CommandTermDate;
    QPushButton* CommandOtherGraph;
    QLabel* LabelMakeFig1;
    QLineEdit* TextMakeFig;
    QLabel* LabelMakeFig2;
    QPushButton* CommandMakeFig3;
    SpreadGrid* vaSpread1;
    QLabel* LabelDataName;
    QLabel* LabelStdDate;
    QLabel* LabelHosoku;
    QPushButton* OKButton;
    QPushButton* CancelButton;
    QPushButton* HelpButton;
    FieldLeaveChecks* checks_;
};
