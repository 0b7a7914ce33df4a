// The shared frames of the scatter dialogs, built in reading order so that
// the tab order follows each page, and the wiring of their handlers.

#include "analysis/scatter/detail/ScatterDialogBase.h"

#include "analysis/scatter/detail/ScatterDialogParts.h"
#include "common/FormModule.h"
#include "common/forms/FieldLeaveChecks.h"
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
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using ScatterDialogParts::Indexed;
using ScatterDialogParts::NewBox;
using ScatterDialogParts::NewButton;
using ScatterDialogParts::NewCombo;
using ScatterDialogParts::NewLabel;

} // namespace

// Has to run before AddPage and BuildDialogButtons, which both use TabStrip1. The first caption
// becomes page 0, where RefocusOnFirstPage expects the depth and date boxes.
void ScatterDialogBase::BuildTabs(const std::vector<QString>& captions)
{
    TabStrip1 = new QTabWidget(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    for (const QString& caption : captions)
        AddPage(caption);
}

// Keeps ScatterPic in step with the tabs: a page's position in the vector is its tab index, as
// long as pages are added through here and none is moved or removed.
QWidget* ScatterDialogBase::AddPage(const QString& caption)
{
    auto* page = new QWidget;
    // The size is read before the push, so the first page is numbered 0.
    page->setObjectName(Indexed("ScatterPic", int16_t(ScatterPic.size())));
    ScatterPic.push_back(page);
    // The page is created without a parent; addTab hands it to the tab widget, which then owns it.
    TabStrip1->addTab(page, caption);
    return page;
}

// Creates the frame as a child of the page but does not place it; the caller adds the returned
// frame to a layout. Index 0 is the start and 1 the end in the label, box and button arrays, and
// the index doubles as the grid row.
QGroupBox* ScatterDialogBase::BuildPeriodFrame(QWidget* page)
{
    auto* frame = new QGroupBox(QStringLiteral("作図範囲"), page);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* period = new QGridLayout(frame);
    const QString dateCaptions[] = {QStringLiteral("開始日付"), QStringLiteral("終了日付")};
    const QString dateLabels[] = {QStringLiteral("Label7"), QStringLiteral("Label8")};
    for (int16_t i = 0; i < 2; ++i) {
        const size_t k = size_t(i);
        LabelDate[k] = NewLabel(dateCaptions[i], dateLabels[i], frame);
        TextDate[k] = NewBox(Indexed("TextDate", i), frame);
        // The width is measured from a long era date in the box's own font, so that it follows the
        // font in use; the 16 pixels leave room for the box's margins.
        TextDate[k]->setMinimumWidth(
            TextDate[k]->fontMetrics().horizontalAdvance(QStringLiteral("令和88年88月88日")) + 16);
        DateSetCommand[k] = NewButton(QStringLiteral("..."), Indexed("DateSetCommand", i), frame);
        // Measured with one dot more than the caption, which keeps the button narrow without
        // cutting its text.
        DateSetCommand[k]->setFixedWidth(DateSetCommand[k]->fontMetrics().horizontalAdvance(QStringLiteral("...."))
                                         + 12);
        period->addWidget(LabelDate[k], i, 0);
        period->addWidget(TextDate[k], i, 1);
        period->addWidget(DateSetCommand[k], i, 2);
    }
    CheckNoDateLimit = new QCheckBox(QStringLiteral("最新の観測日まで作図する"), frame);
    CheckNoDateLimit->setObjectName(QStringLiteral("CheckNoDateLimit"));
    period->addWidget(CheckNoDateLimit, 2, 0, 1, 3);
    CmdSetDateTerm = NewButton(QStringLiteral("観測期間を代入"), QStringLiteral("CmdSetDateTerm"), frame);
    period->addWidget(CmdSetDateTerm, 3, 1, 1, 2, Qt::AlignRight);
    return frame;
}

// The order of the captions is the meaning of PickupType: 0 takes the largest value, 1 the
// smallest, 2 the mean. LoadPeriod and the handler in ConnectSharedHandlers use the same index, so
// reordering the texts would change what stored figures mean.
QGroupBox* ScatterDialogBase::BuildPickupFrame(QWidget* page)
{
    auto* frame = new QGroupBox(QStringLiteral("データが複数ある場合"), page);
    frame->setObjectName(QStringLiteral("Frame3"));
    auto* pickup = new QVBoxLayout(frame);
    const QString rules[] = {QStringLiteral("最大値 を採用"), QStringLiteral("最小値 を採用"),
                             QStringLiteral("平均値 を採用")};
    for (int16_t i = 0; i < 3; ++i) {
        // Radio buttons with the same parent exclude one another, so the frame needs no button
        // group.
        Option4[size_t(i)] = new QRadioButton(rules[i], frame);
        Option4[size_t(i)]->setObjectName(Indexed("Option4", i));
        pickup->addWidget(Option4[size_t(i)]);
    }
    return frame;
}

// The returned layout belongs to no widget yet; the caller has to add it to the page's layout.
// Equal stretch gives both axes the same width.
QLayout* ScatterDialogBase::BuildAxisFrames(QWidget* page, AxisFrameKind kind)
{
    const QString axisCaptions[] = {QStringLiteral("X軸データ（ 横軸 ）"), QStringLiteral("Y軸データ（ 縦軸 ）")};
    auto* axes = new QHBoxLayout;
    for (int16_t i = 0; i < 2; ++i) {
        FrameAxis[size_t(i)] = new QGroupBox(axisCaptions[i], page);
        FrameAxis[size_t(i)]->setObjectName(Indexed("FrameAxis", i));
        BuildAxisFrame(i, FrameAxis[size_t(i)], kind);
        axes->addWidget(FrameAxis[size_t(i)], 1);
    }
    return axes;
}

// Fills four columns: the label, two columns for the control and one for a button. Rows are
// counted as they are added, because OneInstrument has one row more: its depth row is 3 and its
// term grid 5, against 2 and 4 for CellInstruments.
void ScatterDialogBase::BuildAxisFrame(int16_t axis, QGroupBox* frame, AxisFrameKind kind)
{
    const size_t a = size_t(axis);
    const bool oneInstrument = kind == AxisFrameKind::OneInstrument;
    auto* grid = new QGridLayout(frame);
    int row = 0;
    grid->addWidget(NewLabel(axis == 0 ? QStringLiteral("X軸タイトル") : QStringLiteral("Y軸タイトル"),
                             Indexed("Label1", axis), frame),
                    row, 0);
    Text1[a] = NewBox(Indexed("Text1", axis), frame);
    grid->addWidget(Text1[a], row, 1, 1, 2);
    CommandText[a] = NewButton(QStringLiteral("書式..."), Indexed("CommandText", axis), frame);
    grid->addWidget(CommandText[a], row, 3);

    ++row;
    grid->addWidget(NewLabel(QStringLiteral("計器の種類"), Indexed("Label2", axis), frame), row, 0);
    Combo1[a] = NewCombo(Indexed("Combo1", axis), frame);
    grid->addWidget(Combo1[a], row, 1, 1, 3);
    // With CellInstruments, Combo2 stays null, as LabelDepM does further down, so code shared by
    // both kinds must not use either without a check.
    if (oneInstrument) {
        ++row;
        grid->addWidget(NewLabel(QStringLiteral("作図データ"), Indexed("Label3", axis), frame), row, 0);
        Combo2[a] = NewCombo(Indexed("Combo2", axis), frame);
        grid->addWidget(Combo2[a], row, 1, 1, 3);
    }

    // The depth box and the data-item list share one place: the kind shows one.
    ++row;
    LabelDep[a] = NewLabel(QStringLiteral("深度"), Indexed("LabelDep", axis), frame);
    grid->addWidget(LabelDep[a], row, 0);
    // A nested row holds the depth box, its unit and the item list in one cell, so whichever is
    // shown starts at the same place. Nothing is hidden here; that is left to the dialog.
    auto* item = new QHBoxLayout;
    TextDep[a] = NewBox(Indexed("TextDep", axis), frame);
    TextDep[a]->setAlignment(Qt::AlignRight);
    if (oneInstrument) {
        TextDep[a]->setFixedWidth(TextDep[a]->fontMetrics().horizontalAdvance(QStringLiteral("-000.00")) + 16);
    } else {
        TextDep[a]->setPlaceholderText(QStringLiteral("Depth(m)"));
        // Sized for the hint, which is longer than a depth, plus one digit to spare.
        TextDep[a]->setFixedWidth(TextDep[a]->fontMetrics().horizontalAdvance(QStringLiteral("Depth(m)0")) + 16);
    }
    item->addWidget(TextDep[a]);
    if (oneInstrument) {
        LabelDepM[a] = NewLabel(QStringLiteral("m"), Indexed("LabelDepM", axis), frame);
        item->addWidget(LabelDepM[a]);
    }
    ComboKind[a] = NewCombo(Indexed("ComboKind", axis), frame);
    item->addWidget(ComboKind[a], 1);
    grid->addLayout(item, row, 1, 1, 2);
    CommandJikkou[a] = NewButton(QStringLiteral("実効雨量の設定"), Indexed("CommandJikkou", axis), frame);
    grid->addWidget(CommandJikkou[a], row, 3);

    ++row;
    Label6[a] = NewLabel(QStringLiteral("細別"), Indexed("Label6", axis), frame);
    grid->addWidget(Label6[a], row, 0);
    // The member is Combo4 for both kinds and just the object name differs, so the shared handler
    // needs no distinction.
    Combo4[a] = NewCombo(oneInstrument ? Indexed("Combo4", axis) : Indexed("ComboSubdiv", axis), frame);
    grid->addWidget(Combo4[a], row, 1, 1, 3);

    ++row;
    // Kept per axis because SetDateTermFromInstruments passes both grids on together with the date
    // boxes.
    vaTerm[a] = new SpreadGrid(frame);
    vaTerm[a]->setObjectName(axis == 0 ? QStringLiteral("vaTermX") : QStringLiteral("vaTermY"));
    ScatterDialogParts::SetUpTermGrid(*vaTerm[a]);
    grid->addWidget(vaTerm[a], row, 0, 1, 4);
    // Spare width goes to the middle, so the label and button columns keep their natural size.
    grid->setColumnStretch(2, 1);
}

// The four lambdas build one frame apiece and create nothing until they are called at the end.
// Both kinds make the same set of controls and differ in order and place, so loading, reading and
// wiring work for either.
void ScatterDialogBase::BuildWholePage(QWidget* page, WholePageKind kind)
{
    const bool scatter = kind == WholePageKind::Scatter;

    const auto buildMarks = [&] {
        auto* frame = new QGroupBox(QStringLiteral("表示設定"), page);
        frame->setObjectName(QStringLiteral("Frame2"));
        auto* marks = new QGridLayout(frame);
        // The mark and colour rows are separate steps because their creation order must match
        // their row order: swapping the row numbers alone would make the Tab key run against the
        // layout.
        const auto addMark = [&](int row) {
            marks->addWidget(NewLabel(QStringLiteral("マーク"), QStringLiteral("Label5_2"), frame), row, 0);
            ExCombo4 = NewCombo<StylePicker>(QStringLiteral("ExCombo4"), frame);
            marks->addWidget(ExCombo4, row, 1, 1, 4);
        };
        const auto addColour = [&](int row) {
            Label16 = NewLabel(QStringLiteral("色"), QStringLiteral("Label16"), frame);
            marks->addWidget(Label16, row, 0);
            // Element 0 is the mark's colour; the grid line and axis line frames fill elements 1
            // and 2, matching lColor_.
            ExCombo2[0] = NewCombo<StylePicker>(QStringLiteral("ExCombo2_0"), frame);
            marks->addWidget(ExCombo2[0], row, 1, 1, 4);
        };
        if (scatter) {
            addMark(0);
            addColour(1);
        } else {
            addColour(0);
            addMark(1);
        }
        // Row 2 is fixed for both kinds, since the mark and the colour together take rows 0 and 1
        // in either order.
        marks->addWidget(NewLabel(QStringLiteral("マークサイズ"), QStringLiteral("Label6_2"), frame), 2, 0);
        TextMarkSize = NewBox(QStringLiteral("TextMarkSize"), frame);
        TextMarkSize->setAlignment(Qt::AlignRight);
        TextMarkSize->setFixedWidth(TextMarkSize->fontMetrics().horizontalAdvance(QStringLiteral("00.00")) + 12);
        marks->addWidget(TextMarkSize, 2, 1);
        UpDownMarkSizeUp = new QToolButton(frame);
        UpDownMarkSizeUp->setObjectName(QStringLiteral("UpDownMarkSizeUp"));
        UpDownMarkSizeUp->setArrowType(Qt::UpArrow);
        UpDownMarkSizeDown = new QToolButton(frame);
        UpDownMarkSizeDown->setObjectName(QStringLiteral("UpDownMarkSizeDown"));
        UpDownMarkSizeDown->setArrowType(Qt::DownArrow);
        auto* updown = new QVBoxLayout;
        updown->setSpacing(0);
        for (QToolButton* b : {UpDownMarkSizeUp, UpDownMarkSizeDown}) {
            // Without focus of their own the arrows are skipped by the Tab key, and a click leaves
            // the cursor where it is, for example in the size box while its value is being
            // stepped.
            b->setFocusPolicy(Qt::NoFocus);
            b->setFixedSize(18, 12);
            updown->addWidget(b);
        }
        marks->addLayout(updown, 2, 2);
        marks->addWidget(NewLabel(QStringLiteral("mm"), QStringLiteral("Label11"), frame), 2, 3);
        // The empty column 4 takes the spare width, so the box, arrows and unit stay together; the
        // two lists above span it and grow.
        marks->setColumnStretch(4, 1);
        return frame;
    };
    // Label20, Label18 and both lists here are the controls that EnableGridLineControls switches
    // with the check box; the box itself stays enabled so that the lines can be turned on again.
    const auto buildGridLines = [&] {
        auto* frame = new QGroupBox(QStringLiteral("目盛線"), page);
        frame->setObjectName(QStringLiteral("Frame8"));
        auto* gridLines = new QGridLayout(frame);
        CheckSubLine = new QCheckBox(QStringLiteral("目盛線を表示する"), frame);
        CheckSubLine->setObjectName(QStringLiteral("CheckSubLine"));
        gridLines->addWidget(CheckSubLine, 0, 0, 1, 2);
        Label20 = NewLabel(QStringLiteral("色"), QStringLiteral("Label20"), frame);
        gridLines->addWidget(Label20, 1, 0);
        ExCombo2[1] = NewCombo<StylePicker>(QStringLiteral("ExCombo2_1"), frame);
        gridLines->addWidget(ExCombo2[1], 1, 1);
        Label18 = NewLabel(QStringLiteral("線種"), QStringLiteral("Label18"), frame);
        gridLines->addWidget(Label18, 2, 0);
        ExCombo1[1] = NewCombo<StylePicker>(QStringLiteral("ExCombo1_1"), frame);
        gridLines->addWidget(ExCombo1[1], 2, 1);
        gridLines->setColumnStretch(1, 1);
        return frame;
    };
    const auto buildScales = [&] {
        auto* frame = new QGroupBox(QStringLiteral("座標軸の位置設定"), page);
        frame->setObjectName(QStringLiteral("Frame4"));
        auto* scales = new QGridLayout(frame);
        // The value limits and decimals come from the rules given to the constructor, per X and Y
        // column, so the two dialogs can differ without a case here.
        const auto addGrid = [&](int row) {
            vaSpreadAxisText = ScatterDialogParts::NewScaleGrid(frame, scaleRules_.limits, scaleRules_.decimals);
            scales->addWidget(vaSpreadAxisText, row, 0, 1, 2);
        };
        // For Matrix the grid takes row 0 and the check box and button row 1; for Scatter it is
        // the other way round. The grid is created before or after them accordingly, which keeps
        // the tab order in reading order.
        if (!scatter)
            addGrid(0);
        const int row = scatter ? 0 : 1;
        CheckSquareDraw = new QCheckBox(QStringLiteral("縦横比をそろえる"), frame);
        CheckSquareDraw->setObjectName(QStringLiteral("CheckSquareDraw"));
        scales->addWidget(CheckSquareDraw, row, 0);
        CommandMemori = NewButton(QStringLiteral("目盛数字の書式..."), QStringLiteral("CommandMemori"), frame);
        scales->addWidget(CommandMemori, row, 1, Qt::AlignRight);
        if (scatter)
            addGrid(1);
        return frame;
    };
    const auto buildAxisLines = [&] {
        auto* frame = new QGroupBox(QStringLiteral("座標軸の線"), page);
        frame->setObjectName(QStringLiteral("Frame5"));
        auto* axisLines = new QGridLayout(frame);
        axisLines->addWidget(NewLabel(QStringLiteral("色"), QStringLiteral("Label10"), frame), 0, 0);
        ExCombo2[2] = NewCombo<StylePicker>(QStringLiteral("ExCombo2_2"), frame);
        axisLines->addWidget(ExCombo2[2], 0, 1);
        axisLines->addWidget(NewLabel(QStringLiteral("線種"), QStringLiteral("Label4"), frame), 1, 0);
        // ExCombo1 has its two controls at 1 and 2, and element 0 stays null; loops over the line
        // styles therefore start at 1.
        ExCombo1[2] = NewCombo<StylePicker>(QStringLiteral("ExCombo1_2"), frame);
        axisLines->addWidget(ExCombo1[2], 1, 1);
        axisLines->setColumnStretch(1, 1);
        return frame;
    };

    // Built column by column, top to bottom, as the tab order runs.
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    if (scatter) {
        left->addWidget(buildMarks());
        left->addWidget(buildGridLines());
        right->addWidget(buildScales());
        right->addWidget(buildAxisLines());
    } else {
        left->addWidget(buildAxisLines());
        left->addWidget(buildScales());
        right->addWidget(buildGridLines());
        right->addWidget(buildMarks());
    }
    // The stretch at the foot of both columns keeps the frames at the top when the columns differ
    // in height.
    left->addStretch(1);
    right->addStretch(1);
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);
}

// Needs TabStrip1 from BuildTabs. The layout is installed on the dialog itself, and a widget takes
// just one, so this is called once; the caller may still adjust the returned layout.
QVBoxLayout* ScatterDialogBase::BuildDialogButtons()
{
    OKButton = NewButton(QStringLiteral("OK"), QStringLiteral("OKButton"), this);
    CANCELButton = NewButton(QStringLiteral("キャンセル"), QStringLiteral("CANCELButton"), this);
    auto* buttons = new QHBoxLayout;
    // The leading stretch pushes both buttons to the right edge.
    buttons->addStretch(1);
    buttons->addWidget(OKButton);
    buttons->addWidget(CANCELButton);
    auto* whole = new QVBoxLayout(this);
    whole->addWidget(TabStrip1);
    whole->addLayout(buttons);
    return whole;
}

// Runs once, after the pages and buttons are built: it uses the control pointers directly, and a
// second call would make the handlers run twice. CommandHeadText comes from none of the builders
// here, so the dialog has to create it beforehand. OKButton gets no handler, because accepting
// depends on the dialog's own series.
void ScatterDialogBase::ConnectSharedHandlers()
{
    // Names Cancel to the leave checks as the target that needs no check, so that a half-typed
    // date or depth does not have to be corrected before giving up.
    checks_->SetNoCheckTarget(CANCELButton);
    connect(CANCELButton, &QPushButton::clicked, this, [this] {
        // Set before reject(), which ends the modal loop.
        IsAccepted = false;
        reject();
    });
    for (int16_t i = 0; i < 3; ++i) {
        // A change of rule emits toggled twice: going from 2 to 0, Option4[2] reports false and
        // Option4[0] true. Testing `on` lets the newly chosen button alone store its index.
        connect(Option4[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !IsLoading)
                PickupType = i;
        });
    }
    connect(UpDownMarkSizeDown, &QToolButton::clicked, this, [this] { StepMarkSize(-0.1); });
    connect(UpDownMarkSizeUp, &QToolButton::clicked, this, [this] { StepMarkSize(0.1); });
    // The dialog is given the working font itself; the figure receives the result through
    // WriteSharedBack.
    connect(CommandHeadText, &QPushButton::clicked, this,
            [this] { FontStyleForm::ShowInDirect(HeadFont, false, true, this); });
    connect(CommandMemori, &QPushButton::clicked, this,
            [this] { FontStyleForm::ShowInDirect(MeFont, false, true, this); });
    connect(CheckSquareDraw, &QCheckBox::clicked, this, [this] {
        if (!IsLoading)
            isSquareDraw = CheckSquareDraw->isChecked();
    });
    // Uses toggled, unlike the other check boxes, so that a tick set by code switches the controls
    // too. It is emitted on a change only: loading an unticked state into a box that is already
    // unticked does not call EnableGridLineControls.
    connect(CheckSubLine, &QCheckBox::toggled, this, [this](bool on) { EnableGridLineControls(on); });
    connect(CheckNoDateLimit, &QCheckBox::clicked, this, [this] { NoDateLimitClicked(); });
    connect(CmdSetDateTerm, &QPushButton::clicked, this, [this] { SetDateTermFromInstruments(); });
    // The index has two meanings in this loop: the axis for the fonts, lists, rain buttons and
    // depth boxes, but start or end for the date boxes and their buttons. One loop serves both
    // because the arrays have two elements.
    for (int16_t i = 0; i < 2; ++i) {
        const size_t a = size_t(i);
        // AxisTitleFont is asked at the click, not while connecting, so the dialog may answer with
        // whichever font applies at that moment.
        connect(CommandText[a], &QPushButton::clicked, this,
                [this, i] { FontStyleForm::ShowInDirect(AxisTitleFont(i), i == 1, true, this); });
        connect(CommandJikkou[a], &QAbstractButton::clicked, this, [this, i] { EditEffectiveRain(i); });
        // currentIndexChanged also fires when code clears or refills a list. The three list
        // handlers return at once while IsLoading is set, so filling the lists without it would
        // sample the preview again for such changes.
        connect(Combo1[a], &QComboBox::currentIndexChanged, this, [this, i] { KindClicked(i); });
        connect(ComboKind[a], &QComboBox::currentIndexChanged, this, [this, i] { ItemClicked(i); });
        connect(Combo4[a], &QComboBox::currentIndexChanged, this, [this] { SubKindClicked(); });
        connect(DateSetCommand[a], &QPushButton::clicked, this, [this, i] { PickDate(i); });
        FormModule::UseEntryConvention(TextDep[a]);
        // The handler's answer goes back to the leave checks: false means that the entry was
        // refused, after the user has been warned and, if the box is enabled, the focus returned
        // to it.
        checks_->Add(TextDep[a], [this, i] { return LeaveDepth(i); });
        FormModule::UseEntryConvention(TextDate[a]);
        checks_->Add(TextDate[a], [this, i] { return LeaveDate(i); });
    }
    connect(vaSpreadAxisText, &SpreadGrid::EditMode, this,
            [this](int32_t col, int32_t row, int mode, bool changeMade) { ScaleEditEnded(col, row, mode, changeMade); });
    // A tick of a check-box cell arrives as a change of that cell.
    connect(vaSpreadAxisText, &SpreadGrid::Change, this, [this](int32_t col, int32_t row) {
        // Columns 1 and 3 hold the check boxes. A tick in column 1, row 2 calls ScaleBoxClicked(1,
        // 2); a change in another column is ignored here, as typed values arrive through EditMode
        // above.
        if (col == 1 || col == 3)
            ScaleBoxClicked(col, row);
    });
}
