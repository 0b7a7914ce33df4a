// The controls of the regression settings dialog's page "データ" and where
// they stand; their reactions are wired at the end.
#include "analysis/regression/figure/ARWCtlForm.h"

#include "analysis/regression/RegressionDialogParts.h"
#include "common/FormModule.h"
#include "common/forms/FieldLeaveChecks.h"
#include "common/forms/NamedButton.h"
#include "platform/grid/SpreadGrid.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using RegressionDialogParts::NamedLabel;
using RegressionDialogParts::NumberBox;
using RegressionDialogParts::OptionRow;

// The position of a caption here becomes its combo index, in the base list and the target list
// alike, since both are filled from this array: 孔内水位 is entry 0, 流量計 entry 4 and 気温 entry 8.
// Inserting or reordering captions shifts the index that a selection reports on both sides.
const char16_t* const KindEntries[] = {u"孔内水位", u"地盤傾斜計", u"地盤伸縮計", u"アンカー荷重計", u"流量計",
                                       u"その他時系列", u"積雪量", u"融雪量", u"気温"};
// Shared by the tilt lists of both sides; the index is again the position, so 0 is the combined
// movement, 1 is N-S alone and 2 is E-W alone.
const char16_t* const TiltEntries[] = {u"合成変動", u"N-S 値のみ", u"E-W 値のみ"};

// Appends the number with no separator: "OptionNegative" with 2 gives "OptionNegative2". Where a
// name needs one, it is part of the prefix, as in "ExCombo1_", which gives "ExCombo1_0" for slot
// 0.
QString Named(const char* name, int index)
{
    return QString::fromLatin1(name) + QString::number(index);
}

// The button has no parent yet; it gets one when the layout holding it is installed on a widget.
// The caller also puts it in a button group.
QRadioButton* Option(const QString& caption, const QString& name)
{
    auto* option = new QRadioButton(caption);
    option->setObjectName(name);
    return option;
}

// Returns an empty list without a parent. The name is copied into a QString, so a caller may pass
// the buffer of a temporary that dies after the call.
QComboBox* List(const char* name)
{
    auto* combo = new QComboBox;
    combo->setObjectName(QString::fromLatin1(name));
    combo->setMinimumWidth(150);
    return combo;
}

// N is deduced from the array, so the list grows with the table and no count has to be kept in
// step. A plain pointer does not compile here, which rules out a lost length.
template <size_t N>
QComboBox* FixedList(const char* name, const char16_t* const (&entries)[N])
{
    QComboBox* combo = List(name);
    for (const char16_t* entry : entries)
        combo->addItem(QString::fromUtf16(entry));
    return combo;
}

// A one-row display of an instrument's data term.
SpreadGrid* TermGrid(int index)
{
    auto* grid = new SpreadGrid;
    grid->setObjectName(Named("SpreadSurveyTerm", index));
    grid->SetMaxCols(2);
    grid->SetMaxRows(1);
    grid->SetColHeaderText(1, 0, QStringLiteral("開始"));
    grid->SetColHeaderText(2, 0, QStringLiteral("終了"));
    grid->SetText(0, 1, QStringLiteral("観測期間"));
    grid->SetLock(true);
    grid->SetAutoClipboard(false);
    // The width is measured from a full date and time pattern in the grid's current font, plus 12
    // pixels of room, so it follows the font size. The grid has no parent at this moment, so a
    // font inherited later from the dialog is not part of the measurement.
    const int dateWidth = grid->fontMetrics().horizontalAdvance(QStringLiteral("0000/00/00 00:00")) + 12;
    grid->SetColWidth(1, dateWidth);
    grid->SetColWidth(2, dateWidth);
    // The heading row and the one row, nothing beyond.
    const QFontMetrics metrics = grid->fontMetrics();
    // Worked example: with a date width of 110, a heading text of 50 and a font height of 15, the
    // grid becomes 2 * 110 + 50 + 14 = 284 wide and 2 * (15 + 6) + 4 = 46 high. The size is fixed,
    // so adding a row or column means changing this formula too.
    grid->setFixedSize(2 * dateWidth + metrics.horizontalAdvance(QStringLiteral("観測期間")) + 14,
                       2 * (metrics.height() + 6) + 4);
    return grid;
}

} // namespace

// Builds the page from the inside out: each Build function creates its frame and sets the member
// pointers of its controls, and this method places the frames in two columns with the drawing
// settings and the title row below. It runs once per page, because a widget takes just one layout
// and a second run would point the members at new controls.
void ARWCtlForm::BuildDataPage(QWidget* page)
{
    auto* left = new QVBoxLayout;
    left->addWidget(BuildSpanFrame());
    auto* baseSelect = new QGroupBox;
    baseSelect->setObjectName(QStringLiteral("FrameBaseSelect"));
    auto* baseSelectLayout = new QHBoxLayout(baseSelect);
    // The group makes the two options exclusive. It belongs to the dialog, while the buttons
    // belong to the frame whose layout holds them; the group does not own them.
    auto* baseGroup = new QButtonGroup(this);
    OptionBaseRain = Option(QStringLiteral("降水量（実効雨量）と他の計器"), QStringLiteral("OptionBaseRain"));
    OptionBaseEtc = Option(QStringLiteral("任意の2計器"), QStringLiteral("OptionBaseEtc"));
    baseGroup->addButton(OptionBaseRain);
    baseGroup->addButton(OptionBaseEtc);
    CommandViewAllCorrelation = FormModule::NamedButton(this, QStringLiteral("全ての相関を見る"),
                                                        "CommandViewAllCorrelation");
    baseSelectLayout->addWidget(OptionBaseRain);
    baseSelectLayout->addWidget(OptionBaseEtc);
    baseSelectLayout->addStretch(1);
    baseSelectLayout->addWidget(CommandViewAllCorrelation);
    left->addWidget(baseSelect);
    left->addWidget(BuildBaseFrame());
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    right->addWidget(BuildTargetFrame());
    auto* formula = new QGroupBox(QStringLiteral("回帰式選択"));
    formula->setObjectName(QStringLiteral("FrameFormulaChoice"));
    formula->setLayout(OptionRow<2>(OptionFormulaChoice, QStringLiteral("OptionFormulaChoice"), {u"直線回帰分析", u"指数回帰分析"}, this));
    right->addWidget(formula);
    right->addWidget(BuildCalcFrame());
    right->addStretch(1);

    auto* columns = new QHBoxLayout;
    // Equal stretch factors share the spare width evenly between the base side on the left and the
    // target side on the right.
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(NamedLabel(QStringLiteral("Label2"), QStringLiteral("項目タイトル")));
    Text1 = new QLineEdit;
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMinimumWidth(320);
    FormModule::UseEntryConvention(Text1);
    titleRow->addWidget(Text1, 1);
    Command1 = FormModule::NamedButton(this, QStringLiteral("書式..."), "Command1");
    titleRow->addWidget(Command1);

    // Constructing the layout with the page installs it there. The nested layouts had no widget
    // until now, so adding them is what makes the page the parent, and so the owner, of the frames
    // and title controls.
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(columns);
    layout->addWidget(BuildResultGraphFrame());
    layout->addLayout(titleRow);
    // Must stay last: the reactions are connected to controls whose member pointers are null until
    // the Build functions above have run.
    ConnectDataPage();
}

// Like the other frame builders, it returns a frame without a parent; ownership passes to the page
// when BuildDataPage adds its layouts.
QGroupBox* ARWCtlForm::BuildSpanFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("データ観測間隔"));
    frame->setObjectName(QStringLiteral("FrameSpan"));
    frame->setLayout(OptionRow<2>(OptionSpan, QStringLiteral("OptionSpan"), {u"日単位", u"時間単位"}, this));
    return frame;
}

// Holds the controls of the base side. The frames for the water level and for the effective
// rainfall are both created and stacked here whatever kind is chosen, so their member pointers are
// valid in either case.
QGroupBox* ARWCtlForm::BuildBaseFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("基本データ"));
    frame->setObjectName(QStringLiteral("FrameBaseData"));
    ComboBaseKind = FixedList("ComboBaseKind", KindEntries);
    LabelRain = NamedLabel(QStringLiteral("LabelRain"), QStringLiteral("降水量（実効雨量）"));
    ComboBaseData = List("ComboBaseData");
    ComboTiltBaseOption = FixedList("ComboTiltBaseOption", TiltEntries);
    // Index 0 of the term grids is the base side; BuildTargetFrame fills index 1 for the target
    // side.
    SpreadSurveyTerm[0] = TermGrid(0);

    auto* grid = new QGridLayout;
    grid->addWidget(NamedLabel(QStringLiteral("LabelFixed0"), QStringLiteral("計器の種類")), 0, 0);
    grid->addWidget(ComboBaseKind, 0, 1);
    // Shares cell (0, 1) with ComboBaseKind, so the fixed rain caption and the kind list would be
    // drawn over each other if both were visible. Neither is hidden here; the one in use takes the
    // same place without moving the rest of the grid.
    grid->addWidget(LabelRain, 0, 1);
    grid->addWidget(NamedLabel(QStringLiteral("LabelFixed1"), QStringLiteral("データ")), 1, 0);
    grid->addWidget(ComboBaseData, 1, 1);
    grid->addWidget(ComboTiltBaseOption, 1, 2);
    // Column 3 holds nothing and takes the spare width, which keeps the lists next to their
    // captions.
    grid->setColumnStretch(3, 1);

    // The delay has a group box of its own, so hiding that one widget removes the caption, the
    // input and the note together, and the layout closes the gap. The rain settings below are
    // grouped the same way.
    FrameWaterSetting = new QGroupBox(QStringLiteral("孔内水位の設定"));
    FrameWaterSetting->setObjectName(QStringLiteral("FrameWaterSetting"));
    TextWaterDelay = NumberBox(QStringLiteral("TextWaterDelay"), 4);
    auto* water = new QHBoxLayout(FrameWaterSetting);
    water->addWidget(NamedLabel(QStringLiteral("Label25"), QStringLiteral("遅延日数 d")));
    water->addWidget(TextWaterDelay);
    water->addWidget(NamedLabel(QStringLiteral("Label24"), QStringLiteral("← d 日前の地下水位と相関することと同じ意味です")));
    water->addStretch(1);

    FrameJikkoSetting = new QGroupBox(QStringLiteral("実効雨量の設定"));
    FrameJikkoSetting->setObjectName(QStringLiteral("FrameJikkoSetting"));
    LabelJ1 = NamedLabel(QStringLiteral("LabelJ1"), QStringLiteral("逓減係数 α"));
    LabelJ2 = NamedLabel(QStringLiteral("LabelJ2"), QStringLiteral("累積日数 ｎ"));
    LabelJ3 = NamedLabel(QStringLiteral("LabelJ3"), QStringLiteral("遅延日数 d"));
    LabelJ3Help = NamedLabel(QStringLiteral("LabelJ3Help"), QStringLiteral("← d 日前の実効雨量と相関することと同じ意味です"));
    TextJ1 = NumberBox(QStringLiteral("TextJ1"), 6);
    TextJ2 = NumberBox(QStringLiteral("TextJ2"), 5);
    TextJ3 = NumberBox(QStringLiteral("TextJ3"), 4);
    CheckPracticalFormula = new QCheckBox(QStringLiteral("実効雨量算出時に当日雨量を加算しない"));
    CheckPracticalFormula->setObjectName(QStringLiteral("CheckPracticalFormula"));
    CommandPracticalFormula = FormModule::NamedButton(this, QStringLiteral("実効雨量について"),
                                                      "CommandPracticalFormula");
    auto* rain = new QGridLayout(FrameJikkoSetting);
    rain->addWidget(LabelJ1, 0, 0);
    rain->addWidget(TextJ1, 0, 1);
    rain->addWidget(CommandPracticalFormula, 0, 2, Qt::AlignRight);
    rain->addWidget(LabelJ2, 1, 0);
    rain->addWidget(TextJ2, 1, 1);
    rain->addWidget(LabelJ3, 2, 0);
    rain->addWidget(TextJ3, 2, 1);
    rain->addWidget(LabelJ3Help, 2, 2);
    rain->addWidget(CheckPracticalFormula, 3, 0, 1, 3);
    // Column 2 takes the spare width, so the button in row 0 goes to the right edge while the
    // three inputs stay beside their captions. The check box in row 3 spans all three columns,
    // which stops its long caption from widening column 0.
    rain->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(frame);
    layout->addLayout(grid);
    layout->addWidget(SpreadSurveyTerm[0]);
    layout->addWidget(FrameWaterSetting);
    layout->addWidget(FrameJikkoSetting);
    layout->addWidget(NamedLabel(QStringLiteral("Label6"),
                                 QStringLiteral("※ 観測値が存在しない場合は、その間で線形補間を行います。")));
    return frame;
}

// Mirrors the base side for the instrument choice, then adds the rules for negative values, the
// analysis period and the sampling. The two period rows come from one local lambda, so a change to
// it affects both.
QGroupBox* ARWCtlForm::BuildTargetFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("解析対象データ"));
    frame->setObjectName(QStringLiteral("FrameTargetData"));
    ComboTargetKind = FixedList("ComboTargetKind", KindEntries);
    ComboTargetData = List("ComboTargetData");
    ComboTiltTargetOption = FixedList("ComboTiltTargetOption", TiltEntries);
    SpreadSurveyTerm[1] = TermGrid(1);
    auto* grid = new QGridLayout;
    grid->addWidget(NamedLabel(QStringLiteral("Label1_2"), QStringLiteral("計器の種類")), 0, 0);
    grid->addWidget(ComboTargetKind, 0, 1);
    grid->addWidget(NamedLabel(QStringLiteral("Label1_0"), QStringLiteral("データ")), 1, 0);
    grid->addWidget(ComboTargetData, 1, 1);
    grid->addWidget(ComboTiltTargetOption, 1, 2);
    grid->setColumnStretch(3, 1);

    auto* negative = new QGroupBox(QStringLiteral("負値の取り扱い"));
    negative->setObjectName(QStringLiteral("FrameNegativeSetting"));
    auto* negativeLayout = new QVBoxLayout(negative);
    auto* negativeGroup = new QButtonGroup(this);
    // The order fixes the meaning of the OptionNegative index: 0 excludes negative values, 1 takes
    // their absolute value, 2 excludes them for the exponential formula and keeps them for the
    // linear one. The loop runs over OptionNegative, so this table needs at least as many captions
    // as that array has buttons.
    const char16_t* const rules[] = {u"対象から除外する", u"絶対値に変換する", u"指数回帰なら除外、直線回帰なら採用"};
    for (size_t i = 0; i < OptionNegative.size(); ++i) {
        OptionNegative[i] = Option(QString::fromUtf16(rules[i]), Named("OptionNegative", int(i)));
        negativeGroup->addButton(OptionNegative[i]);
        negativeLayout->addWidget(OptionNegative[i]);
    }

    // The two periods: start and end labels with their date buttons.
    auto periodRow = [](std::array<QLabel*, 2>& dates, std::array<QPushButton*, 2>& buttons, const char* labelName,
                        const char* dateName, const char* buttonName, int tildeIndex) {
        // The row reads 開始, date, button, ～, 終了, date, button. The lambda captures nothing; it
        // fills the member arrays through its reference parameters, with index 0 for the start and
        // 1 for the end.
        auto* row = new QHBoxLayout;
        const char16_t* const captions[] = {u"開始", u"終了"};
        for (int i = 0; i < 2; ++i) {
            // The tilde goes in once, before the end label. Its name shares the prefix of the
            // captions, which already use 0 and 1, so the caller supplies a free number.
            if (i == 1)
                row->addWidget(NamedLabel(Named(labelName, tildeIndex), QStringLiteral("～")));
            row->addWidget(NamedLabel(Named(labelName, i), QString::fromUtf16(captions[i])));
            dates[size_t(i)] = NamedLabel(Named(dateName, i));
            dates[size_t(i)]->setFrameShape(QFrame::Panel);
            dates[size_t(i)]->setFrameShadow(QFrame::Sunken);
            // The label starts without text, so the minimum width reserves room for a full date
            // and time; the row does not shift when a date appears.
            dates[size_t(i)]->setMinimumWidth(dates[size_t(i)]->fontMetrics().horizontalAdvance(
                                                  QStringLiteral("0000/00/00 00:00")) + 8);
            row->addWidget(dates[size_t(i)]);
            // No parent is passed, since the lambda has no access to the dialog; the button gets
            // its parent when the row is installed in a frame. The temporary byte array lives
            // until the end of this statement, so the name pointer stays valid during the call.
            buttons[size_t(i)] =
                FormModule::NamedButton(nullptr, QStringLiteral("..."), Named(buttonName, i).toLatin1().constData());
            buttons[size_t(i)]->setFixedWidth(28);
            row->addWidget(buttons[size_t(i)]);
        }
        row->addStretch(1);
        return row;
    };
    auto* analysis = new QGroupBox(QStringLiteral("解析期間"));
    analysis->setObjectName(QStringLiteral("FrameAnalyzeTerm"));
    analysis->setLayout(periodRow(LabelAnalyzeTermDate, CommandAnalyzeTerm, "LabelAnalyzeTerm",
                                  "LabelAnalyzeTermDate", "CommandAnalyzeTerm", 2));

    auto* sampling = new QGroupBox(QStringLiteral("サンプリング方法"));
    sampling->setObjectName(QStringLiteral("FrameSamplingTerm"));
    auto* method = OptionRow<2>(OptionAnalyzeTarget, QStringLiteral("OptionAnalyzeTarget"), {u"実測日のみ", u"対象期間内毎日"}, this);
    // Inserted at position 0 because the option row comes back already filled; adding it normally
    // would put the caption behind the options.
    method->insertWidget(0, NamedLabel(QStringLiteral("LabelSamplingTerm2"), QStringLiteral("方法")));
    auto* samplingLayout = new QVBoxLayout(sampling);
    samplingLayout->addLayout(method);
    // This note and the next label form one sentence broken over two lines, so a change of wording
    // has to cover both.
    samplingLayout->addWidget(NamedLabel(QStringLiteral("LabelSamplingTerm3"),
                                         QStringLiteral("※ 「対象期間内毎日」の場合、観測値が存在しない場合はその間")));
    samplingLayout->addWidget(NamedLabel(QStringLiteral("LabelSamplingTerm4"),
                                         QStringLiteral("で線形補間してサンプリングを行います")));
    // The tilde is number 5 here, not 2 as in the analysis period, because LabelSamplingTerm2 to
    // LabelSamplingTerm4 are already the names of the caption and the two note lines above.
    samplingLayout->addLayout(periodRow(LabelSamplingTermDate, CommandSamplingTerm, "LabelSamplingTerm",
                                        "LabelSamplingTermDate", "CommandSamplingTerm", 5));

    auto* layout = new QVBoxLayout(frame);
    layout->addLayout(grid);
    layout->addWidget(SpreadSurveyTerm[1]);
    layout->addWidget(negative);
    layout->addWidget(analysis);
    layout->addWidget(sampling);
    return frame;
}

// Places the run button, the formula and the coefficient in one row, with the progress message and
// the buttons for the scan and the predicted values below.
QGroupBox* ARWCtlForm::BuildCalcFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("相関係数計算"));
    frame->setObjectName(QStringLiteral("FrameCalc"));
    CommandCalcCorrelation = FormModule::NamedButton(this, QStringLiteral("設定値で回帰計算 →"),
                                                     "CommandCalcCorrelation");
    LabelCorrelationFormula = NamedLabel(QStringLiteral("LabelCorrelationFormula"));
    LabelCorrelationFormula->setMinimumWidth(260);
    LabelCorrelationFormula->setFrameShape(QFrame::Panel);
    LabelCorrelationFormula->setFrameShadow(QFrame::Sunken);
    TextAnswer = new QLineEdit;
    TextAnswer->setObjectName(QStringLiteral("TextAnswer"));
    TextAnswer->setReadOnly(true);
    // Sized for a sign place, one digit, the point and six decimals, so a value such as -0.987654
    // fits; the extra 16 pixels leave room for the frame and margins.
    TextAnswer->setFixedWidth(TextAnswer->fontMetrics().horizontalAdvance(QStringLiteral(" 0.000000")) + 16);
    LabelMessage = NamedLabel(QStringLiteral("LabelMessage"),
                              QStringLiteral("ただいま計算中です。しばらくお待ちください。"));
    // Hidden explicitly, so that showing the dialog does not reveal it along with the other
    // children; it appears only after a call that makes it visible.
    LabelMessage->setVisible(false);
    CommandScanning = FormModule::NamedButton(this, QStringLiteral("条件走査"), "CommandScanning");
    CommandEstimate = FormModule::NamedButton(this, QStringLiteral("予測値算出"), "CommandEstimate");

    auto* result = new QHBoxLayout;
    result->addWidget(CommandCalcCorrelation);
    result->addWidget(LabelCorrelationFormula, 1);
    result->addWidget(TextAnswer);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(LabelMessage);
    buttons->addStretch(1);
    buttons->addWidget(CommandScanning);
    buttons->addWidget(CommandEstimate);
    auto* layout = new QVBoxLayout(frame);
    layout->addLayout(result);
    layout->addLayout(buttons);
    return frame;
}

// Lays out one row of style lists per drawn series on the left, and the mark size, the drawing
// interval and the legend font on the right.
QGroupBox* ARWCtlForm::BuildResultGraphFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("解析結果の作図設定"));
    frame->setObjectName(QStringLiteral("FrameResultGraphSet"));
    auto* grid = new QGridLayout;
    grid->addWidget(NamedLabel(QStringLiteral("Label9"), QStringLiteral("色")), 0, 1);
    grid->addWidget(NamedLabel(QStringLiteral("Label10"), QStringLiteral("線種")), 0, 2);
    grid->addWidget(NamedLabel(QStringLiteral("Label3"), QStringLiteral("マーク")), 0, 3);
    // Row 0 holds the column headings. The row is counted apart from the slot, so slot 0 lands in
    // row 1 and slot 2 in row 2 without a gap.
    int row = 1;
    // Just these two slots get controls. The pointers of slots 1 and 3 stay null in all four
    // arrays, so code that walks a whole array has to test each pointer before using it.
    for (const size_t slot : {size_t(0), size_t(2)}) {
        CheckResultGraphSet[slot] = new QCheckBox(slot == 0 ? QStringLiteral("実測値") : QStringLiteral("解析値"));
        CheckResultGraphSet[slot]->setObjectName(Named("CheckResultGraphSet", int(slot)));
        // The lists are left empty here; by the headings above, ExCombo1 is the colour, ExCombo2
        // the line style and ExCombo4 the mark.
        ExCombo1[slot] = List(Named("ExCombo1_", int(slot)).toLatin1().constData());
        ExCombo2[slot] = List(Named("ExCombo2_", int(slot)).toLatin1().constData());
        ExCombo4[slot] = List(Named("ExCombo4_", int(slot)).toLatin1().constData());
        grid->addWidget(CheckResultGraphSet[slot], row, 0);
        grid->addWidget(ExCombo1[slot], row, 1);
        grid->addWidget(ExCombo2[slot], row, 2);
        grid->addWidget(ExCombo4[slot], row, 3);
        ++row;
    }

    TextMarkSize = NumberBox(QStringLiteral("TextMarkSize"), 4);
    UpDownMarkSizeUp = new QToolButton;
    UpDownMarkSizeUp->setObjectName(QStringLiteral("UpDownMarkSizeUp"));
    UpDownMarkSizeUp->setArrowType(Qt::UpArrow);
    UpDownMarkSizeDown = new QToolButton;
    UpDownMarkSizeDown->setObjectName(QStringLiteral("UpDownMarkSizeDown"));
    UpDownMarkSizeDown->setArrowType(Qt::DownArrow);
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    for (QToolButton* arrow : {UpDownMarkSizeUp, UpDownMarkSizeDown}) {
        // Without a focus policy of their own, the arrows leave the keyboard focus in the size box
        // when clicked, so a click does not count as leaving that input.
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setFixedSize(18, 12);
        arrows->addWidget(arrow);
    }
    auto* mark = new QHBoxLayout;
    mark->addWidget(NamedLabel(QStringLiteral("Label28"), QStringLiteral("マークサイズ")));
    mark->addWidget(TextMarkSize);
    mark->addLayout(arrows);
    mark->addWidget(NamedLabel(QStringLiteral("Label27"), QStringLiteral("mm")));
    mark->addStretch(1);

    // This choice concerns how the analysed values are drawn. It is separate from
    // OptionAnalyzeTarget in the target frame, which has similar captions but selects how the data
    // is sampled.
    auto* draw = OptionRow<2>(OptionAnalyzeDraw, QStringLiteral("OptionAnalyzeDraw"), {u"実測日のみ", u"解析期間内毎日"}, this);
    draw->insertWidget(0, NamedLabel(QStringLiteral("Label4"), QStringLiteral("解析値作図")));
    CommandLegendFont = FormModule::NamedButton(this, QStringLiteral("凡例文字の書式..."), "CommandLegendFont");

    auto* side = new QVBoxLayout;
    side->addLayout(mark);
    side->addLayout(draw);
    side->addWidget(CommandLegendFont, 0, Qt::AlignLeft);
    auto* layout = new QHBoxLayout(frame);
    layout->addLayout(grid);
    layout->addSpacing(24);
    layout->addLayout(side);
    layout->addStretch(1);
    return frame;
}
