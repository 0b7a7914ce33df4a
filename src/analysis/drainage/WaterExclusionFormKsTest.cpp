// The KS test page of the threshold effective-rainfall settings dialog: for
// the adopted trial case it judges, before and after the works, whether the
// effective rainfall of the displacement days is distributed otherwise than
// that of all counted days, by the one-sample large-sample Kolmogorov–Smirnov
// test: the largest gap D of the two cumulative frequencies against c / √n.
#include "analysis/drainage/WaterExclusionForm.h"

#include "analysis/drainage/CFigWaterExclusion.h"
#include "analysis/drainage/CWaterExclusionCalc.h"
#include "analysis/drainage/frmHelpWaterExclusion.h"
#include "common/LocaleNumber.h"
#include "common/forms/NamedButton.h"
#include "common/forms/NamedControls.h"
#include "common/forms/WaitCursor.h"
#include "platform/grid/SpreadGrid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// A significance level of the list, in list order: its text, its
// coefficient c as the result text shows it and as the arithmetic takes it.
struct KsLevel {
    // RestoreKsTestResult looks a saved level up by this text, so it must keep two decimals: a
    // saved 0.2 is formatted as "0.20" and found, while an entry written "0.2" would not be.
    const char* text;
    const char* coefficientText;
    // For 0.05 the large-sample approximation √(−ln(0.05 / 2) / 2) gives 1.358, rounded to 1.36.
    // The number and coefficientText are entered separately, so a change to one needs the same
    // change in the other, or the shown formula and its result disagree.
    double coefficient;
};
// The position in this list serves as the combo box index, as the index of the critical value and,
// through KsColumnOfLevel, as the table column. The five levels fill columns 3 to 7 exactly; a
// sixth would fall on column 2, which holds n.
constexpr std::array<KsLevel, 5> KsLevels{{
    {"0.01", "1.63", 1.63},
    {"0.05", "1.36", 1.36},
    {"0.10", "1.22", 1.22},
    {"0.15", "1.14", 1.14},
    {"0.20", "1.07", 1.07},
}};

// The result table: the period caption, n, then the critical values of the
// levels from 0.20 (column 3) to 0.01 (column 7).
constexpr int32_t KsCols = 7;
constexpr int32_t KsRows = 2;
constexpr int32_t KsCountCol = 2;
constexpr int32_t KsFirstCriticalCol = 3;

// The columns run against the list order: index 0 (0.01) gives 7 − 0 = 7 and index 4 (0.20) gives
// 7 − 4 = 3.
int32_t KsColumnOfLevel(int32_t levelIndex)
{
    return KsCols - levelIndex;
}

const QColor KsWhite{255, 255, 255};
const QColor KsLightGreen{128, 255, 128};
const QColor KsBlue{0, 0, 255};
const QColor KsRed{255, 0, 0};
const QColor KsBlack{0, 0, 0};

// Explanation pages of the help window.
constexpr int32_t KsApproveHelpClass = 2;
constexpr int32_t SignificanceLevelHelpClass = 3;

void KsTextColour(QLabel& label, const QColor& colour)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colour);
    label.setPalette(palette);
}

// The first four setters only name the block; the colour applies to all of it because block mode
// is on at that moment. It is switched off again so that later property calls are not taken for
// the block. Both ends are included: (1, 1, 7, 2) is the whole result table.
void KsPaintBlock(SpreadGrid& grid, int32_t col, int32_t row, int32_t col2, int32_t row2, const QColor& colour)
{
    grid.SetCol(col);
    grid.SetRow(row);
    grid.SetCol2(col2);
    grid.SetRow2(row2);
    grid.SetBlockMode(true);
    grid.SetBackColor(colour);
    grid.SetBlockMode(false);
}

QString KsFixed3(double value)
{
    return LocaleNumber::FormatFixed(value, 3);
}

} // namespace

// picKsTestResultTable must already have its QVBoxLayout, which BuildAnalysisPanes gives it before
// calling here: the static_cast checks nothing, and without a layout the first addWidget would go
// through a null pointer. Widths and heights are measured in the dialog's own font, so the table
// and the result boxes grow with it.
void WaterExclusionForm::BuildKsTestPane()
{
    auto* column = static_cast<QVBoxLayout*>(picKsTestResultTable->layout());
    lblKsFrameTitle = FormModule::NamedLabel("lblKsFrameTitle", QStringLiteral("KS検定結果"));
    QFont bold = lblKsFrameTitle->font();
    bold.setBold(true);
    lblKsFrameTitle->setFont(bold);
    column->addWidget(lblKsFrameTitle);
    lblKsFrameHelp = FormModule::NamedLabel(
        "lblKsFrameHelp",
        QStringLiteral("「②トライアル結果」で採用した計算ケースの実効雨量が有意か否かを判定します。有意水準を設定してください。"));
    lblKsFrameHelp->setWordWrap(true);
    column->addWidget(lblKsFrameHelp);

    auto* levelRow = new QHBoxLayout;
    fraSignificanceLevel = FormModule::NamedFrame(QStringLiteral("K-S検定"), "fraSignificanceLevel");
    auto* frameRow = new QHBoxLayout(fraSignificanceLevel);
    Label17 = FormModule::NamedLabel("Label17", QStringLiteral("有意水準"));
    frameRow->addWidget(Label17);
    cmbSignificanceLevel = new QComboBox;
    cmbSignificanceLevel->setObjectName(QStringLiteral("cmbSignificanceLevel"));
    cmbSignificanceLevel->setToolTip(QStringLiteral("KS検定時の有意水準を選択します。"));
    // Filled in KsLevels order, so that currentIndex can be used directly as the level index.
    // Adding the first entry also makes it current, so the list stands at 0.01 until another level
    // is set.
    for (const KsLevel& level : KsLevels)
        cmbSignificanceLevel->addItem(QString::fromLatin1(level.text));
    frameRow->addWidget(cmbSignificanceLevel);
    cmdShowSignificanceLevelHelp =
        FormModule::NamedButton(this, QStringLiteral("参考：有意水準について"), "cmdShowSignificanceLevelHelp");
    frameRow->addWidget(cmdShowSignificanceLevelHelp);
    levelRow->addWidget(fraSignificanceLevel);
    levelRow->addStretch(1);
    cmdShowKsApproveHelp = FormModule::NamedButton(this, QStringLiteral("参考：KS検定とは"), "cmdShowKsApproveHelp");
    levelRow->addWidget(cmdShowKsApproveHelp, 0, Qt::AlignBottom);
    column->addLayout(levelRow);

    // The header strip stands over columns 2 to 7 of the result table, whose
    // own headers are not shown.
    const QFontMetrics metrics = fontMetrics();
    const int rowHeight = metrics.height() + 6;
    const int captionWidth = metrics.horizontalAdvance(QStringLiteral("施工前")) + 24;
    const int countWidth = metrics.horizontalAdvance(QStringLiteral("度数合計")) + 16;
    const int criticalWidth = metrics.horizontalAdvance(QStringLiteral("0.000")) + 24;

    sprKsTestResultHeader = new SpreadGrid;
    sprKsTestResultHeader->setObjectName(QStringLiteral("sprKsTestResultHeader"));
    // One column fewer than the result table, as the period caption has no header: header column c
    // stands over result column c + 1.
    sprKsTestResultHeader->SetMaxCols(KsCols - 1);
    sprKsTestResultHeader->SetMaxRows(0);
    sprKsTestResultHeader->SetRowHeadersShow(false);
    sprKsTestResultHeader->SetColHeaderRows(2);
    sprKsTestResultHeader->SetColHeaderText(1, 0, QStringLiteral("変位あり\n度数合計"));
    sprKsTestResultHeader->AddColHeaderSpan(1, 0, 1, 2);
    sprKsTestResultHeader->SetColHeaderText(2, 0, QStringLiteral("有意水準"));
    sprKsTestResultHeader->AddColHeaderSpan(2, 0, KsCols - KsCountCol, 1);
    // For col 3 the text goes to header column 2 and comes from index 7 − 3 = 4, "0.20"; for col 7
    // it goes to column 6 from index 0, "0.01". This reverses KsColumnOfLevel, and the two must
    // change together.
    for (int32_t col = KsFirstCriticalCol; col <= KsCols; ++col)
        sprKsTestResultHeader->SetColHeaderText(col - 1, 1,
                                                QString::fromLatin1(KsLevels[size_t(KsCols - col)].text));
    sprKsTestResultHeader->SetColWidth(1, countWidth);
    for (int32_t col = 2; col < KsCols; ++col)
        sprKsTestResultHeader->SetColWidth(col, criticalWidth);

    sprKsTestResult = new SpreadGrid;
    sprKsTestResult->setObjectName(QStringLiteral("sprKsTestResult"));
    sprKsTestResult->SetMaxCols(KsCols);
    sprKsTestResult->SetMaxRows(KsRows);
    sprKsTestResult->SetColHeaderText(1, 0, QStringLiteral("試料の大きさ\nｎ"));
    sprKsTestResult->SetColHeadersShow(false);
    sprKsTestResult->SetRowHeadersShow(false);
    sprKsTestResult->SetOperationMode(SpreadOperationMode::ReadOnly);
    sprKsTestResult->SetCol(-1);
    sprKsTestResult->SetRow(-1);
    sprKsTestResult->SetLock(true);
    sprKsTestResult->SetCol(1);
    sprKsTestResult->SetAlignment(Qt::AlignCenter);
    sprKsTestResult->SetCol(KsCountCol);
    sprKsTestResult->SetCol2(KsCols);
    sprKsTestResult->SetBlockMode(true);
    sprKsTestResult->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sprKsTestResult->SetBlockMode(false);
    sprKsTestResult->SetColWidth(1, captionWidth);
    sprKsTestResult->SetColWidth(KsCountCol, countWidth);
    for (int32_t col = KsFirstCriticalCol; col <= KsCols; ++col)
        sprKsTestResult->SetColWidth(col, criticalWidth);
    KsPaintBlock(*sprKsTestResult, 1, 1, KsCols, KsRows, KsWhite);

    // Both grids are as large as their cells; the frame adds a pixel a side.
    const int tableWidth = captionWidth + countWidth + 5 * criticalWidth + 2;
    int headerHeight = 2 * rowHeight;
    for (const QHeaderView* header : sprKsTestResultHeader->findChildren<QHeaderView*>()) {
        if (header->orientation() == Qt::Horizontal)
            headerHeight = std::max(headerHeight, header->sizeHint().height());
    }
    sprKsTestResultHeader->setFixedSize(tableWidth - captionWidth, headerHeight + 2);
    sprKsTestResult->setFixedSize(tableWidth, KsRows * rowHeight + 2);
    auto* table = new QGridLayout;
    table->setSpacing(0);
    table->addWidget(sprKsTestResultHeader, 0, 1);
    table->addWidget(sprKsTestResult, 1, 0, 1, 2);
    // Keeps grid column 0 as wide as the caption column, so that the header in grid column 1
    // begins where the count column below it begins. The stretching column 2 takes the spare width
    // and the pair stays at the left.
    table->setColumnMinimumWidth(0, captionWidth);
    table->setColumnStretch(2, 1);
    column->addLayout(table);

    // The two periods' results side by side.
    auto* results = new QGridLayout;
    const QString titles[] = {QStringLiteral("施工前検定結果"), QStringLiteral("施工後検定結果")};
    lblKsTestResultBefore = FormModule::NamedLabel("lblKsTestResultBefore");
    lblKsTestResultBefore->setToolTip(QStringLiteral("選択有意水準での対策工 施工前値の検定結果を表示します。"));
    lblKsTestResultAfter = FormModule::NamedLabel("lblKsTestResultAfter");
    lblKsTestResultAfter->setToolTip(QStringLiteral("選択有意水準での対策工 施工後値の検定結果を表示します。"));
    lblKsResultBeforeStat = FormModule::NamedLabel("lblKsResultBeforeStat");
    lblKsResultAfterStat = FormModule::NamedLabel("lblKsResultAfterStat");
    QLabel* const texts[] = {lblKsTestResultBefore, lblKsTestResultAfter};
    QLabel* const verdicts[] = {lblKsResultBeforeStat, lblKsResultAfterStat};
    QFont verdictFont = font();
    verdictFont.setBold(true);
    verdictFont.setPointSizeF(verdictFont.pointSizeF() * 1.5);
    for (size_t i = 0; i < lblKsClassTitle.size(); ++i) {
        lblKsClassTitle[i] = new QLabel(titles[i]);
        lblKsClassTitle[i]->setObjectName(QStringLiteral("lblKsClassTitle%1").arg(i));
        texts[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        texts[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Room for a five-digit n and for six lines, the number that EvaluateKsPeriod returns.
        texts[i]->setMinimumSize(metrics.horizontalAdvance(QStringLiteral("ｎ = 99999 有意水準 = 0.05")) + 24,
                                 6 * metrics.lineSpacing() + 8);
        verdicts[i]->setFont(verdictFont);
        verdicts[i]->setAlignment(Qt::AlignCenter);
        verdicts[i]->setMinimumWidth(QFontMetrics(verdictFont).horizontalAdvance(QStringLiteral("NG")) + 16);
        // Each period takes two grid columns, 0 and 1 before the works, 2 and 3 after, with the
        // text left of its verdict and the title across both.
        const int col = int(i) * 2;
        results->addWidget(lblKsClassTitle[i], 0, col, 1, 2);
        results->addWidget(texts[i], 1, col);
        results->addWidget(verdicts[i], 1, col + 1);
    }
    results->setColumnStretch(4, 1);
    column->addLayout(results);
    column->addStretch(1);
}

void WaterExclusionForm::WireKsTestEvents()
{
    // The activated signal comes only from a choice by the user, also when the same level is
    // chosen again; setting the index in RestoreKsTestResult does not emit it.
    connect(cmbSignificanceLevel, &QComboBox::activated, this, &WaterExclusionForm::cmbSignificanceLevel_Click);
    connect(cmdShowKsApproveHelp, &QPushButton::clicked, this, &WaterExclusionForm::cmdShowKsApproveHelp_Click);
    connect(cmdShowSignificanceLevelHelp, &QPushButton::clicked, this,
            &WaterExclusionForm::cmdShowSignificanceLevelHelp_Click);
}

void WaterExclusionForm::ShowKsTestResult()
{
    const CFigWaterExclusion& work = Work();
    ShowKsTestResult(int16_t(cmbSignificanceLevel->currentIndex()), work.lngTrialAlphaSelectedIndex,
                     work.lngTrialNSelectedIndex);
}

// Judges both periods for one trial case and one level and writes the table, the texts and the
// verdicts. A negative index or a level outside the list ends it before anything is changed, which
// covers a combo box without a choice (index -1).
void WaterExclusionForm::ShowKsTestResult(int16_t levelIndex, int32_t alphaIndex, int32_t nIndex)
{
    if (levelIndex < 0 || levelIndex >= int16_t(KsLevels.size()) || alphaIndex < 0 || nIndex < 0)
        return;
    const WaitCursor wait;
    bool ok = false;
    const double level = cmbSignificanceLevel->currentText().toDouble(&ok);
    if (ok)
        Work().dblSignificanceLevel = level;

    TrialTally before, after;
    // GetTrialResult takes n before alpha, the other way round from this method's own parameters;
    // both are int32_t, so an exchange would compile unnoticed. Without a calculation object both
    // calls are skipped.
    const bool hasBefore = calc_ && calc_->GetTrialResult(nIndex, alphaIndex, true, before);
    const bool hasAfter = calc_ && calc_->GetTrialResult(nIndex, alphaIndex, false, after);
    QString beforeText, afterText;
    bool beforeSignificant = false;
    bool afterSignificant = false;
    if (hasBefore && hasAfter) {
        // The whole table is whitened first, as the green column of the level chosen before would
        // otherwise stay beside the new one. For 0.05, index 1, column 7 − 1 = 6 turns green.
        KsPaintBlock(*sprKsTestResult, 1, 1, KsCols, KsRows, KsWhite);
        const int32_t chosen = KsColumnOfLevel(levelIndex);
        KsPaintBlock(*sprKsTestResult, chosen, 1, chosen, KsRows, KsLightGreen);
        sprKsTestResult->SetText(1, 1, QStringLiteral("施工前"));
        sprKsTestResult->SetText(1, 2, QStringLiteral("施工後"));
        beforeText = EvaluateKsPeriod(true, before, levelIndex, beforeSignificant);
        afterText = EvaluateKsPeriod(false, after, levelIndex, afterSignificant);
    }
    lblKsTestResultBefore->setText(beforeText);
    lblKsTestResultAfter->setText(afterText);
    const bool significant[] = {beforeSignificant, afterSignificant};
    QLabel* const verdicts[] = {lblKsResultBeforeStat, lblKsResultAfterStat};
    for (size_t i = 0; i < 2; ++i) {
        verdicts[i]->setText(significant[i] ? QStringLiteral("OK") : QStringLiteral("NG"));
        KsTextColour(*verdicts[i], significant[i] ? KsBlue : KsRed);
        KsTextColour(*lblKsClassTitle[i], significant[i] ? KsBlack : KsRed);
    }
}

// Fills one table row with n and the critical values of all five levels, then judges the chosen
// level alone and returns the text of the result box. For n = 25 at 0.05 the critical value is
// 1.36 / √25 = 0.272, so a largest difference of 0.310 is significant; for n = 16 it is 1.36 / 4 =
// 0.340 and the same difference is not. The caller must have checked levelIndex.
QString WaterExclusionForm::EvaluateKsPeriod(bool isBefore, const TrialTally& list, int16_t levelIndex,
                                             bool& significant)
{
    // Set before the early return below, so that a period without a result does not count as
    // significant.
    significant = false;
    const int32_t row = isBefore ? 1 : 2;
    const int32_t n = list.DisplacementDayCount;
    sprKsTestResult->SetText(KsCountCol, row, QString::number(n));
    std::array<double, KsLevels.size()> critical{};
    for (size_t i = 0; i < KsLevels.size(); ++i) {
        const int32_t col = KsColumnOfLevel(int32_t(i));
        // Without displacement days there is nothing to divide by: the row shows dashes and the
        // critical values keep their initial 0.
        if (n >= 1) {
            critical[i] = KsLevels[i].coefficient / std::sqrt(double(n));
            sprKsTestResult->SetText(col, row, KsFixed3(critical[i]));
        } else {
            sprKsTestResult->SetText(col, row, QStringLiteral("-"));
        }
    }
    // A kept table read from a file may name a class it does not hold: that
    // period has no result, the other is still judged.
    const int32_t k = list.LargestDifferenceClass;
    if (k >= 1 && size_t(k) >= list.Rows.size())
        return QString();
    const double d = k >= 1 ? list.Rows[size_t(k)].Difference : 0.0;
    const KsLevel& level = KsLevels[size_t(levelIndex)];
    const double crit = critical[size_t(levelIndex)];
    // The unrounded numbers decide; their texts may read equal.
    significant = d > crit && n > 0;

    const QString lines[] = {
        k >= 1 ? QStringLiteral("実効雨量 %1mm").arg(k) : QStringLiteral("実効雨量 --"),
        QStringLiteral("ｎ = %1 有意水準 = %2").arg(n).arg(QString::fromLatin1(level.text)),
        QString::fromLatin1(level.coefficientText) + QStringLiteral("/√n  = ") + KsFixed3(crit),
        QStringLiteral(" dの最大値 = ") + KsFixed3(d),
        QString(),
        u' ' + KsFixed3(d) + (significant ? QStringLiteral(" > ") : QStringLiteral(" < ")) + KsFixed3(crit)
            + QStringLiteral("・・・"),
    };
    QString text;
    for (const QString& line : lines) {
        // The break goes before each line but the first, which is recognised by its address, so
        // the text ends without one. The empty fifth entry leaves a blank line above the
        // comparison.
        if (&line != &lines[0])
            text += QStringLiteral("\r\n");
        text += line;
    }
    return text;
}

void WaterExclusionForm::ClearKsTestResult()
{
    for (QLabel* label : {lblKsTestResultBefore, lblKsTestResultAfter, lblKsResultBeforeStat, lblKsResultAfterStat})
        label->clear();
    for (QLabel* title : lblKsClassTitle)
        KsTextColour(*title, KsBlack);
    KsPaintBlock(*sprKsTestResult, 1, 1, KsCols, KsRows, KsWhite);
    for (int32_t row = 1; row <= KsRows; ++row) {
        // Starts at the count column, so the period captions in column 1 stay once they are
        // written.
        for (int32_t col = KsCountCol; col <= KsCols; ++col)
            sprKsTestResult->SetText(col, row, QString());
    }
}

void WaterExclusionForm::RestoreKsTestResult()
{
    IsBusy = true;
    cmbSignificanceLevel->setCurrentIndex(-1);
    // The saved number is formatted with two decimals to match an entry: 0.1 becomes "0.10". A
    // level that is not in the list gives -1, which leaves the list without a choice and makes
    // ShowKsTestResult return before writing.
    cmbSignificanceLevel->setCurrentIndex(
        cmbSignificanceLevel->findText(QString::number(Work().dblSignificanceLevel, 'f', 2), Qt::MatchExactly));
    IsBusy = false;
    ShowKsTestResult();
}

void WaterExclusionForm::cmbSignificanceLevel_Click()
{
    if (IsBusy)
        return;
    cmbSignificanceLevel->setEnabled(false);
    ShowKsTestResult();
    cmbSignificanceLevel->setEnabled(true);
}

// A new explanation window for each click, owned by the dialog.
void WaterExclusionForm::cmdShowKsApproveHelp_Click()
{
    frmHelpWaterExclusion(this).FSUBShowHelp(KsApproveHelpClass, this);
}

void WaterExclusionForm::cmdShowSignificanceLevelHelp_Click()
{
    frmHelpWaterExclusion(this).FSUBShowHelp(SignificanceLevelHelpClass, this);
}
