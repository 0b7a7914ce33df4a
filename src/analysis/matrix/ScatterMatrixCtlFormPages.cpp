// The three pages of the scatter matrix settings dialog, built in reading
// order so that the tab order follows each page, and the wiring of handlers.

#include "analysis/matrix/ScatterMatrixCtlForm.h"

#include "analysis/scatter/detail/ScatterDialogParts.h"

#include "common/FormModule.h"
#include "common/SpreadConst.h"
#include "common/forms/FieldLeaveChecks.h"
#include "common/forms/NamedButton.h"
#include "drawing/FontStyleForm.h"
#include "drawing/StylePicker.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// 11865 by 8220 twips at 15 twips a pixel.
constexpr int FormWidth = 791;
constexpr int FormHeight = 548;

using ScatterDialogParts::Indexed;
using ScatterDialogParts::NewBox;
using ScatterDialogParts::NewButton;
using ScatterDialogParts::NewCombo;
using ScatterDialogParts::NewLabel;
using ScatterDialogParts::SetUpTermGrid;

// Where the head title (top left, underlined) and the two axis titles go.
QPixmap MatrixIllustration()
{
    QPixmap picture(150, 110);
    picture.fill(Qt::white);
    QPainter p(&picture);
    QFont font = p.font();
    font.setPixelSize(10);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(4, 12, QStringLiteral("項目タイトル"));
    p.drawLine(4, 14, 4 + p.fontMetrics().horizontalAdvance(QStringLiteral("項目タイトル")), 14);
    p.drawText(60, 28, QStringLiteral("X軸"));
    p.save();
    p.translate(18, 80);
    p.rotate(-90);
    p.drawText(0, 0, QStringLiteral("Y軸"));
    p.restore();
    p.drawRect(28, 34, 110, 68);
    const QPoint marks[] = {{40, 92}, {52, 84}, {64, 86}, {76, 72}, {88, 66}, {100, 58}, {112, 50}, {124, 42}};
    p.setPen(QPen(QColor(0, 0, 160), 1));
    for (const QPoint& m : marks)
        p.drawEllipse(m, 2, 2);
    return picture;
}

} // namespace

void ScatterMatrixCtlForm::BuildAxisDataPage()
{
    TabStrip1 = new QTabWidget(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    const QString tabs[] = {QStringLiteral("X,Y軸データ"), QStringLiteral("作図データ"), QStringLiteral("全体")};
    for (int16_t i = 0; i < 3; ++i) {
        ScatterPic[size_t(i)] = new QWidget;
        ScatterPic[size_t(i)]->setObjectName(Indexed("ScatterPic", i));
        TabStrip1->addTab(ScatterPic[size_t(i)], tabs[i]);
    }
    QWidget* page = ScatterPic[0];

    auto* setting = new QGroupBox(QStringLiteral("グラフ設定"), page);
    setting->setObjectName(QStringLiteral("fraGraphSetting"));
    auto* settingGrid = new QGridLayout(setting);
    const QString sizeCaptions[] = {QStringLiteral("横データの数"), QStringLiteral("縦データの数")};
    for (int16_t i = 0; i < 2; ++i) {
        settingGrid->addWidget(NewLabel(sizeCaptions[i], Indexed("Label12", i), setting), i, 0);
        TextMatrixSize[size_t(i)] = NewBox(Indexed("TextMatrixSize", i), setting);
        TextMatrixSize[size_t(i)]->setAlignment(Qt::AlignCenter);
        TextMatrixSize[size_t(i)]->setText(QStringLiteral("2"));
        TextMatrixSize[size_t(i)]->setFixedWidth(TextMatrixSize[size_t(i)]->fontMetrics().horizontalAdvance(
                                                     QStringLiteral("8888")) + 12);
        settingGrid->addWidget(TextMatrixSize[size_t(i)], i, 1);
    }
    auto* picture = NewLabel(QString(), QStringLiteral("PictureScatter"), setting);
    picture->setPixmap(MatrixIllustration());
    picture->setFixedSize(150, 110);
    settingGrid->addWidget(picture, 0, 2, 3, 1);
    settingGrid->addWidget(NewLabel(QStringLiteral("項目タイトル"), QStringLiteral("Label9"), setting), 3, 0);
    TextHeadTitle = NewBox(QStringLiteral("TextHeadTitle"), setting);
    settingGrid->addWidget(TextHeadTitle, 3, 1, 1, 2);
    CommandHeadText = NewButton(QStringLiteral("書式..."), QStringLiteral("CommandHeadText"), setting);
    settingGrid->addWidget(CommandHeadText, 3, 3);
    settingGrid->setColumnStretch(2, 1);

    auto* range = new QGroupBox(QStringLiteral("作図範囲"), page);
    range->setObjectName(QStringLiteral("Frame1"));
    auto* period = new QGridLayout(range);
    const QString dateCaptions[] = {QStringLiteral("開始日付"), QStringLiteral("終了日付")};
    const QString dateLabels[] = {QStringLiteral("Label7"), QStringLiteral("Label8")};
    for (int16_t i = 0; i < 2; ++i) {
        TextDate[size_t(i)] = NewBox(Indexed("TextDate", i), range);
        TextDate[size_t(i)]->setMinimumWidth(
            TextDate[size_t(i)]->fontMetrics().horizontalAdvance(QStringLiteral("令和88年88月88日")) + 16);
        DateSetCommand[size_t(i)] = NewButton(QStringLiteral("..."), Indexed("DateSetCommand", i), range);
        DateSetCommand[size_t(i)]->setFixedWidth(
            DateSetCommand[size_t(i)]->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 12);
        period->addWidget(NewLabel(dateCaptions[i], dateLabels[i], range), i, 0);
        period->addWidget(TextDate[size_t(i)], i, 1);
        period->addWidget(DateSetCommand[size_t(i)], i, 2);
    }
    CheckNoDateLimit = new QCheckBox(QStringLiteral("最新の観測日まで作図する"), range);
    CheckNoDateLimit->setObjectName(QStringLiteral("CheckNoDateLimit"));
    period->addWidget(CheckNoDateLimit, 2, 0, 1, 3);
    CmdSetDateTerm = NewButton(QStringLiteral("観測期間を代入"), QStringLiteral("CmdSetDateTerm"), range);
    period->addWidget(CmdSetDateTerm, 3, 1, 1, 2, Qt::AlignRight);

    auto* pickupFrame = new QGroupBox(QStringLiteral("データが複数ある場合"), page);
    pickupFrame->setObjectName(QStringLiteral("Frame3"));
    auto* pickup = new QVBoxLayout(pickupFrame);
    const QString rules[] = {QStringLiteral("最大値 を採用"), QStringLiteral("最小値 を採用"),
                             QStringLiteral("平均値 を採用")};
    for (int16_t i = 0; i < 3; ++i) {
        Option4[size_t(i)] = new QRadioButton(rules[i], pickupFrame);
        Option4[size_t(i)]->setObjectName(Indexed("Option4", i));
        pickup->addWidget(Option4[size_t(i)]);
    }

    const QString axisCaptions[] = {QStringLiteral("X軸データ（ 横軸 ）"), QStringLiteral("Y軸データ（ 縦軸 ）")};
    for (int16_t i = 0; i < 2; ++i) {
        FrameAxis[size_t(i)] = new QGroupBox(axisCaptions[i], page);
        FrameAxis[size_t(i)]->setObjectName(Indexed("FrameAxis", i));
        BuildAxisFrame(i, FrameAxis[size_t(i)]);
    }

    auto* top = new QHBoxLayout;
    top->addWidget(setting, 1);
    top->addWidget(range);
    top->addWidget(pickupFrame, 0, Qt::AlignTop);
    auto* axes = new QHBoxLayout;
    axes->addWidget(FrameAxis[0], 1);
    axes->addWidget(FrameAxis[1], 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addLayout(axes);
    layout->addStretch(1);
}

void ScatterMatrixCtlForm::BuildAxisFrame(int16_t axis, QGroupBox* frame)
{
    const size_t a = size_t(axis);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(NewLabel(axis == 0 ? QStringLiteral("X軸タイトル") : QStringLiteral("Y軸タイトル"),
                             Indexed("Label1", axis), frame),
                    0, 0);
    Text1[a] = NewBox(Indexed("Text1", axis), frame);
    grid->addWidget(Text1[a], 0, 1, 1, 2);
    CommandText[a] = NewButton(QStringLiteral("書式..."), Indexed("CommandText", axis), frame);
    grid->addWidget(CommandText[a], 0, 3);

    grid->addWidget(NewLabel(QStringLiteral("計器の種類"), Indexed("Label2", axis), frame), 1, 0);
    Combo1[a] = NewCombo(Indexed("Combo1", axis), frame);
    grid->addWidget(Combo1[a], 1, 1, 1, 3);

    // The depth box and the data-item list share one place: the kind shows one.
    LabelDep[a] = NewLabel(QStringLiteral("深度"), Indexed("LabelDep", axis), frame);
    grid->addWidget(LabelDep[a], 2, 0);
    auto* item = new QHBoxLayout;
    TextDep[a] = NewBox(Indexed("TextDep", axis), frame);
    TextDep[a]->setAlignment(Qt::AlignRight);
    TextDep[a]->setPlaceholderText(QStringLiteral("Depth(m)"));
    TextDep[a]->setFixedWidth(TextDep[a]->fontMetrics().horizontalAdvance(QStringLiteral("Depth(m)0")) + 16);
    item->addWidget(TextDep[a]);
    ComboKind[a] = NewCombo(Indexed("ComboKind", axis), frame);
    item->addWidget(ComboKind[a], 1);
    grid->addLayout(item, 2, 1, 1, 2);
    CommandJikkou[a] = NewButton(QStringLiteral("実効雨量の設定"), Indexed("CommandJikkou", axis), frame);
    grid->addWidget(CommandJikkou[a], 2, 3);

    Label6[a] = NewLabel(QStringLiteral("細別"), Indexed("Label6", axis), frame);
    grid->addWidget(Label6[a], 3, 0);
    ComboSubdiv[a] = NewCombo(Indexed("ComboSubdiv", axis), frame);
    grid->addWidget(ComboSubdiv[a], 3, 1, 1, 3);

    vaTerm[a] = new SpreadGrid(frame);
    vaTerm[a]->setObjectName(axis == 0 ? QStringLiteral("vaTermX") : QStringLiteral("vaTermY"));
    SetUpTermGrid(*vaTerm[a]);
    grid->addWidget(vaTerm[a], 4, 0, 1, 4);
    grid->setColumnStretch(2, 1);
}

void ScatterMatrixCtlForm::BuildDrawDataPage()
{
    QWidget* page = ScatterPic[1];
    auto* rangeFrame = new QGroupBox(QStringLiteral("作図範囲"), page);
    rangeFrame->setObjectName(QStringLiteral("fraDrawRange"));
    auto* range = new QHBoxLayout(rangeFrame);
    sprDrawDateRange = new SpreadGrid(rangeFrame);
    sprDrawDateRange->setObjectName(QStringLiteral("sprDrawDateRange"));
    SpreadGrid& dates = *sprDrawDateRange;
    dates.SetMaxCols(3);
    dates.SetMaxRows(1);
    dates.SetColHeadersShow(false);
    dates.SetRowHeadersShow(false);
    dates.SetOperationMode(SpreadOperationMode::ReadOnly);
    dates.SetText(2, 1, QStringLiteral("～"));
    const QFontMetrics dm(dates.font());
    for (int32_t c = 1; c <= 3; ++c)
        dates.SetColWidth(c, c == 2 ? dm.horizontalAdvance(QStringLiteral("～")) + 12
                                    : dm.horizontalAdvance(QStringLiteral("令和88年88月88日")) + 12);
    dates.setFixedHeight(dm.height() + 14);
    range->addWidget(sprDrawDateRange, 1);
    CommandTextFile = NewButton(QStringLiteral("計器名書式..."), QStringLiteral("CommandTextFile"), rangeFrame);
    range->addWidget(CommandTextFile);

    vaSpreadDataOrigin = new SpreadGrid(page);
    vaSpreadDataOrigin->setObjectName(QStringLiteral("vaSpreadDataOrigin"));
    SpreadGrid& origin = *vaSpreadDataOrigin;
    origin.SetMaxCols(Columns);
    origin.SetMaxRows(2 * Rows);
    origin.SetBlockSelection(false);
    origin.SetShadowColor(SpreadConst::HeadingColor);
    origin.SetLockBackColor(QColor(192, 192, 192));
    const QFontMetrics om(origin.font());
    for (int32_t c = 1; c <= Columns; ++c) {
        origin.SetText(c, 0, QStringLiteral("%1列").arg(c));
        origin.SetColWidth(c, om.horizontalAdvance(QStringLiteral("計器名計器名")) + 28);
    }
    for (int16_t r = 0; r < Rows; ++r) {
        for (int16_t axis = 0; axis < 2; ++axis) {
            const int32_t gridRow = DataOriginRow(axis, r);
            origin.SetText(0, gridRow, QStringLiteral("%1行 %2").arg(r + 1).arg(axis == 0 ? QStringLiteral("X軸")
                                                                                          : QStringLiteral("Y軸")));
            origin.SetRow(gridRow);
            origin.SetCol(-1);
            origin.SetBackColor(axis == 0 ? QColor(Qt::white) : QColor(255, 255, 224));
        }
    }
    const int headWidth = om.horizontalAdvance(QStringLiteral("4行 X軸")) + 16;
    origin.SetColWidth(0, headWidth);
    origin.setFixedHeight(9 * (om.height() + 8) + 10);
    // All four columns in sight, without a scroll bar.
    origin.setMinimumWidth(headWidth + Columns * (om.horizontalAdvance(QStringLiteral("計器名計器名")) + 28) + 24);

    auto* survFrame = new QGroupBox(QStringLiteral("観測期間"), page);
    survFrame->setObjectName(QStringLiteral("fraSurvDates"));
    auto* surv = new QGridLayout(survFrame);
    const QString groups[] = {QStringLiteral("X軸計器"), QStringLiteral("Y軸計器")};
    for (int16_t i = 0; i < 2; ++i) {
        optInstGrp[size_t(i)] = new QRadioButton(groups[i], survFrame);
        optInstGrp[size_t(i)]->setObjectName(Indexed("optInstGrp", i));
        surv->addWidget(optInstGrp[size_t(i)], 0, i);
    }
    surv->addWidget(NewLabel(QStringLiteral("対象計器"), QStringLiteral("Label3"), survFrame), 1, 0);
    LabelDataKind = NewLabel(QString(), QStringLiteral("LabelDataKind"), survFrame);
    surv->addWidget(LabelDataKind, 1, 1);
    sprInstList = new SpreadGrid(survFrame);
    sprInstList->setObjectName(QStringLiteral("sprInstList"));
    SpreadGrid& list = *sprInstList;
    list.SetMaxCols(3);
    list.SetMaxRows(0);
    list.SetOperationMode(SpreadOperationMode::ReadOnly);
    list.SetShadowColor(SpreadConst::HeadingColor);
    const QString heads[] = {QStringLiteral("計器名"), QStringLiteral("開始日"), QStringLiteral("終了日")};
    const QFontMetrics lm(list.font());
    for (int32_t c = 1; c <= 3; ++c) {
        list.SetText(c, 0, heads[c - 1]);
        list.SetColWidth(c, lm.horizontalAdvance(c == 1 ? QStringLiteral("計器名計器") : QStringLiteral("8888/88/88"))
                                + 16);
    }
    list.SetColWidth(0, lm.horizontalAdvance(QStringLiteral("888")) + 12);
    list.setMinimumWidth(lm.horizontalAdvance(QStringLiteral("888")) + 12 +
                         lm.horizontalAdvance(QStringLiteral("計器名計器")) + 16 +
                         2 * (lm.horizontalAdvance(QStringLiteral("8888/88/88")) + 16) + 24);
    surv->addWidget(sprInstList, 2, 0, 1, 2);
    surv->setRowStretch(2, 1);

    auto* lower = new QHBoxLayout;
    lower->addWidget(vaSpreadDataOrigin, 0, Qt::AlignTop);
    lower->addWidget(survFrame, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(rangeFrame);
    layout->addLayout(lower, 1);
}

void ScatterMatrixCtlForm::BuildWholePage()
{
    QWidget* page = ScatterPic[2];

    auto* axisLineFrame = new QGroupBox(QStringLiteral("座標軸の線"), page);
    axisLineFrame->setObjectName(QStringLiteral("Frame5"));
    auto* axisLines = new QGridLayout(axisLineFrame);
    axisLines->addWidget(NewLabel(QStringLiteral("色"), QStringLiteral("Label10"), axisLineFrame), 0, 0);
    ExCombo2[2] = NewCombo<StylePicker>(QStringLiteral("ExCombo2_2"), axisLineFrame);
    axisLines->addWidget(ExCombo2[2], 0, 1);
    axisLines->addWidget(NewLabel(QStringLiteral("線種"), QStringLiteral("Label4"), axisLineFrame), 1, 0);
    ExCombo1[2] = NewCombo<StylePicker>(QStringLiteral("ExCombo1_2"), axisLineFrame);
    axisLines->addWidget(ExCombo1[2], 1, 1);
    axisLines->setColumnStretch(1, 1);

    auto* scaleFrame = new QGroupBox(QStringLiteral("座標軸の位置設定"), page);
    scaleFrame->setObjectName(QStringLiteral("Frame4"));
    auto* scales = new QGridLayout(scaleFrame);
    BuildScaleGrid(scaleFrame);
    scales->addWidget(vaSpreadAxisText, 0, 0, 1, 2);
    CheckSquareDraw = new QCheckBox(QStringLiteral("縦横比をそろえる"), scaleFrame);
    CheckSquareDraw->setObjectName(QStringLiteral("CheckSquareDraw"));
    scales->addWidget(CheckSquareDraw, 1, 0);
    CommandMemori = NewButton(QStringLiteral("目盛数字の書式..."), QStringLiteral("CommandMemori"), scaleFrame);
    scales->addWidget(CommandMemori, 1, 1, Qt::AlignRight);

    auto* gridLineFrame = new QGroupBox(QStringLiteral("目盛線"), page);
    gridLineFrame->setObjectName(QStringLiteral("Frame8"));
    auto* gridLines = new QGridLayout(gridLineFrame);
    CheckSubLine = new QCheckBox(QStringLiteral("目盛線を表示する"), gridLineFrame);
    CheckSubLine->setObjectName(QStringLiteral("CheckSubLine"));
    gridLines->addWidget(CheckSubLine, 0, 0, 1, 2);
    Label20 = NewLabel(QStringLiteral("色"), QStringLiteral("Label20"), gridLineFrame);
    gridLines->addWidget(Label20, 1, 0);
    ExCombo2[1] = NewCombo<StylePicker>(QStringLiteral("ExCombo2_1"), gridLineFrame);
    gridLines->addWidget(ExCombo2[1], 1, 1);
    Label18 = NewLabel(QStringLiteral("線種"), QStringLiteral("Label18"), gridLineFrame);
    gridLines->addWidget(Label18, 2, 0);
    ExCombo1[1] = NewCombo<StylePicker>(QStringLiteral("ExCombo1_1"), gridLineFrame);
    gridLines->addWidget(ExCombo1[1], 2, 1);
    gridLines->setColumnStretch(1, 1);

    auto* markFrame = new QGroupBox(QStringLiteral("表示設定"), page);
    markFrame->setObjectName(QStringLiteral("Frame2"));
    auto* marks = new QGridLayout(markFrame);
    marks->addWidget(NewLabel(QStringLiteral("色"), QStringLiteral("Label16"), markFrame), 0, 0);
    ExCombo2[0] = NewCombo<StylePicker>(QStringLiteral("ExCombo2_0"), markFrame);
    marks->addWidget(ExCombo2[0], 0, 1, 1, 4);
    marks->addWidget(NewLabel(QStringLiteral("マーク"), QStringLiteral("Label5_2"), markFrame), 1, 0);
    ExCombo4 = NewCombo<StylePicker>(QStringLiteral("ExCombo4"), markFrame);
    marks->addWidget(ExCombo4, 1, 1, 1, 4);
    marks->addWidget(NewLabel(QStringLiteral("マークサイズ"), QStringLiteral("Label6_2"), markFrame), 2, 0);
    TextMarkSize = NewBox(QStringLiteral("TextMarkSize"), markFrame);
    TextMarkSize->setAlignment(Qt::AlignRight);
    TextMarkSize->setFixedWidth(TextMarkSize->fontMetrics().horizontalAdvance(QStringLiteral("00.00")) + 12);
    marks->addWidget(TextMarkSize, 2, 1);
    UpDownMarkSizeUp = new QToolButton(markFrame);
    UpDownMarkSizeUp->setObjectName(QStringLiteral("UpDownMarkSizeUp"));
    UpDownMarkSizeUp->setArrowType(Qt::UpArrow);
    UpDownMarkSizeDown = new QToolButton(markFrame);
    UpDownMarkSizeDown->setObjectName(QStringLiteral("UpDownMarkSizeDown"));
    UpDownMarkSizeDown->setArrowType(Qt::DownArrow);
    auto* updown = new QVBoxLayout;
    updown->setSpacing(0);
    for (QToolButton* b : {UpDownMarkSizeUp, UpDownMarkSizeDown}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(18, 12);
        updown->addWidget(b);
    }
    marks->addLayout(updown, 2, 2);
    marks->addWidget(NewLabel(QStringLiteral("mm"), QStringLiteral("Label11"), markFrame), 2, 3);
    marks->setColumnStretch(4, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(axisLineFrame);
    left->addWidget(scaleFrame);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(gridLineFrame);
    right->addWidget(markFrame);
    right->addStretch(1);
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);

    OKButton = NewButton(QStringLiteral("OK"), QStringLiteral("OKButton"), this);
    CANCELButton = NewButton(QStringLiteral("キャンセル"), QStringLiteral("CANCELButton"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKButton);
    buttons->addWidget(CANCELButton);
    auto* whole = new QVBoxLayout(this);
    whole->addWidget(TabStrip1);
    whole->addLayout(buttons);
    resize(std::max(FormWidth, whole->minimumSize().width()), std::max(FormHeight, whole->minimumSize().height()));
}

void ScatterMatrixCtlForm::BuildScaleGrid(QWidget* parent)
{
    vaSpreadAxisText = ScatterDialogParts::NewScaleGrid(parent, {99999.99, 99999.99}, {2, 2});
}

void ScatterMatrixCtlForm::ConnectHandlers()
{
    checks_->SetNoCheckTarget(CANCELButton);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
    connect(CANCELButton, &QPushButton::clicked, this, [this] {
        IsAccepted = false;
        reject();
    });
    connect(TabStrip1, &QTabWidget::currentChanged, this, [this] { TabStripClick(); });
    for (int16_t i = 0; i < 3; ++i) {
        connect(Option4[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !IsLoading)
                PickupType = i;
        });
    }
    for (int16_t i = 0; i < 2; ++i) {
        connect(optInstGrp[size_t(i)], &QRadioButton::clicked, this, [this, i] { FillInstrumentList(i); });
    }
    connect(UpDownMarkSizeDown, &QToolButton::clicked, this, [this] { StepMarkSize(-0.1); });
    connect(UpDownMarkSizeUp, &QToolButton::clicked, this, [this] { StepMarkSize(0.1); });
    connect(CommandHeadText, &QPushButton::clicked, this,
            [this] { FontStyleForm::ShowInDirect(HeadFont, false, true, this); });
    connect(CommandMemori, &QPushButton::clicked, this,
            [this] { FontStyleForm::ShowInDirect(MeFont, false, true, this); });
    connect(CommandText[0], &QPushButton::clicked, this,
            [this] { FontStyleForm::ShowInDirect(AxisColFont, false, true, this); });
    connect(CommandText[1], &QPushButton::clicked, this,
            [this] { FontStyleForm::ShowInDirect(AxisRowFont, true, true, this); });
    connect(CommandTextFile, &QPushButton::clicked, this,
            [this] { FontStyleForm::ShowInDirect(FileNameFont, false, true, this); });
    connect(CheckSquareDraw, &QCheckBox::clicked, this, [this] {
        if (!IsLoading)
            isSquareDraw = CheckSquareDraw->isChecked();
    });
    connect(CheckSubLine, &QCheckBox::toggled, this, [this](bool on) { EnableGridLineControls(on); });
    for (int16_t i = 0; i < 2; ++i) {
        const size_t a = size_t(i);
        connect(CommandJikkou[a], &QAbstractButton::clicked, this, [this, i] { CommandJikkouClick(i); });
        connect(Combo1[a], &QComboBox::currentIndexChanged, this, [this, i] { KindClicked(i); });
        connect(ComboKind[a], &QComboBox::currentIndexChanged, this, [this, i] { ItemClicked(i); });
        connect(ComboSubdiv[a], &QComboBox::currentIndexChanged, this, [this] { SubdivClicked(); });
        FormModule::UseEntryConvention(TextDep[a]);
        checks_->Add(TextDep[a], [this, i] { return LeaveDepth(i); });
        FormModule::UseEntryConvention(TextMatrixSize[a]);
        checks_->Add(TextMatrixSize[a], [this, i] { return LeaveMatrixSize(i); });
    }
    connect(CheckNoDateLimit, &QCheckBox::clicked, this, [this] { NoDateLimitClicked(); });
    connect(CmdSetDateTerm, &QPushButton::clicked, this, [this] { SetDateTermFromInstruments(); });
    for (int16_t i = 0; i < 2; ++i) {
        connect(DateSetCommand[size_t(i)], &QPushButton::clicked, this, [this, i] { PickDate(i); });
        FormModule::UseEntryConvention(TextDate[size_t(i)]);
        checks_->Add(TextDate[size_t(i)], [this, i] { return LeaveDate(i); });
    }
    connect(vaSpreadAxisText, &SpreadGrid::EditMode, this,
            [this](int32_t col, int32_t row, int mode, bool changeMade) { ScaleEditEnded(col, row, mode, changeMade); });
    // A tick of a check-box cell arrives as a change of that cell.
    connect(vaSpreadAxisText, &SpreadGrid::Change, this, [this](int32_t col, int32_t row) {
        if (col == 1 || col == 3)
            ScaleBoxClicked(col, row);
    });
    connect(vaSpreadDataOrigin, &SpreadGrid::ComboSelChange, this,
            [this](int32_t col, int32_t row) { CellInstrumentPicked(col, row); });
    connect(vaSpreadDataOrigin, &SpreadGrid::KeyDown, this, [this](int& keyCode, int) { DataOriginKeyDown(keyCode); });
}
