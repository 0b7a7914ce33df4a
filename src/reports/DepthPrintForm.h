#pragma once

#include <QDialog>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

class DateGridPrintCore;
class DetailPrintForm;
class PrintDocument;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class SpreadGrid;
struct InstHeader;

// The sheet-type choice ahead of a depth instrument's print dialog: three
// types, the first chosen when it opens, OK or キャンセル.
class DepthReportChoiceForm : public QDialog {
    Q_OBJECT
public:
    // The chosen type, 0 to 2.
    int16_t ChosenType() const { return chosen_; }

    QRadioButton* RptTypeRadio[3] = {};
    QPushButton* OKButtom = nullptr;
    QPushButton* CancelButtom = nullptr;

protected:
    DepthReportChoiceForm(const QString& caption, const QString (&types)[3], const char* name, QWidget* parent);

private:
    int16_t chosen_ = 0;
};

// The print dialog of a depth instrument's calculation sheets (inclinometer,
// pipe strain gauge, multi-layer gauge): every survey with a tick and its
// coefficient, the base survey, the print settings, the outputs and the
// progress of a build. The base survey is always a survey: a chosen date
// moves to the first survey on or after it. While a sheet is built the dialog
// takes no command and cannot close, so the work table and the print header
// stay the build's. A kind gives its surveys and its outputs.
class DepthPrintForm : public QDialog {
    Q_OBJECT
public:
    ~DepthPrintForm() override;

    // The date grid of the open dialog of a grid kind (1 inclinometer, 2 pipe
    // strain, 3 multi-layer); none while none is open.
    static SpreadGrid* DateGridOfKind(int32_t kind);

    // A survey's date as the grid and the base date show it; empty outside the surveys.
    QString SurveyDateText(int32_t survey) const;
    // The first survey on or after the base date; -1 for none.
    int32_t FindBaseSurvey() const;
    // What the calendar's choice does: a date after the last survey is refused,
    // any other snaps to the first survey on or after it.
    void ChooseBaseDate(double date);
    // Ticks the dated rows of the print range (true) or unticks every row.
    void SetAllChecks(bool on);

    const QString fileName;
    SpreadGrid* vaSpread1 = nullptr;
    QPushButton* CommandCheckOn = nullptr;
    QPushButton* CommandCheckOff = nullptr;
    QLabel* LabelDate = nullptr;
    QPushButton* CommandDate = nullptr;
    QPushButton* Command1 = nullptr; // 印刷の設定...
    QPushButton* Command2 = nullptr; // 印刷...
    QPushButton* ExcelButton = nullptr;
    QPushButton* Command3 = nullptr; // キャンセル
    QPushButton* Command4 = nullptr; // ヘルプ
    QProgressBar* ProgressBar1 = nullptr;

public slots:
    void reject() override;

protected:
    // `gridKind` names the date grid for the print settings' ticking.
    DepthPrintForm(const QString& fileName, int32_t gridKind, const QString& caption, QWidget* parent);

    // The kind's instrument: its header (none when it is not found), surveys,
    // input interval and the survey search of its store.
    virtual const InstHeader* Header() const = 0;
    virtual int32_t SurveyCount() const = 0;
    virtual double SurveyDate(int32_t survey) const = 0;
    virtual double SurveyCoefficient(int32_t survey) const = 0;
    virtual int16_t InputInterval() const = 0;
    virtual int32_t FindSurveyOnOrAfter(double date) const = 0;
    virtual int32_t HelpTopic() const { return 50100; }
    // Whether the grid shows each survey's coefficient after its date.
    virtual bool ShowsCoefficient() const { return true; }
    // Given to the ticking of the date rows: 0 locks the tick cells of the print range.
    virtual int16_t TickLockFlag() const { return 1; }
    // "印刷..." (false) and "Excel出力" (true).
    virtual void StartOutput(bool toSpreadsheet) = 0;
    // "印刷の設定...": by default the shared print settings of the sheets.
    virtual void Settings();

    // Fills the print header, the grid and the base date from the instrument;
    // the kind's constructor calls it once its instrument is known.
    void Load();
    // The note under the grid.
    void SetHint(const QString& text);
    // The rows under the base date, for a kind's own options.
    QVBoxLayout& OptionRows() { return *optionRows_; }
    // Shows the print settings with the instrument's kind and interval; the
    // next click on the tick heading ticks again.
    void ShowPrintSettings(DetailPrintForm& settings);
    // The base survey; -1 after the warning that there is none.
    int32_t BaseSurveyOrWarn();
    // The tick of every row, survey by survey.
    void CopyTicks(const std::function<void(bool ticked, int32_t survey)>& flag) const;
    bool Building() const { return building_; }
    // Runs a build with the dialog disabled.
    void Build(const std::function<void()>& build);
    // Builds the pages on the preview's document the same way, then shows the preview.
    void Preview(const std::function<void(PrintDocument& document)>& build);

    void closeEvent(QCloseEvent* event) override;

private:
    void FillPrintHeader();
    void FillDateGrid();
    void CommandDateClick();

    const int32_t gridKind_;
    double baseDate_;
    DateGridPrintCore* core_ = nullptr;
    QVBoxLayout* optionRows_ = nullptr;
    QLabel* hint_ = nullptr;
    bool building_ = false;
};

// The survey part of a kind whose records keep the depth instruments' shape
// (Header, SurveyCount, Surveys with SurveyDate and Coefficient,
// InputInterval) in a table, the dialog's instrument at `index_`.
template <typename Record>
class DepthPrintFormOf : public DepthPrintForm {
protected:
    DepthPrintFormOf(const std::vector<Record>& records, const QString& fileName, int32_t gridKind,
                     const QString& caption, QWidget* parent)
        : DepthPrintForm(fileName, gridKind, caption, parent), records_(records)
    {
    }

    // The instrument; none when it is not found.
    const Record* Gauge() const
    {
        return index_ >= 0 && size_t(index_) < records_.size() ? &records_[size_t(index_)] : nullptr;
    }
    const InstHeader* Header() const override
    {
        const Record* g = Gauge();
        return g ? &g->Header : nullptr;
    }
    // Never past the surveys the record holds.
    int32_t SurveyCount() const override
    {
        const Record* g = Gauge();
        return g ? std::clamp<int32_t>(g->SurveyCount, 0, int32_t(g->Surveys.size())) : 0;
    }
    double SurveyDate(int32_t survey) const override { return Gauge()->Surveys[size_t(survey)].SurveyDate; }
    double SurveyCoefficient(int32_t survey) const override { return Gauge()->Surveys[size_t(survey)].Coefficient; }
    int16_t InputInterval() const override
    {
        const Record* g = Gauge();
        return g ? g->InputInterval : int16_t(0);
    }

    int32_t index_ = -1;

private:
    const std::vector<Record>& records_;
};
