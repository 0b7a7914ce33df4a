#pragma once

#include "common/ColDate.h"
#include "common/Values.h"
#include "document/polar/PolarScale.h"
#include "drawing/CFontParam.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

class CPolarFigure;
class FieldLeaveChecks;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QVBoxLayout;
class SpreadGrid;

// What the settings dialogs of the direction figures share: the instrument
// and its period, the path's line and marks, the scale proposed from the
// readings, the axis lines and the texts at the axis ends. The dialog works
// on a copy of the figure's settings; only OK writes it back. A kind tells
// where its instruments and readings are, how far its path strays from its
// start, and which dates its dates button edits.
class PolarSettingsForm : public QDialog {
    Q_OBJECT
public:
    // The texts and limits that differ between the kinds.
    struct KindSpec {
        QString caption;
        QString frameCaption;           // the path's frame
        QString unit;                   // after the scale boxes
        QString nameCaption;            // the name shown after the title
        QString datesCaption;           // the dates button
        QString noInstrumentWarning;
        std::array<QString, 4> axisRows; // row headers of the axis-text grid
        double limit = 99999.9;         // largest scale value
        int16_t decimals = 1;           // decimals of the scale boxes
        QString rangeText;              // range text of a refused scale value
        double minPitch = 0.1;          // smallest proposed interval
        QString scaleFrameCaption = QStringLiteral("変動量の目盛");
        int16_t scaleWidth = 6;         // integer width of the scale boxes' texts
        int16_t plotDateKind = 0;       // the instrument kind the plot-date dialog is told
    };

    // Working copy, under the figure's names.
    QString fileName;
    QString KoName;
    CFontParam KoFont;
    QString Title;
    CFontParam TiFont;
    double DateStart = NoDate;
    double DateEnd = NoDate;
    bool DrawArrow = false;
    int16_t LineStyle = 0;  // the path's line-style code
    int16_t LineStyleW = 0; // the axes' line-style code
    int16_t lColor = 0;
    int16_t LColorW = 0;
    int16_t LMark = 0;
    double LSize = 0.5;
    double DataMax = 0.0;
    double MePitch = 0.0;
    CFontParam MeFont;
    bool IsFigureDateLatest = false;
    std::array<QString, 4> AxisLargeText;
    std::array<QString, 4> AxisSmallText;
    int32_t DrawFigFromDateStd = 1;
    ColDate LstDateUndraw;
    // True only after OK closed the dialog.
    bool DialogOK = false;

protected:
    PolarSettingsForm(KindSpec spec, QWidget* parent);
    ~PolarSettingsForm() override;

    void CopyIn(const CPolarFigure& figure);
    void WriteBack(CPolarFigure& figure) const;
    // Fills the controls and shows the dialog modally; DialogOK tells how it
    // closed. A name the dates button gave the figure is taken back unless OK.
    bool Run(CPolarFigure& figure);

    // ---- for the kind ----
    virtual QStringList InstrumentNames() const = 0;
    // The instrument's index in its table, read from disk first; -1 when none.
    virtual int32_t FindInstrument(const QString& name) const = 0;
    virtual int32_t ReadingCount(int32_t index) const = 0;
    virtual double ReadingDate(int32_t index, int32_t i) const = 0;
    virtual QString ReadingDateText(int32_t index, int32_t i) const = 0;
    virtual int32_t ReadingAtDate(int32_t index, double date) const = 0;
    virtual int32_t ReadingNearDate(int32_t index, double date, bool backward) const = 0;
    virtual int16_t InputInterval(int32_t index) const = 0;
    // The largest distance of the path from its start over readings s to e.
    virtual double LargestVariation(int32_t index, int32_t s, int32_t e) const = 0;
    // The dates button, for the selected instrument.
    virtual void EditDates(int32_t index) = 0;
    // The kind's own controls from and into the working copy.
    virtual void LoadKind() {}
    virtual void AcceptKind() {}
    // After the instrument's controls followed its choice (none: `chosen` false).
    virtual void FollowInstrument(bool /*chosen*/) {}
    // The period's first reading s resolved (e the last, -1 when unresolved);
    // `keepChoice` when only the period's end or the latest option changed.
    // By default a resolved period proposes the scale.
    virtual void PeriodResolved(int32_t s, int32_t e, bool keepChoice);
    // The scale proposed for the largest distance of the path from its start.
    virtual PolarScale::Proposal ScaleProposal(double largestDistance) const;
    // Whether the scale boxes show the working values (otherwise they are empty).
    virtual bool ScaleShown() const;
    // The kind's checks of OK after the shared ones; false keeps the dialog open.
    virtual bool CheckKind() { return true; }
    // The name label an instrument's choice puts into the name box.
    virtual QString DefaultLabel(const QString& name) const { return name; }

    // The plot dates of the selected instrument (作図日設定...). The figure
    // takes the instrument's name at once: the plot-date dialog works on it.
    void EditPlotDates(int32_t index);

    // Replaces the working maximum and interval with the proposal and shows them.
    void ProposeScale();
    void ShowScaleValues();
    void SetScaleEnabled(bool enabled);
    bool Loading() const { return loading_; }
    double FigureHeight() const { return height_; }
    // A failed check of OK: the page "データ", the control's focus when it is
    // enabled, and the warning.
    void RefuseOk(QWidget* control, const QString& warning);

    QWidget* DataPage() const { return dataPage_; }
    // Below the arrow option at the lower right of the page "データ".
    QVBoxLayout* KindCorner() const { return kindCorner_; }
    QCheckBox* ArrowCheck() const { return Check1; }
    CPolarFigure* Figure() const { return figure_; }
    // The selected instrument; -1 when none.
    int32_t SelectedIndex() const;
    // The date of the start text; NoDate when it is none.
    double StartTextDate() const;
    const KindSpec& Spec() const { return spec_; }
    void ShowWarning(const QString& text);

private:
    void BuildDataPage();
    void BuildWholePage();
    void FormLoad();
    int32_t FindDataIndex(const QString& text, bool backward) const;
    int32_t LatestReading(int32_t index) const;
    void SelectData();
    void UpdateDrawTerm(bool keepChoice = false);
    double CalcMaxVariation() const;
    void SetScaleText(int16_t box, double value);
    void ArrowClicked();
    void LatestClicked();
    void PickPeriodDate(int16_t i);
    bool LeaveScaleBox(int16_t box);
    void LeaveMarkSize();
    void StepMarkSize(double step);
    void ShowMarkSize();
    void OkClicked();

    KindSpec spec_;
    CPolarFigure* figure_ = nullptr;
    double height_ = 0.0;
    int32_t lastRefreshed_ = -1;
    bool loading_ = false;
    bool checking_ = false;
    // What the dialog itself last put into the scale boxes and the mark size:
    // a different text was typed and not yet checked.
    std::array<QString, 2> shownScale_;
    QString shownMarkSize_;

    QTabWidget* TabStrip1;
    QWidget* dataPage_;
    QWidget* wholePage_;
    QVBoxLayout* kindCorner_;
    QComboBox* Combo1;
    QLineEdit* Text4;
    QPushButton* Command2;
    QLineEdit* Text6;
    QPushButton* Command1;
    QGroupBox* Frame1;
    QLabel* Label12;
    QLabel* Label3;
    std::array<QLabel*, 2> LabelDate{};
    std::array<QPushButton*, 2> CommandDate{};
    QCheckBox* CheckFigLatest;
    QPushButton* CommandPick;
    std::array<QComboBox*, 2> ExCombo2{}; // colours
    std::array<QComboBox*, 2> ExCombo1{}; // line styles
    QLabel* Label5;
    QComboBox* ExCombo4;
    QLabel* Label6;
    QLineEdit* TextMarkSize;
    QToolButton* MarkSizeUp;
    QToolButton* MarkSizeDown;
    QLabel* Label11;
    QCheckBox* Check1;
    QGroupBox* Frame3;
    std::array<QLineEdit*, 2> scaleBoxes_{}; // Text2, Text3
    QPushButton* Command5;
    SpreadGrid* vaSpreadAxisText;
    QPushButton* OKButton;
    QPushButton* CANCELButton;
    FieldLeaveChecks* checks_;
};
