// The two pages of the scatter settings dialog, built in reading order so
// that the tab order follows each page, and the wiring of their handlers.

#include "analysis/scatter/ScatterCtlCore.h"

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

// 11805 twips at 15 twips a pixel.
constexpr int FormWidth = 787;

using ScatterDialogParts::Indexed;
using ScatterDialogParts::NewBox;
using ScatterDialogParts::NewButton;
using ScatterDialogParts::NewCombo;
using ScatterDialogParts::NewLabel;
using ScatterDialogParts::SetUpTermGrid;

// The page's fixed illustration: marks of two series scattered about a line.
QPixmap ScatterIllustration()
{
    QPixmap picture(200, 120);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(20, 105, 190, 105);
    p.drawLine(20, 105, 20, 10);
    const QPoint marks[] = {{35, 92}, {48, 85}, {60, 88}, {72, 74}, {85, 70}, {97, 62}, {110, 60},
                            {122, 48}, {135, 50}, {148, 38}, {160, 33}, {172, 24}};
    p.setPen(QPen(QColor(0, 0, 160), 1));
    for (const QPoint& m : marks)
        p.drawEllipse(m, 3, 3);
    return picture;
}

} // namespace

void ScatterCtlCore::BuildAxisDataPage()
{
    TabStrip1 = new QTabWidget(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    AddPage(QStringLiteral("X,Y軸データ"));
    AddPage(QStringLiteral("全体"));
    QWidget* page = ScatterPic[0];

    auto* title = new QHBoxLayout;
    title->addWidget(NewLabel(QStringLiteral("項目タイトル"), QStringLiteral("Label9"), page));
    TextHeadTitle = NewBox(QStringLiteral("TextHeadTitle"), page);
    title->addWidget(TextHeadTitle, 1);
    CommandHeadText = NewButton(QStringLiteral("書式..."), QStringLiteral("CommandHeadText"), page);
    title->addWidget(CommandHeadText);

    auto* frame1 = new QGroupBox(QStringLiteral("作図範囲"), page);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* period = new QGridLayout(frame1);
    const QString dateCaptions[] = {QStringLiteral("開始日付"), QStringLiteral("終了日付")};
    const QString dateLabels[] = {QStringLiteral("Label7"), QStringLiteral("Label8")};
    for (int16_t i = 0; i < 2; ++i) {
        LabelDate[size_t(i)] = NewLabel(dateCaptions[i], dateLabels[i], frame1);
        TextDate[size_t(i)] = NewBox(Indexed("TextDate", i), frame1);
        TextDate[size_t(i)]->setMinimumWidth(
            TextDate[size_t(i)]->fontMetrics().horizontalAdvance(QStringLiteral("令和88年88月88日")) + 16);
        DateSetCommand[size_t(i)] = NewButton(QStringLiteral("..."), Indexed("DateSetCommand", i), frame1);
        DateSetCommand[size_t(i)]->setFixedWidth(
            DateSetCommand[size_t(i)]->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 12);
        period->addWidget(LabelDate[size_t(i)], i, 0);
        period->addWidget(TextDate[size_t(i)], i, 1);
        period->addWidget(DateSetCommand[size_t(i)], i, 2);
    }
    CheckNoDateLimit = new QCheckBox(QStringLiteral("最新の観測日まで作図する"), frame1);
    CheckNoDateLimit->setObjectName(QStringLiteral("CheckNoDateLimit"));
    period->addWidget(CheckNoDateLimit, 2, 0, 1, 3);
    CmdSetDateTerm = NewButton(QStringLiteral("観測期間を代入"), QStringLiteral("CmdSetDateTerm"), frame1);
    period->addWidget(CmdSetDateTerm, 3, 1, 1, 2, Qt::AlignRight);

    auto* frame3 = new QGroupBox(QStringLiteral("データが複数ある場合"), page);
    frame3->setObjectName(QStringLiteral("Frame3"));
    auto* pickup = new QVBoxLayout(frame3);
    const QString rules[] = {QStringLiteral("最大値 を採用"), QStringLiteral("最小値 を採用"),
                             QStringLiteral("平均値 を採用")};
    for (int16_t i = 0; i < 3; ++i) {
        Option4[size_t(i)] = new QRadioButton(rules[i], frame3);
        Option4[size_t(i)]->setObjectName(Indexed("Option4", i));
        pickup->addWidget(Option4[size_t(i)]);
    }

    auto* picture = NewLabel(QString(), QStringLiteral("PictureScatter"), page);
    picture->setPixmap(ScatterIllustration());
    picture->setFixedSize(200, 120);

    const QString axisCaptions[] = {QStringLiteral("X軸データ（ 横軸 ）"), QStringLiteral("Y軸データ（ 縦軸 ）")};
    for (int16_t i = 0; i < 2; ++i) {
        FrameAxis[size_t(i)] = new QGroupBox(axisCaptions[i], page);
        FrameAxis[size_t(i)]->setObjectName(Indexed("FrameAxis", i));
        BuildAxisFrame(i, FrameAxis[size_t(i)]);
    }

    auto* top = new QHBoxLayout;
    top->addWidget(frame1, 1);
    top->addWidget(frame3);
    top->addWidget(picture, 0, Qt::AlignTop);
    auto* axes = new QHBoxLayout;
    axes->addWidget(FrameAxis[0], 1);
    axes->addWidget(FrameAxis[1], 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(title);
    layout->addLayout(top);
    layout->addLayout(axes);
    layout->addStretch(1);
}

QWidget* ScatterCtlCore::AddPage(const QString& caption)
{
    auto* page = new QWidget;
    page->setObjectName(Indexed("ScatterPic", int16_t(ScatterPic.size())));
    ScatterPic.push_back(page);
    TabStrip1->addTab(page, caption);
    return page;
}

void ScatterCtlCore::BuildAxisFrame(int16_t axis, QGroupBox* frame)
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
    grid->addWidget(NewLabel(QStringLiteral("作図データ"), Indexed("Label3", axis), frame), 2, 0);
    Combo2[a] = NewCombo(Indexed("Combo2", axis), frame);
    grid->addWidget(Combo2[a], 2, 1, 1, 3);

    // The depth box and the data-item box share one place: the kind shows one.
    LabelDep[a] = NewLabel(QStringLiteral("深度"), Indexed("LabelDep", axis), frame);
    grid->addWidget(LabelDep[a], 3, 0);
    auto* item = new QHBoxLayout;
    TextDep[a] = NewBox(Indexed("TextDep", axis), frame);
    TextDep[a]->setAlignment(Qt::AlignRight);
    TextDep[a]->setFixedWidth(TextDep[a]->fontMetrics().horizontalAdvance(QStringLiteral("-000.00")) + 16);
    item->addWidget(TextDep[a]);
    LabelDepM[a] = NewLabel(QStringLiteral("m"), Indexed("LabelDepM", axis), frame);
    item->addWidget(LabelDepM[a]);
    ComboKind[a] = NewCombo(Indexed("ComboKind", axis), frame);
    item->addWidget(ComboKind[a], 1);
    grid->addLayout(item, 3, 1, 1, 2);
    CommandJikkou[a] = NewButton(QStringLiteral("実効雨量の設定"), Indexed("CommandJikkou", axis), frame);
    grid->addWidget(CommandJikkou[a], 3, 3);

    Label6[a] = NewLabel(QStringLiteral("細別"), Indexed("Label6", axis), frame);
    grid->addWidget(Label6[a], 4, 0);
    Combo4[a] = NewCombo(Indexed("Combo4", axis), frame);
    grid->addWidget(Combo4[a], 4, 1, 1, 3);

    vaTerm[a] = new SpreadGrid(frame);
    vaTerm[a]->setObjectName(axis == 0 ? QStringLiteral("vaTermX") : QStringLiteral("vaTermY"));
    SetUpTermGrid(*vaTerm[a]);
    grid->addWidget(vaTerm[a], 5, 0, 1, 4);
    grid->setColumnStretch(2, 1);
}

void ScatterCtlCore::BuildWholePage()
{
    QWidget* page = ScatterPic[1];

    auto* frame2 = new QGroupBox(QStringLiteral("表示設定"), page);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* marks = new QGridLayout(frame2);
    marks->addWidget(NewLabel(QStringLiteral("マーク"), QStringLiteral("Label5_2"), frame2), 0, 0);
    ExCombo4 = NewCombo<StylePicker>(QStringLiteral("ExCombo4"), frame2);
    marks->addWidget(ExCombo4, 0, 1, 1, 4);
    Label16 = NewLabel(QStringLiteral("色"), QStringLiteral("Label16"), frame2);
    marks->addWidget(Label16, 1, 0);
    ExCombo2[0] = NewCombo<StylePicker>(QStringLiteral("ExCombo2_0"), frame2);
    marks->addWidget(ExCombo2[0], 1, 1, 1, 4);
    marks->addWidget(NewLabel(QStringLiteral("マークサイズ"), QStringLiteral("Label6_2"), frame2), 2, 0);
    TextMarkSize = NewBox(QStringLiteral("TextMarkSize"), frame2);
    TextMarkSize->setAlignment(Qt::AlignRight);
    TextMarkSize->setFixedWidth(TextMarkSize->fontMetrics().horizontalAdvance(QStringLiteral("00.00")) + 12);
    marks->addWidget(TextMarkSize, 2, 1);
    UpDownMarkSizeUp = new QToolButton(frame2);
    UpDownMarkSizeUp->setObjectName(QStringLiteral("UpDownMarkSizeUp"));
    UpDownMarkSizeUp->setArrowType(Qt::UpArrow);
    UpDownMarkSizeDown = new QToolButton(frame2);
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
    marks->addWidget(NewLabel(QStringLiteral("mm"), QStringLiteral("Label11"), frame2), 2, 3);
    marks->setColumnStretch(4, 1);

    auto* frame8 = new QGroupBox(QStringLiteral("目盛線"), page);
    frame8->setObjectName(QStringLiteral("Frame8"));
    auto* gridLines = new QGridLayout(frame8);
    CheckSubLine = new QCheckBox(QStringLiteral("目盛線を表示する"), frame8);
    CheckSubLine->setObjectName(QStringLiteral("CheckSubLine"));
    gridLines->addWidget(CheckSubLine, 0, 0, 1, 2);
    Label20 = NewLabel(QStringLiteral("色"), QStringLiteral("Label20"), frame8);
    gridLines->addWidget(Label20, 1, 0);
    ExCombo2[1] = NewCombo<StylePicker>(QStringLiteral("ExCombo2_1"), frame8);
    gridLines->addWidget(ExCombo2[1], 1, 1);
    Label18 = NewLabel(QStringLiteral("線種"), QStringLiteral("Label18"), frame8);
    gridLines->addWidget(Label18, 2, 0);
    ExCombo1[1] = NewCombo<StylePicker>(QStringLiteral("ExCombo1_1"), frame8);
    gridLines->addWidget(ExCombo1[1], 2, 1);
    gridLines->setColumnStretch(1, 1);

    auto* frame4 = new QGroupBox(QStringLiteral("座標軸の位置設定"), page);
    frame4->setObjectName(QStringLiteral("Frame4"));
    auto* scales = new QGridLayout(frame4);
    CheckSquareDraw = new QCheckBox(QStringLiteral("縦横比をそろえる"), frame4);
    CheckSquareDraw->setObjectName(QStringLiteral("CheckSquareDraw"));
    scales->addWidget(CheckSquareDraw, 0, 0);
    CommandMemori = NewButton(QStringLiteral("目盛数字の書式..."), QStringLiteral("CommandMemori"), frame4);
    scales->addWidget(CommandMemori, 0, 1, Qt::AlignRight);
    BuildScaleGrid(frame4);
    scales->addWidget(vaSpreadAxisText, 1, 0, 1, 2);

    auto* frame5 = new QGroupBox(QStringLiteral("座標軸の線"), page);
    frame5->setObjectName(QStringLiteral("Frame5"));
    auto* axisLines = new QGridLayout(frame5);
    axisLines->addWidget(NewLabel(QStringLiteral("色"), QStringLiteral("Label10"), frame5), 0, 0);
    ExCombo2[2] = NewCombo<StylePicker>(QStringLiteral("ExCombo2_2"), frame5);
    axisLines->addWidget(ExCombo2[2], 0, 1);
    axisLines->addWidget(NewLabel(QStringLiteral("線種"), QStringLiteral("Label4"), frame5), 1, 0);
    ExCombo1[2] = NewCombo<StylePicker>(QStringLiteral("ExCombo1_2"), frame5);
    axisLines->addWidget(ExCombo1[2], 1, 1);
    axisLines->setColumnStretch(1, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(frame2);
    left->addWidget(frame8);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(frame4);
    right->addWidget(frame5);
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
    setMinimumWidth(std::max(FormWidth, whole->minimumSize().width()));
}

void ScatterCtlCore::BuildScaleGrid(QWidget* parent)
{
    // Automatic values may be finer than typed ones: the cells show them
    // with the decimals they need (ScatterCtlCoreScales.cpp).
    vaSpreadAxisText = ScatterDialogParts::NewScaleGrid(parent, {99999.99, 99999.9}, {2, 1});
}

void ScatterCtlCore::ConnectHandlers()
{
    checks_->SetNoCheckTarget(CANCELButton);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
    connect(CANCELButton, &QPushButton::clicked, this, [this] {
        result_ = 0;
        reject();
    });
    connect(TabStrip1, &QTabWidget::currentChanged, this, [this] { TabStripClick(); });
    for (int16_t i = 0; i < 3; ++i) {
        connect(Option4[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !loading_)
                PickupType = i;
        });
    }
    connect(UpDownMarkSizeDown, &QToolButton::clicked, this, [this] { StepMarkSize(-0.1); });
    connect(UpDownMarkSizeUp, &QToolButton::clicked, this, [this] { StepMarkSize(0.1); });
    connect(CommandHeadText, &QPushButton::clicked, this,
            [this] { FontStyleForm::ShowInDirect(HeadFont, false, true, this); });
    connect(CommandMemori, &QPushButton::clicked, this,
            [this] { FontStyleForm::ShowInDirect(MeFont, false, true, this); });
    connect(CheckSquareDraw, &QCheckBox::clicked, this, [this] {
        if (!loading_)
            isSquareDraw = CheckSquareDraw->isChecked();
    });
    connect(CheckNoDateLimit, &QCheckBox::clicked, this, [this] { NoDateLimitClicked(); });
    connect(CheckSubLine, &QCheckBox::toggled, this, [this](bool on) { SetGridLineControlsEnabled(on); });
    connect(CmdSetDateTerm, &QPushButton::clicked, this, [this] { SetDateTermFromInstruments(); });
    for (int16_t i = 0; i < 2; ++i) {
        const size_t a = size_t(i);
        connect(CommandText[a], &QPushButton::clicked, this,
                [this, i] { FontStyleForm::ShowInDirect(axis_[size_t(i)].TiFont, i == 1, true, this); });
        connect(CommandJikkou[a], &QAbstractButton::clicked, this, [this, i] { EditEffectiveRain(i); });
        connect(Combo1[a], &QComboBox::currentIndexChanged, this, [this, i] { KindClicked(i); });
        connect(Combo2[a], &QComboBox::currentIndexChanged, this, [this, i] { InstrumentClicked(i); });
        connect(ComboKind[a], &QComboBox::currentIndexChanged, this, [this, i] { ItemClicked(i); });
        connect(Combo4[a], &QComboBox::currentIndexChanged, this, [this] {
            if (loading_)
                return;
            SampleDataRanges();
            UpdateAutoScales();
        });
        connect(DateSetCommand[a], &QPushButton::clicked, this, [this, i] { PickDate(i); });
        FormModule::UseEntryConvention(TextDep[a]);
        checks_->Add(TextDep[a], [this, i] { return LeaveDepth(i); });
        FormModule::UseEntryConvention(TextDate[a]);
        checks_->Add(TextDate[a], [this, i] { return LeaveDate(i); });
    }
    connect(vaSpreadAxisText, &SpreadGrid::EditMode, this,
            [this](int32_t col, int32_t row, int mode, bool changeMade) { ScaleEditEnded(col, row, mode, changeMade); });
    // A tick of a check-box cell arrives as a change of that cell.
    connect(vaSpreadAxisText, &SpreadGrid::Change, this, [this](int32_t col, int32_t row) {
        if (col == 1 || col == 3)
            AutoCheckClicked(col, row);
    });
}
