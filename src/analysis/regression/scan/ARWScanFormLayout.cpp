// The controls of the condition scan dialog and where they stand.
#include "analysis/regression/scan/ARWScanForm.h"

#include "analysis/regression/RegressionDialogParts.h"
#include "analysis/regression/scan/ARWScanEngine.h"
#include "common/forms/FieldLeaveChecks.h"
#include "common/forms/NamedButton.h"
#include "platform/grid/SpreadGrid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using RegressionDialogParts::NamedLabel;

namespace {

// The frame is created without a parent; it gets one when the layout holding it is installed on
// the dialog at the end of BuildControls.
QGroupBox* NamedFrame(const QString& name, const QString& title = QString())
{
    auto* frame = new QGroupBox(title);
    frame->setObjectName(name);
    return frame;
}

} // namespace

// Builds one line per scan range and stores the new boxes through the pointers in rows, which lead
// to the form's own arrays. Only the first count entries of labels and rows are read, so the
// water-level frame can pass null for the other two; count must not go beyond the entries that are
// set, nor beyond 3.
QGroupBox* ARWScanForm::BuildRangeFrame(const QString& name, const std::array<const char16_t*, 3>& labels,
                                        const std::array<std::array<QLineEdit*, 3>*, 3>& rows, size_t count)
{
    QGroupBox* frame = NamedFrame(name);
    auto* layout = new QVBoxLayout(frame);
    for (size_t r = 0; r < count; ++r) {
        // Each line is a widget of its own and not a bare layout, because a layout cannot be
        // hidden and ShowAnalysisSettings hides whole lines by the hour.
        auto* line = new QWidget;
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(new QLabel(QString::fromUtf16(labels[r])));
        row->addStretch(1);
        std::array<QLineEdit*, 3>& boxes = *rows[r];
        // Gives names such as TextJ2_0 for the first box of the second line, and TextWaterDelay_0
        // for the water-level frame. The latter carries no line number, so that frame must keep to
        // a single line for its names to stay distinct.
        const QString prefix = name == QStringLiteral("FrameWaterSetting")
                                   ? QStringLiteral("TextWaterDelay")
                                   : QStringLiteral("TextJ%1").arg(r + 1);
        // The boxes stand as from, to and step, in the index order that Slot and RuleOf expect.
        // The separator and the step caption are added just before the box they belong to.
        for (int i = 0; i < 3; ++i) {
            boxes[size_t(i)] = RegressionDialogParts::NumberBox(QStringLiteral("%1_%2").arg(prefix).arg(i), 6, this);
            if (i == 1)
                row->addWidget(new QLabel(QStringLiteral("～")));
            if (i == 2)
                row->addWidget(new QLabel(QStringLiteral("増分値")));
            row->addWidget(boxes[size_t(i)]);
        }
        layout->addWidget(line);
        if (name == QStringLiteral("FrameJikkoSetting") && r > 0)
            jikkoLowerRows_[r - 1] = line;
    }
    return frame;
}

// Creates the widgets first and places them last. It connects no signals and fills in no analysis
// data: the constructor does the wiring straight after, and FormLoad and ShowAnalysisSettings
// supply the texts that depend on the data. It is meant to run once per form, since a second call
// would replace every member pointer.
void ARWScanForm::BuildControls()
{
    checks_ = new FieldLeaveChecks(this);
    LabelAnalyzeSetting = NamedLabel(QStringLiteral("LabelAnalyzeSetting"));
    LabelAnalyzeSampling = NamedLabel(QStringLiteral("LabelAnalyzeSampling"));

    FrameAnalyzeTerm = NamedFrame(QStringLiteral("FrameAnalyzeTerm"));
    {
        auto* row = new QHBoxLayout(FrameAnalyzeTerm);
        for (int i = 0; i < 2; ++i) {
            row->addWidget(NamedLabel(QStringLiteral("LabelAnalyzeTerm_%1").arg(i),
                                      i == 0 ? QStringLiteral("開始日") : QStringLiteral("～ 終了日")));
            LabelAnalyzeTermDate[size_t(i)] = NamedLabel(QStringLiteral("LabelAnalyzeTermDate_%1").arg(i));
            row->addWidget(LabelAnalyzeTermDate[size_t(i)]);
        }
        row->addStretch(1);
    }

    FrameSamplingTerm = NamedFrame(QStringLiteral("FrameSamplingTerm"));
    {
        auto* layout = new QVBoxLayout(FrameSamplingTerm);
        // The position of a caption is the value stored in AnalyzeSamplingTarget when its button
        // is clicked: 0 for measured days, 1 for every day of the term, 2 for both. Reordering the
        // captions would change the meaning of saved settings.
        layout->addLayout(RegressionDialogParts::OptionRow<3>(OptionAnalyzeTarget, QStringLiteral("OptionAnalyzeTarget"),
                                                              {u"実測日のみ", u"対象期間内毎日", u"両方"}, this));
        auto* term = new QHBoxLayout;
        term->addWidget(NamedLabel(QStringLiteral("LabelSamplingTerm_2"), QStringLiteral("対象")));
        for (int i = 0; i < 2; ++i) {
            term->addWidget(NamedLabel(QStringLiteral("LabelSamplingTerm_%1").arg(i),
                                       i == 0 ? QStringLiteral("開始日") : QStringLiteral("～ 終了日")));
            LabelSamplingTermDate[size_t(i)] = NamedLabel(QStringLiteral("LabelSamplingTermDate_%1").arg(i));
            term->addWidget(LabelSamplingTermDate[size_t(i)]);
        }
        term->addStretch(1);
        layout->addLayout(term);
        layout->addWidget(new QLabel(QStringLiteral("※ 「対象期間内毎日」の場合、観測値が存在しない場合は")));
        layout->addWidget(new QLabel(QStringLiteral("その間で線形補間してサンプリングを行います")));
    }

    FrameFormulaChoice = NamedFrame(QStringLiteral("FrameFormulaChoice"), QStringLiteral("回帰式選択"));
    auto* formulas = new QVBoxLayout(FrameFormulaChoice);
    // The same holds here for FormulaChoice: 0 linear, 1 exponential, 2 both.
    formulas->addLayout(RegressionDialogParts::OptionRow<3>(OptionFormulaChoice, QStringLiteral("OptionFormulaChoice"),
                                                        {u"直線回帰分析", u"指数回帰分析", u"両方"}, this));

    FrameJikkoSetting = BuildRangeFrame(QStringLiteral("FrameJikkoSetting"), {u"逓減係数 α", u"累積日数 ｎ", u"遅延日数 d"},
                                        {&TextJ1, &TextJ2, &TextJ3}, 3);
    // One line is used, so the remaining captions are empty and the remaining box arrays null.
    FrameWaterSetting = BuildRangeFrame(QStringLiteral("FrameWaterSetting"), {u"遅延日数 d", u"", u""},
                                        {&TextWaterDelay, nullptr, nullptr}, 1);
    // BuildRangeFrame gave the frame a vertical layout, so the two notes land below the range
    // line.
    FrameWaterSetting->layout()->addWidget(new QLabel(QStringLiteral("※孔内水位データが存在しない日は、存在する日の")));
    FrameWaterSetting->layout()->addWidget(new QLabel(QStringLiteral("データを用いて線形補間を行います")));

    FrameSampling = NamedFrame(QStringLiteral("FrameSampling"));
    {
        auto* layout = new QVBoxLayout(FrameSampling);
        auto* tilt = new QHBoxLayout;
        LabelTiltTarget = NamedLabel(QStringLiteral("LabelTiltTarget"), QStringLiteral("回帰分析対象"));
        // Left empty here; FormLoad clears and fills it each time the form is prepared, so
        // repeated use does not pile up items.
        ComboTiltTarget = new QComboBox;
        ComboTiltTarget->setObjectName(QStringLiteral("ComboTiltTarget"));
        tilt->addWidget(LabelTiltTarget);
        tilt->addWidget(ComboTiltTarget);
        tilt->addStretch(1);
        layout->addLayout(tilt);
        Frame1 = NamedFrame(QStringLiteral("Frame1"), QStringLiteral("負値の取り扱い"));
        auto* rules = new QVBoxLayout(Frame1);
        // The caption order is the number passed to SetCorrelationAnaReverse and read back by
        // FormLoad, so it has to stay in step with that setting. There must be as many captions as
        // OptionSampling has buttons, four, because the loop below runs over the captions.
        const std::array<const char16_t*, 4> captions = {u"対象から除外する", u"絶対値に変換する",
                                                         u"指数回帰なら除外、直線回帰なら採用", u"上記すべての組み合わせで行う"};
        // The group makes the four buttons exclude one another, and each gets its index as its id.
        auto* group = new QButtonGroup(this);
        for (size_t i = 0; i < captions.size(); ++i) {
            OptionSampling[i] = new QRadioButton(QString::fromUtf16(captions[i]));
            OptionSampling[i]->setObjectName(QStringLiteral("OptionSampling%1").arg(i));
            group->addButton(OptionSampling[i], int(i));
            rules->addWidget(OptionSampling[i]);
        }
        layout->addWidget(Frame1);
    }

    CommandScanningStart = FormModule::NamedButton(this, QStringLiteral("走査開始"), "CommandScanningStart");
    CommandStop = FormModule::NamedButton(this, QStringLiteral("走査中断"), "CommandStop");

    FrameCorrelationMAX = NamedFrame(QStringLiteral("FrameCorrelationMAX"), QStringLiteral("相関係数の算出結果"));
    {
        auto* layout = new QGridLayout(FrameCorrelationMAX);
        LabelPatternCount = NamedLabel(QStringLiteral("LabelPatternCount"));
        LabelMaxCorrelation = NamedLabel(QStringLiteral("LabelMaxCorrelation"), QStringLiteral("相関係数の最大値"));
        TextAnswer = new QLineEdit;
        TextAnswer->setObjectName(QStringLiteral("TextAnswer"));
        TextAnswer->setReadOnly(true);
        // The answer is for display, so the Tab key passes over it and a click does not take the
        // focus from a range box.
        TextAnswer->setFocusPolicy(Qt::NoFocus);
        // Room for one character more than a positive result needs: ShowBestResult writes a space
        // and five decimals, as in " 0.98765", so a minus sign still fits.
        TextAnswer->setFixedWidth(TextAnswer->fontMetrics().horizontalAdvance(QStringLiteral(" 0.000000")) + 16);
        LabelCorrelationFormula = NamedLabel(QStringLiteral("LabelCorrelationFormula"));
        LabelLegend = NamedLabel(QStringLiteral("LabelLegend"));
        LabelLegend->setWordWrap(true);
        layout->addWidget(LabelPatternCount, 0, 0, 1, 3);
        layout->addWidget(LabelMaxCorrelation, 1, 0);
        layout->addWidget(TextAnswer, 1, 1);
        layout->addWidget(LabelCorrelationFormula, 2, 0, 1, 3);
        layout->addWidget(LabelLegend, 3, 0, 1, 3);
        // The empty third column takes the spare width, which keeps the caption and the answer box
        // together at the left while the other labels span all three columns.
        layout->setColumnStretch(2, 1);
    }

    SpreadResults = new SpreadGrid;
    SpreadResults->setObjectName(QStringLiteral("SpreadResults"));
    SpreadResults->SetOperationMode(SpreadOperationMode::ReadOnly);
    // The grid starts with no cells; SetGridSize gives it its size when the engine knows how many
    // values are scanned.
    SpreadResults->SetMaxCols(0);
    SpreadResults->SetMaxRows(0);
    SpreadResults->setMinimumSize(600, 300);
    ProgressBarCalc = new QProgressBar;
    ProgressBarCalc->setObjectName(QStringLiteral("ProgressBarCalc"));
    // The report's progress callback clamps its percent to these same limits.
    ProgressBarCalc->setRange(0, 100);
    ProgressBarCalc->setVisible(false);
    LabelMessage = NamedLabel(QStringLiteral("LabelMessage"), QStringLiteral("ただいま計算中です。しばらくお待ちください。"));
    // Hidden until work starts. ScanningStartClicked and ReportClicked each set their own text
    // before showing it.
    LabelMessage->setVisible(false);

    OKButton = FormModule::NamedButton(this, QStringLiteral("計算結果反映"), "OKButton");
    CANCELButton = FormModule::NamedButton(this, QStringLiteral("条件走査終了"), "CANCELButton");
    HELPButton = FormModule::NamedButton(this, QStringLiteral("ヘルプ"), "HELPButton");
    HELPButton->setVisible(false);
    HELPButton->setEnabled(false);
    CommandReport = FormModule::NamedButton(this, QStringLiteral("報告書出力"), "CommandReport");
    // Push buttons in a QDialog are auto-default, so Enter in a range box would otherwise press
    // one of them, perhaps starting a scan or closing the dialog while a number is being typed.
    for (QPushButton* button : {CommandScanningStart, CommandStop, OKButton, CANCELButton, HELPButton, CommandReport}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    auto* left = new QVBoxLayout;
    left->addWidget(LabelAnalyzeSetting);
    left->addWidget(LabelAnalyzeSampling);
    left->addWidget(FrameAnalyzeTerm);
    left->addWidget(FrameSamplingTerm);
    left->addWidget(FrameFormulaChoice);
    // Both range frames have a place in the column; a hidden one takes no room, so the one that
    // fits the data moves up into view.
    left->addWidget(FrameJikkoSetting);
    left->addWidget(FrameWaterSetting);
    left->addWidget(FrameSampling);
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    auto* startRow = new QHBoxLayout;
    startRow->addStretch(1);
    // Start and stop stand side by side, but the form shows one and hides the other, so to the
    // user they seem to change places.
    startRow->addWidget(CommandScanningStart);
    startRow->addWidget(CommandStop);
    right->addLayout(startRow);
    right->addWidget(FrameCorrelationMAX);
    right->addWidget(NamedLabel(QStringLiteral("Label3"), QStringLiteral("計算結果一覧")));
    // The stretch gives spare height to the result grid, and the one on the right column below
    // gives it spare width, so enlarging the window shows more r values.
    right->addWidget(SpreadResults, 1);
    right->addWidget(ProgressBarCalc);
    right->addWidget(LabelMessage);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CommandReport);
    buttons->addStretch(1);
    buttons->addWidget(OKButton);
    buttons->addWidget(CANCELButton);
    buttons->addWidget(HELPButton);
    // Installing this layout on the dialog makes the widgets collected so far its children, which
    // settles their ownership. Until then most of them have no parent, and making one visible
    // would open it as a window of its own; the calls above therefore only hide.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
}
