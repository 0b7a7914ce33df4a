// The controls of the depth-profile figure settings and how they are wired.

#include "document/depthprofile/DepthProfileCtlForm.h"

#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "common/forms/FieldLeaveChecks.h"
#include "drawing/StylePicker.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Returns the widget with its own type, so that creating, naming and storing it fit in one
// expression without a cast. The name is the Qt object name, by which the widget can be found
// under its parent.
template <typename T>
T* Named(T* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

QPushButton* CtlButton(const QString& caption, const QString& name, QWidget* parent)
{
    auto* button = Named(new QPushButton(caption, parent), name);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // whichever of them has the focus. Switching this off leaves Enter to OKButton, which the
    // constructor makes the default.
    button->setAutoDefault(false);
    return button;
}

QLabel* CtlLabel(const QString& caption, const QString& name, QWidget* parent)
{
    return Named(new QLabel(caption, parent), name);
}

QLineEdit* CtlBox(const QString& name, int chars, QWidget* parent)
{
    auto* box = Named(new QLineEdit(parent), name);
    // The width is that of the given number of zeros in the box's own font plus 14 pixels for
    // frame and margins, so 4 gives room for "0000". It sets the size of the box and does not
    // limit what can be typed.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('0'))) + 14);
    box->setAlignment(Qt::AlignRight);
    return box;
}

// The style pickers are StylePicker, the other lists plain combo boxes.
template <class Box = QComboBox>
QComboBox* CtlCombo(const QString& name, QWidget* parent)
{
    // The result is a plain QComboBox pointer whatever Box is, so Box must derive from QComboBox
    // and take its parent in the constructor. The members can then hold both kinds.
    QComboBox* combo = Named(new Box(parent), name);
    // A starting minimum; the caller raises it for the gauge list and for the colour lists.
    combo->setMinimumWidth(96);
    return combo;
}

} // namespace

// Builds the widgets first, then sets up the field checks, and connects the signals last, so that
// nothing done while building reaches a handler. The traits supply the texts, the object names and
// the order of two rows in which the variants of the dialog differ; the rest of the layout is
// common. Each widget gets a parent on creation, so Qt deletes it with the dialog, and the locals
// need no cleanup.
DepthProfileCtlForm::DepthProfileCtlForm(const DepthProfileCtlTraits& traits, QWidget* parent)
    : QDialog(parent), traits_(traits)
{
    // The traits hold their texts as UTF-16 strings, which is why they pass through fromUtf16 here
    // and below.
    setObjectName(QString::fromUtf16(traits.ObjectName));
    setWindowTitle(QString::fromUtf16(traits.Caption));
    setModal(true);
    checks_ = new FieldLeaveChecks(this);

    TabStrip1 = Named(new QTabWidget(this), QStringLiteral("TabStrip1"));
    // The two pages are named from the variant's prefix, with _0 for the data page and _1 for the
    // page of overall settings.
    const QString pages = QString::fromUtf16(traits.PagePrefix);
    auto* data = Named(new QWidget(TabStrip1), pages + QStringLiteral("_0"));
    auto* whole = Named(new QWidget(TabStrip1), pages + QStringLiteral("_1"));
    TabStrip1->addTab(data, QStringLiteral("データ"));
    TabStrip1->addTab(whole, QStringLiteral("全体"));

    // ---- tab 1 "データ" ----
    Combo1 = CtlCombo(QStringLiteral("Combo1"), data);
    Combo1->setMinimumWidth(220);
    Combo1->setMaxVisibleItems(20);
    Text4 = Named(new QLineEdit(data), QStringLiteral("Text4"));
    Command2 = CtlButton(QStringLiteral("書式..."), QStringLiteral("Command2"), data);
    Text6 = Named(new QLineEdit(data), QStringLiteral("Text6"));
    Command1 = CtlButton(QStringLiteral("書式..."), QStringLiteral("Command1"), data);
    // Created without a parent; it gets its owner when it is added to the left column further
    // down. The same holds for the other layouts built this way.
    auto* names = new QGridLayout;
    names->addWidget(CtlLabel(QStringLiteral("作図データ"), QStringLiteral("Label14"), data), 0, 0);
    names->addWidget(Combo1, 0, 1, 1, 2);
    names->addWidget(CtlLabel(QStringLiteral("孔番号"), QStringLiteral("Label2"), data), 1, 0);
    names->addWidget(Text4, 1, 1);
    names->addWidget(Command2, 1, 2);
    names->addWidget(CtlLabel(QStringLiteral("項目タイトル"), QStringLiteral("Label1"), data), 2, 0);
    names->addWidget(Text6, 2, 1);
    names->addWidget(Command1, 2, 2);
    names->setColumnStretch(1, 1);

    auto* framePattern = Named(new QGroupBox(QStringLiteral("作図パターン"), data), QStringLiteral("FramePattern"));
    CommandPatChoice = CtlButton(QStringLiteral("パターン選択"), QStringLiteral("CommandPatChoice"), framePattern);
    // The caption is a placeholder until ShowPatternName writes the text that belongs to
    // DrawPattern.
    LabelPatternName = CtlLabel(QStringLiteral("パターン A"), QStringLiteral("LabelPatternName"), framePattern);
    auto* patternRow = new QHBoxLayout(framePattern);
    patternRow->addWidget(CommandPatChoice);
    patternRow->addWidget(LabelPatternName, 1);

    vaSpread1 = Named(new SpreadGrid(data), QStringLiteral("vaSpread1"));
    // Columns count from 1, so the number of the last column is also the number of columns. The
    // rows stay at 0 until FillGrid knows the gauge.
    vaSpread1->SetMaxCols(MarkColumn);
    vaSpread1->SetMaxRows(0);
    vaSpread1->SetBlockSelection(false);
    vaSpread1->SetAutoClipboard(false);
    // ClearReferenceColumn writes to header rows 0 and 1, so it needs both of them.
    vaSpread1->SetColHeaderRows(2);
    vaSpread1->SetRowHeadersShow(false);
    // Each entry holds the upper and the lower header line of one column and is read at col - 1.
    // The order must follow the column constants, and a new column needs an entry here as well as
    // in widths.
    const QString headers[][2] = {{QStringLiteral("作図"), {}},
                                  {QStringLiteral("観測年月日"), {}},
                                  {QStringLiteral("補正"), QStringLiteral("係数")},
                                  {QStringLiteral("基準日"), QStringLiteral("設定")},
                                  {QStringLiteral("個別スタイル"), {}},
                                  {{}, {}},
                                  {{}, {}},
                                  {{}, {}}};
    for (int32_t col = DrawColumn; col <= MarkColumn; ++col) {
        vaSpread1->SetColHeaderText(col, 0, headers[col - 1][0]);
        vaSpread1->SetColHeaderText(col, 1, headers[col - 1][1]);
    }
    // These two headings have one line, so a single cell covers both header rows.
    for (int32_t col : {DrawColumn, DateColumn})
        vaSpread1->AddColHeaderSpan(col, 0, 1, 2);
    // One heading spans four columns and both header rows: the button and the three style pictures
    // to its right. That is why the last three entries of headers are empty.
    vaSpread1->AddColHeaderSpan(StyleButtonColumn, 0, 4, 2);
    const QFontMetrics metrics = fontMetrics();
    // Text columns are measured in the dialog's font, so they follow the system's font size. The
    // sample for the date column is as long as the longest format, the one with hours and minutes.
    // The three picture columns have fixed widths.
    const int widths[] = {metrics.horizontalAdvance(QStringLiteral("作図")) + 14,
                          metrics.horizontalAdvance(QStringLiteral("0000/00/00 00:00")) + 14,
                          metrics.horizontalAdvance(QStringLiteral("係数00")) + 10,
                          metrics.horizontalAdvance(QStringLiteral("基準日")) + 12,
                          metrics.horizontalAdvance(QStringLiteral("設定...")) + 16,
                          28,
                          64,
                          28};
    int gridWidth = 24; // the frame and a vertical scroll bar
    for (int32_t col = DrawColumn; col <= MarkColumn; ++col) {
        vaSpread1->SetColWidth(col, widths[col - 1]);
        gridWidth += widths[col - 1];
    }
    // With this minimum the columns, the frame and a scroll bar fit side by side, so the grid need
    // not scroll sideways.
    vaSpread1->setMinimumSize(gridWidth, 240);

    auto* left = new QVBoxLayout;
    left->addLayout(names);
    left->addWidget(framePattern);
    // The grid alone has a stretch factor in this column, so it takes the extra height when the
    // dialog grows.
    left->addWidget(vaSpread1, 1);

    FrameSetDate = Named(new QGroupBox(QStringLiteral("作図日設定"), data), QStringLiteral("FrameSetDate"));
    CommandMakeFig1 = CtlButton(QStringLiteral("一括選択"), QStringLiteral("CommandMakeFig1"), FrameSetDate);
    CommandMakeFig2 = CtlButton(QStringLiteral("一括解除"), QStringLiteral("CommandMakeFig2"), FrameSetDate);
    // The two labels, the box and the button CommandMakeFig3 form one control, "every n-th item
    // from the reference date". EnableStepSelection switches all four together, which is why even
    // the labels are members.
    LabelMakeFig1 = CtlLabel(QStringLiteral("基準日から"), QStringLiteral("LabelMakeFig1"), FrameSetDate);
    TextMakeFig = CtlBox(QStringLiteral("TextMakeFig"), 4, FrameSetDate);
    LabelMakeFig2 = CtlLabel(QStringLiteral("項目ごと"), QStringLiteral("LabelMakeFig2"), FrameSetDate);
    CommandMakeFig3 = CtlButton(QStringLiteral("作図日選択"), QStringLiteral("CommandMakeFig3"), FrameSetDate);
    CommandTermDate = CtlButton(QStringLiteral("区間選択"), QStringLiteral("CommandTermDate"), FrameSetDate);
    CommandOtherGraph = CtlButton(QStringLiteral("設定コピー"), QStringLiteral("CommandOtherGraph"), FrameSetDate);
    auto* setDate = new QGridLayout(FrameSetDate);
    setDate->addWidget(CommandMakeFig1, 0, 0);
    setDate->addWidget(CommandMakeFig2, 0, 1);
    auto* every = new QHBoxLayout;
    every->addWidget(LabelMakeFig1);
    every->addWidget(TextMakeFig);
    every->addWidget(LabelMakeFig2);
    every->addStretch(1);
    setDate->addLayout(every, 1, 0, 1, 2);
    setDate->addWidget(CommandMakeFig3, 2, 0);
    setDate->addWidget(CommandTermDate, 2, 1);
    setDate->addWidget(CommandOtherGraph, 3, 0);

    CommandMakeHist = CtlButton(QStringLiteral("柱状記号入力"), QStringLiteral("CommandMakeHist"), data);
    // A container without margins of its own, so its rows line up with the groups above and below.
    // It starts with the row for the soil column button.
    DateExtras = new QVBoxLayout;
    DateExtras->setContentsMargins(0, 0, 0, 0);
    SoilColumnRow = new QHBoxLayout;
    // The stretch comes first and pushes the button to the right edge.
    SoilColumnRow->addStretch(1);
    SoilColumnRow->addWidget(CommandMakeHist);
    DateExtras->addLayout(SoilColumnRow);

    FrameIndivStyle =
        Named(new QGroupBox(QStringLiteral("個別スタイル設定"), data), QStringLiteral("FrameIndivStyle"));
    cmdIndivStyleBulkRegist =
        CtlButton(QStringLiteral("一括選択"), QStringLiteral("cmdIndivStyleBulkRegist"), FrameIndivStyle);
    cmdIndivStyleBulkUnRegist =
        CtlButton(QStringLiteral("一括解除"), QStringLiteral("cmdIndivStyleBulkUnRegist"), FrameIndivStyle);
    auto* indiv = new QHBoxLayout(FrameIndivStyle);
    indiv->addWidget(cmdIndivStyleBulkRegist);
    indiv->addWidget(cmdIndivStyleBulkUnRegist);

    auto* frame4 = Named(new QGroupBox(QStringLiteral("作図・線のスタイル"), data), QStringLiteral("Frame4"));
    auto* styles = new QGridLayout(frame4);
    styles->addWidget(CtlLabel(QStringLiteral("色"), QStringLiteral("Label16"), frame4), 0, 1, Qt::AlignCenter);
    styles->addWidget(CtlLabel(QStringLiteral("線種"), QStringLiteral("Label17"), frame4), 0, 2, Qt::AlignCenter);
    styles->addWidget(CtlLabel(QStringLiteral("マーク"), QStringLiteral("Label20"), frame4), 0, 3, Qt::AlignCenter);
    const QString rowNames[] = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("XY合成")};
    const QString rowLabels[] = {QStringLiteral("Label10"), QStringLiteral("Label11"), QStringLiteral("Label15")};
    // Row 0 holds the headings, so direction k stands in row k + 1. The combo numbers do not
    // follow the columns: ExCombo2 is the colour, ExCombo1 the line style and ExCombo3 the mark.
    // The index is the same for all three: 0 for X, 1 for Y and 2 for the combined line.
    for (size_t k = 0; k < 3; ++k) {
        const int row = int(k) + 1;
        styles->addWidget(CtlLabel(rowNames[k], rowLabels[k], frame4), row, 0);
        ExCombo2[k] = CtlCombo<StylePicker>(QStringLiteral("ExCombo2_%1").arg(k), frame4);
        ExCombo2[k]->setMinimumWidth(128);
        ExCombo1[k] = CtlCombo<StylePicker>(QStringLiteral("ExCombo1_%1").arg(k), frame4);
        ExCombo3[k] = CtlCombo<StylePicker>(QStringLiteral("ExCombo3_%1").arg(k), frame4);
        styles->addWidget(ExCombo2[k], row, 1);
        styles->addWidget(ExCombo1[k], row, 2);
        styles->addWidget(ExCombo3[k], row, 3);
    }
    CheckGeneralColor =
        Named(new QCheckBox(QStringLiteral("基準日の色設定を行う"), frame4), QStringLiteral("CheckGeneralColor"));
    LabelGeneralColor = CtlLabel(QStringLiteral("基準日"), QStringLiteral("LabelGeneralColor"), frame4);
    ExComboSta = CtlCombo<StylePicker>(QStringLiteral("ExComboSta"), frame4);
    // Colour pickers get 128 pixels instead of the usual 96, here as in the other groups.
    ExComboSta->setMinimumWidth(128);
    styles->addWidget(CheckGeneralColor, 4, 0, 1, 4);
    styles->addWidget(LabelGeneralColor, 5, 0);
    styles->addWidget(ExComboSta, 5, 1);

    auto* frame8 = Named(new QGroupBox(QStringLiteral("マークサイズ"), data), QStringLiteral("Frame8"));
    TextMarkSize = CtlBox(QStringLiteral("TextMarkSize"), 4, frame8);
    UpDownMarkSizeUp = Named(new QToolButton(frame8), QStringLiteral("UpDownMarkSizeUp"));
    UpDownMarkSizeUp->setArrowType(Qt::UpArrow);
    UpDownMarkSizeDown = Named(new QToolButton(frame8), QStringLiteral("UpDownMarkSizeDown"));
    UpDownMarkSizeDown->setArrowType(Qt::DownArrow);
    // The two arrow buttons are stacked without a gap so that they look like one spin control next
    // to the box.
    auto* spin = new QVBoxLayout;
    spin->setSpacing(0);
    spin->addWidget(UpDownMarkSizeUp);
    spin->addWidget(UpDownMarkSizeDown);
    for (QToolButton* b : {UpDownMarkSizeUp, UpDownMarkSizeDown}) {
        b->setFixedSize(18, 12);
        // The arrows take no focus, so a click on them leaves the cursor in the size box and does
        // not count as leaving the field.
        b->setFocusPolicy(Qt::NoFocus);
    }
    auto* markRow = new QHBoxLayout(frame8);
    markRow->addWidget(TextMarkSize);
    markRow->addLayout(spin);
    markRow->addWidget(CtlLabel(QStringLiteral("mm"), QStringLiteral("Label28"), frame8));
    markRow->addStretch(1);

    ChkRuiseki = Named(new QCheckBox(QStringLiteral("孔底から累積して作図"), data), QStringLiteral("ChkRuiseki"));
    // Stays empty here and has no margins, so it takes no room of its own below the check box
    // until something is added.
    StyleExtras = new QVBoxLayout;
    StyleExtras->setContentsMargins(0, 0, 0, 0);

    Frame7 = Named(new QGroupBox(QStringLiteral("観測日に引く縦線"), data), QStringLiteral("Frame7"));
    CheckTatesen = Named(new QCheckBox(QStringLiteral("観測日に縦線を入れる"), Frame7), QStringLiteral("CheckTatesen"));
    // In LabelLineColor, LabelLineStyle, ExCombo5 and ExCombo4, index 0 belongs to the vertical
    // lines on survey days and index 1 to the depth scale on the other tab. ExCombo5 is the colour
    // and ExCombo4 the line style.
    LabelLineColor[0] = CtlLabel(QStringLiteral("色"), QStringLiteral("Label26"), Frame7);
    LabelLineStyle[0] = CtlLabel(QStringLiteral("線種"), QStringLiteral("Label27"), Frame7);
    ExCombo5[0] = CtlCombo<StylePicker>(QStringLiteral("ExCombo5_0"), Frame7);
    ExCombo5[0]->setMinimumWidth(128);
    ExCombo4[0] = CtlCombo<StylePicker>(QStringLiteral("ExCombo4_0"), Frame7);
    auto* dayLines = new QGridLayout(Frame7);
    dayLines->addWidget(CheckTatesen, 0, 0, 1, 4);
    dayLines->addWidget(LabelLineColor[0], 1, 0);
    dayLines->addWidget(ExCombo5[0], 1, 1);
    dayLines->addWidget(LabelLineStyle[0], 1, 2);
    dayLines->addWidget(ExCombo4[0], 1, 3);

    auto* middle = new QVBoxLayout;
    middle->addWidget(FrameSetDate);
    middle->addLayout(DateExtras);
    middle->addWidget(Frame7);
    middle->addWidget(FrameIndivStyle);
    middle->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(frame4);
    right->addWidget(frame8);
    right->addWidget(ChkRuiseki);
    right->addLayout(StyleExtras);
    right->addStretch(1);
    auto* dataLayout = new QHBoxLayout(data);
    // Only the left column, the one with the grid, has a stretch factor, so it takes the extra
    // width of the page.
    dataLayout->addLayout(left, 1);
    dataLayout->addLayout(middle);
    dataLayout->addLayout(right);

    // ---- tab 2 "全体" ----
    auto* frameOrder = Named(new QGroupBox(QStringLiteral("描画順の設定"), whole), QStringLiteral("FrameXYDrawType"));
    auto* orderLayout = new QVBoxLayout(frameOrder);
    const QString orders[] = {QStringLiteral("Xを前面、Yを背面に描画"), QStringLiteral("Xを背面、Yを前面に描画")};
    // Radio buttons with the same parent exclude one another in Qt, so the group box is enough and
    // no button group is needed. The same applies to Option1 below.
    for (size_t k = 0; k < 2; ++k) {
        OptXYDrawtype[k] = Named(new QRadioButton(orders[k], frameOrder), QStringLiteral("OptXYDrawtype_%1").arg(k));
        orderLayout->addWidget(OptXYDrawtype[k]);
    }
    auto* fraLegend = Named(new QGroupBox(QStringLiteral("凡例"), whole), QStringLiteral("fraLegend"));
    chkIsOldStyleLegend =
        Named(new QCheckBox(QStringLiteral("凡例を左上に固定"), fraLegend), QStringLiteral("chkIsOldStyleLegend"));
    (new QVBoxLayout(fraLegend))->addWidget(chkIsOldStyleLegend);

    auto* frame9 =
        Named(new QGroupBox(QStringLiteral("変動量・観測日の作図スタイル"), whole), QStringLiteral("Frame9"));
    Text5 = CtlBox(QStringLiteral("Text5"), 5, frame9);
    TextPaperSize = CtlBox(QStringLiteral("TextPaperSize"), 5, frame9);
    Check2 = Named(new QCheckBox(QStringLiteral("観測日の表示"), frame9), QStringLiteral("Check2"));
    Check1 = Named(new QCheckBox(QStringLiteral("観測日時目盛欄まで変動量データを延ばす"), frame9),
                   QStringLiteral("Check1"));
    auto* rate = new QGridLayout(frame9);
    // The rate and the paper size swap places by variant: rows 2 and 0 when the paper size comes
    // first, otherwise 0 and 2. Row 1 is reserved for the dividing line, and the scale label spans
    // all three rows, so both orders fit the same grid.
    const int rateRow = traits.PaperOnTop ? 2 : 0;
    const int paperRow = traits.PaperOnTop ? 0 : 2;
    rate->addWidget(CtlLabel(QString::fromUtf16(traits.ScaleLabel), QStringLiteral("Label3"), frame9), 0, 0, 3, 1);
    rate->addWidget(CtlLabel(QStringLiteral("変動量"), QStringLiteral("Label18"), frame9), rateRow, 1);
    rate->addWidget(Text5, rateRow, 2);
    rate->addWidget(CtlLabel(QString::fromUtf16(traits.RateUnit), QStringLiteral("Label29"), frame9), rateRow, 3);
    auto* line1 = Named(new QFrame(frame9), QStringLiteral("Line1"));
    line1->setFrameShape(QFrame::HLine);
    rate->addWidget(line1, 1, 1, 1, 3);
    rate->addWidget(CtlLabel(QStringLiteral("用紙上の"), QStringLiteral("Label5"), frame9), paperRow, 1);
    rate->addWidget(TextPaperSize, paperRow, 2);
    rate->addWidget(CtlLabel(QStringLiteral("mm"), QStringLiteral("Label19"), frame9), paperRow, 3);
    rate->addWidget(Check2, 3, 0, 1, 4);
    rate->addWidget(Check1, 4, 0, 1, 4);
    // Column 4 holds no widget; its stretch takes the spare width and keeps the labels, boxes and
    // units together on the left.
    rate->setColumnStretch(4, 1);

    Frame5 = Named(new QGroupBox(QStringLiteral("深度目盛"), whole), QStringLiteral("Frame5"));
    CheckYokoLine = Named(new QCheckBox(QStringLiteral("目盛線を表示する"), Frame5), QStringLiteral("CheckYokoLine"));
    // Index 1 of the shared arrays, the depth scale; the survey-day lines use index 0.
    LabelLineColor[1] = CtlLabel(QStringLiteral("色"), QStringLiteral("Label24"), Frame5);
    LabelLineStyle[1] = CtlLabel(QStringLiteral("線種"), QStringLiteral("Label25"), Frame5);
    ExCombo5[1] = CtlCombo<StylePicker>(QStringLiteral("ExCombo5_1"), Frame5);
    ExCombo5[1]->setMinimumWidth(128);
    ExCombo4[1] = CtlCombo<StylePicker>(QStringLiteral("ExCombo4_1"), Frame5);
    LabelAuto = CtlLabel(QStringLiteral("自動"), QStringLiteral("LabelAuto"), Frame5);
    Check3 = Named(new QCheckBox(QStringLiteral("目盛間隔"), Frame5), QStringLiteral("Check3"));
    txtMePitch = CtlBox(QStringLiteral("txtMePitch"), 6, Frame5);
    Label6 = CtlLabel(QStringLiteral("m"), QStringLiteral("Label6"), Frame5);
    Check4 = Named(new QCheckBox(QStringLiteral("補助目盛間隔"), Frame5), QStringLiteral("Check4"));
    txtMeSubPitch = CtlBox(QStringLiteral("txtMeSubPitch"), 6, Frame5);
    Label23 = CtlLabel(QStringLiteral("m"), QStringLiteral("Label23"), Frame5);
    auto* scale = new QGridLayout(Frame5);
    scale->addWidget(CheckYokoLine, 0, 0, 1, 4);
    scale->addWidget(LabelLineColor[1], 1, 0);
    scale->addWidget(ExCombo5[1], 1, 1);
    scale->addWidget(LabelLineStyle[1], 1, 2);
    scale->addWidget(ExCombo4[1], 1, 3);
    scale->addWidget(LabelAuto, 2, 0);
    // Each check box spans the first two columns, so its box and unit stand in columns 2 and 3 and
    // line up with those of the other interval.
    scale->addWidget(Check3, 3, 0, 1, 2);
    scale->addWidget(txtMePitch, 3, 2);
    scale->addWidget(Label6, 3, 3);
    scale->addWidget(Check4, 4, 0, 1, 2);
    scale->addWidget(txtMeSubPitch, 4, 2);
    scale->addWidget(Label23, 4, 3);

    auto* frame1 = Named(new QGroupBox(QStringLiteral("深度"), whole), QStringLiteral("Frame1"));
    // Child of frame1 and not of the page, so disabling or hiding the outer group takes this one
    // with it. Frame3 is placed the same way.
    auto* frame2 = Named(new QGroupBox(QStringLiteral("タイトル"), frame1), QStringLiteral("Frame2"));
    Text7 = CtlBox(QStringLiteral("Text7"), 5, frame2);
    Command3 = CtlButton(QStringLiteral("文字の書式..."), QStringLiteral("Command3"), frame2);
    auto* titleBand = new QGridLayout(frame2);
    titleBand->addWidget(CtlLabel(QStringLiteral("枠高さ"), QStringLiteral("Label22"), frame2), 0, 0);
    titleBand->addWidget(Text7, 0, 1);
    titleBand->addWidget(CtlLabel(QStringLiteral("mm"), QStringLiteral("Label21"), frame2), 0, 2);
    titleBand->addWidget(Command3, 1, 0, 1, 3);
    Frame3 = Named(new QGroupBox(QStringLiteral("作図範囲"), frame1), QStringLiteral("Frame3"));
    Text2 = CtlBox(QStringLiteral("Text2"), 6, Frame3);
    Label7 = CtlLabel(QStringLiteral("mまで"), QStringLiteral("Label7"), Frame3);
    Label8 = CtlLabel(QString::fromUtf16(traits.PerMetreLabel), QStringLiteral("Label8"), Frame3);
    Text3 = CtlBox(QStringLiteral("Text3"), 8, Frame3);
    Label9 = CtlLabel(QString::fromUtf16(traits.DrawnInMmLabel), QStringLiteral("Label9"), Frame3);
    Command5 = CtlButton(QStringLiteral("目盛数字の書式..."), QStringLiteral("Command5"), Frame3);
    auto* range = new QGridLayout(Frame3);
    // Column 0 stays free in this row so that the box stands directly above Text3, whose label
    // fills that column.
    range->addWidget(Text2, 0, 1);
    range->addWidget(Label7, 0, 2);
    range->addWidget(Label8, 1, 0);
    range->addWidget(Text3, 1, 1);
    range->addWidget(Label9, 1, 2);
    range->addWidget(Command5, 2, 0, 1, 3);
    auto* depth = new QHBoxLayout(frame1);
    depth->addWidget(frame2);
    depth->addWidget(Frame3);

    Frame6 = Named(new QGroupBox(QStringLiteral("作図スタイル"), whole), QStringLiteral("Frame6"));
    auto* styleLayout = new QVBoxLayout(Frame6);
    // The first two names are fixed, while the last two depend on the variant. The position in
    // this array becomes the index in Option1: EnableForPattern treats index 3 as the composite
    // style and falls back to index 0, so the order must not change.
    const QString drawStyles[] = {QStringLiteral("X 方向"), QStringLiteral("Y 方向"), QString::fromUtf16(traits.BothLabel),
                                  QString::fromUtf16(traits.CompositeLabel)};
    for (size_t k = 0; k < 4; ++k) {
        Option1[k] = Named(new QRadioButton(drawStyles[k], Frame6), QStringLiteral("Option1_%1").arg(k));
        styleLayout->addWidget(Option1[k]);
    }

    auto* wholeLeft = new QVBoxLayout;
    wholeLeft->addWidget(frameOrder);
    wholeLeft->addWidget(fraLegend);
    wholeLeft->addWidget(frame9);
    wholeLeft->addStretch(1);
    auto* wholeRight = new QVBoxLayout;
    wholeRight->addWidget(frame1);
    wholeRight->addWidget(Frame5);
    wholeRight->addWidget(Frame6);
    wholeRight->addStretch(1);
    auto* wholeLayout = new QHBoxLayout(whole);
    wholeLayout->addLayout(wholeLeft);
    wholeLayout->addLayout(wholeRight);
    wholeLayout->addStretch(1);

    // ---- the dialog's buttons ----
    OKButton = CtlButton(QStringLiteral("OK"), QStringLiteral("OKButton"), this);
    // Enter triggers this button, since the other buttons made by CtlButton are not auto-default.
    OKButton->setDefault(true);
    CANCELButton = CtlButton(QStringLiteral("キャンセル"), QStringLiteral("CANCELButton"), this);
    HELPButton = CtlButton(QStringLiteral("ヘルプ"), QStringLiteral("HELPButton"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKButton);
    buttons->addWidget(CANCELButton);
    buttons->addWidget(HELPButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TabStrip1, 1);
    layout->addLayout(buttons);
    // Names the cancel button as the target for which leaving a field is not checked, so an
    // unfinished entry does not stand in the way of giving up the dialog.
    checks_->SetNoCheckTarget(CANCELButton);

    FormModule::UseEntryConvention(Text2);
    FormModule::UseEntryConvention(Text3);
    // Called after all entry boxes on both tabs exist, because their pointers are not set before
    // that.
    SetUpChecks();

    // activated comes from a choice by the user and not from setCurrentIndex, so code can
    // preselect a gauge without running Combo1Click. It also comes when the user picks the current
    // entry again.
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this] { Combo1Click(); });
    connect(OKButton, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(CANCELButton, &QPushButton::clicked, this, [this] {
        // The result is set before reject, which ends the modal loop, so it is already in place
        // when the caller goes on.
        result_ = false;
        reject();
    });
    connect(HELPButton, &QPushButton::clicked, this, [this] { HelpTopics::Show(traits_.HelpTopic); });

    // The grid reports clicks for all cells. GridClick acts on the reference column and GridButton
    // on the style button column, and each ignores the rest, so no filter is needed here.
    connect(vaSpread1, &SpreadGrid::Click, this, [this](int32_t col, int32_t row) { GridClick(col, row); });
    connect(vaSpread1, &SpreadGrid::ButtonClicked, this,
            [this](int32_t col, int32_t row, int) { GridButton(col, row); });
    connect(cmdIndivStyleBulkRegist, &QPushButton::clicked, this, [this] { BulkStyles(); });
    connect(cmdIndivStyleBulkUnRegist, &QPushButton::clicked, this, [this] { ClearStyles(); });
    // Both buttons share one method; the flag says whether the boxes are ticked or cleared.
    connect(CommandMakeFig1, &QPushButton::clicked, this, [this] { SetAllDrawBoxes(true); });
    connect(CommandMakeFig2, &QPushButton::clicked, this, [this] { SetAllDrawBoxes(false); });
    connect(CommandMakeFig3, &QPushButton::clicked, this, [this] { EveryNthDate(); });
    connect(CommandTermDate, &QPushButton::clicked, this, [this] { TermDate(); });
    connect(CommandOtherGraph, &QPushButton::clicked, this, [this] { CopyFromOtherFigure(); });
    connect(CommandPatChoice, &QPushButton::clicked, this, [this] { ChoosePattern(); });
    connect(CommandMakeHist, &QPushButton::clicked, this, [this] { MakeHistogram(); });
    // The four format buttons differ only in the font they hand to EditFont by reference. Their
    // numbers follow neither the screen order nor the fonts, so check the pairing here before
    // moving a button.
    connect(Command2, &QPushButton::clicked, this, [this] { EditFont(KoFont); });
    connect(Command1, &QPushButton::clicked, this, [this] { EditFont(TiFont); });
    connect(Command3, &QPushButton::clicked, this, [this] { EditFont(SiFont); });
    connect(Command5, &QPushButton::clicked, this, [this] { EditFont(MeFont); });

    // An initial size, not a limit: the layouts still enforce the minimum that the grid and the
    // groups need.
    resize(934, 560);
}
