// The graph styles of the failure-prediction settings dialog: the three graph
// frames of the page "データ" (title, colour, line style, mark and mark size of
// the displacement, the method's second graph and the predicted displacement),
// the index maps between the figure's series and axes and the control arrays,
// and the font buttons, all on the working copy.
#include "analysis/collapse/CollapseCtlForm.h"

#include "analysis/collapse/CFigCollapse.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/FieldLeaveChecks.h"
#include "common/forms/NamedButton.h"
#include "common/forms/NamedControls.h"
#include "drawing/FontStyleForm.h"
#include "drawing/ImageComboModule.h"
#include "drawing/StylePicker.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Mark sizes run from 0.1 to 2 mm in steps of 0.1, compared in single
// precision as the box's number is.
constexpr float SmallestMarkSize = 0.1f;
constexpr float LargestMarkSize = 2.0f;
constexpr float MarkSizeStep = 0.1f;

// The number goes straight after the name, so ("GraphParams", 2) gives "GraphParams2".
// WireGraphStyleEvents reaches the controls through the member arrays, so these names serve only
// lookups by object name.
QString Indexed(const char* name, int index)
{
    return QString::fromLatin1(name) + QString::number(index);
}

// The picker is made without a parent. It gets one when BuildGraphFrames puts it into the frame's
// grid, and from then on the frame owns it.
QComboBox* IndexedPicker(const char* name, int index)
{
    auto* picker = new StylePicker;
    picker->setObjectName(Indexed(name, index));
    return picker;
}

// Loading, stepping and storing all write the box through this function, so a size looks the same
// whichever path set it.
QString MarkSizeText(double size)
{
    return TypeModule::FormatNumberOrBlank(size, MissingValue, 0, 0, 1);
}

} // namespace

// A series outside the map gives 0, which is also the index of the first frame. A caller that must
// tell the two apart has to check the series itself.
int16_t CollapseCtlForm::GraphCtlIndex(int16_t series)
{
    return series >= 0 && size_t(series) < GraphCtlMap.size() ? GraphCtlMap[size_t(series)] : 0;
}

// Follows the same rule as GraphCtlIndex: an axis outside the map falls back to 0, the first scale
// frame.
int16_t CollapseCtlForm::ScaleCtlIndex(int16_t axis)
{
    return axis >= 0 && size_t(axis) < ScaleCtlMap.size() ? ScaleCtlMap[size_t(axis)] : 0;
}

// Gives the series that a frame edits at this moment. Frames 0 and 2 are fixed, while frame 1
// follows the calculation method in the working copy. Without a working copy, frame 1 answers the
// failure times.
int16_t CollapseCtlForm::SeriesOfGraphCtl(int16_t frame) const
{
    switch (frame) {
    case 0:
        return CollapseGraphMeasured;
    case 1:
        return WorkFig && WorkFig->CalcType == CollapseTertiaryCreep ? CollapseGraphCorrelation
                                                                      : CollapseGraphFailureTimes;
    case 2:
        return CollapseGraphPredicted;
    default:
        return 0;
    }
}

// Frame 0 is the displacement and frame 2 the failure time. Any other number, not just 1, gives
// the correlation axis.
int16_t CollapseCtlForm::AxisOfScaleCtl(int16_t frame)
{
    return frame == 0 ? CollapseAxisDisplacement : frame == 2 ? CollapseAxisFailureTime : CollapseAxisCorrelation;
}

// Differs from AxisOfScaleCtl for frame 2 alone: there it answers the correlation axis, not the
// failure-time axis.
int16_t CollapseCtlForm::ValueAxisOfScale(int16_t frame)
{
    return frame == 0 ? CollapseAxisDisplacement : CollapseAxisCorrelation;
}

// Creates the controls of the three graph frames and stores them in the member arrays. It must run
// before FillStyleCombos, LoadGraphFrame and WireGraphStyleEvents, which dereference those arrays
// without a null check.
void CollapseCtlForm::BuildGraphFrames(QWidget* host)
{
    // One under the other: the host is the narrower half of the page.
    auto* column = new QVBoxLayout(host);
    column->setContentsMargins(0, 0, 0, 0);
    // The caption of frame 1 holds only until LoadMethodGraph replaces it with one that fits the
    // calculation method.
    const char16_t* const captions[] = {u"変動量 グラフ設定", u"相関図 グラフ設定", u"予測変動量 グラフ設定"};
    const char* const labelNames[] = {"LabelDatCL", "LabelDatLS", "LabelDatYS"};
    for (int f = 0; f < 3; ++f) {
        QGroupBox* frame = FormModule::NamedFrame(QString::fromUtf16(captions[f]), "");
        frame->setObjectName(Indexed("GraphParams", f));
        GraphParams[size_t(f)] = frame;
        auto* grid = new QGridLayout(frame);
        // Frame 2 has neither a title box nor a title font button. This limit has to agree with
        // the size of GraphTitleTextbox, which LoadGraphFrame and WireGraphStyleEvents test
        // instead.
        const bool titled = f < 2;
        // Captions by index: 0 色, 1 線種, 2 マーク, 3 mm, then 項目タイトル and
        // マークサイズ (frames 0 and 1) or マークサイズ alone (frame 2).
        std::vector<const char16_t*> texts{u"色", u"線種", u"マーク", u"mm"};
        if (titled)
            texts.push_back(u"項目タイトル");
        // Pushed last in every frame, so the mark size caption is labels.back(): index 5 in frames
        // 0 and 1, index 4 in frame 2. The first four indexes are the same in all frames.
        texts.push_back(u"マークサイズ");
        std::vector<QLabel*> labels;
        for (size_t k = 0; k < texts.size(); ++k) {
            QLabel* label = FormModule::NamedLabel("", QString::fromUtf16(texts[k]));
            // Caption 4 of frame 0, the title caption, becomes "LabelDatCL_4".
            label->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(labelNames[f])).arg(k));
            labels.push_back(label);
        }
        // std::copy does not check the target's size: LabelDatCL and LabelDatLS must hold at least
        // six labels and LabelDatYS five. A further caption needs larger arrays.
        if (f == 0)
            std::copy(labels.begin(), labels.end(), LabelDatCL.begin());
        else if (f == 1)
            std::copy(labels.begin(), labels.end(), LabelDatLS.begin());
        else
            std::copy(labels.begin(), labels.end(), LabelDatYS.begin());

        // Next free grid row. The title takes row 0 in frames 0 and 1, so colour, line style and
        // mark stand in rows 1 to 3 there and in rows 0 to 2 in frame 2.
        int r = 0;
        if (titled) {
            auto* title = new QLineEdit;
            title->setObjectName(Indexed("GraphTitleTextbox", f));
            GraphTitleTextbox[size_t(f)] = title;
            TitleFontFormatButton[size_t(f)] = FormModule::NamedButton(this, QStringLiteral("書式..."), "");
            TitleFontFormatButton[size_t(f)]->setObjectName(Indexed("TitleFontFormatButton", f));
            grid->addWidget(labels[4], r, 0);
            auto* line = new QHBoxLayout;
            line->addWidget(title, 1);
            line->addWidget(TitleFontFormatButton[size_t(f)]);
            grid->addLayout(line, r, 1, 1, 2);
            ++r;
        }
        GraphColorImageCombo[size_t(f)] = IndexedPicker("GraphColorImageCombo", f);
        GraphLineStyleImageCombo[size_t(f)] = IndexedPicker("GraphLineStyleImageCombo", f);
        GraphMarkTypeImageCombo[size_t(f)] = IndexedPicker("GraphMarkTypeImageCombo", f);
        grid->addWidget(labels[0], r, 0);
        grid->addWidget(GraphColorImageCombo[size_t(f)], r++, 1, 1, 2, Qt::AlignLeft);
        grid->addWidget(labels[1], r, 0);
        grid->addWidget(GraphLineStyleImageCombo[size_t(f)], r++, 1, 1, 2, Qt::AlignLeft);
        grid->addWidget(labels[2], r, 0);
        grid->addWidget(GraphMarkTypeImageCombo[size_t(f)], r++, 1, 1, 2, Qt::AlignLeft);

        auto* size = new QLineEdit;
        size->setObjectName(Indexed("GraphMarkSizeTextbox", f));
        size->setAlignment(Qt::AlignRight);
        size->setFixedWidth(size->fontMetrics().horizontalAdvance(QStringLiteral("00.00")) + 12);
        GraphMarkSizeTextbox[size_t(f)] = size;
        // The up-down control: two arrow buttons beside the box.
        auto* upDown = new QWidget;
        upDown->setObjectName(Indexed("GraphMarkSizeUpDown", f));
        auto* arrows = new QVBoxLayout(upDown);
        arrows->setContentsMargins(0, 0, 0, 0);
        arrows->setSpacing(0);
        // The names "Up" and "Down" repeat in each frame. WireGraphStyleEvents finds the buttons
        // by these names below their own up-down widget, so renaming one here would leave its
        // connect without a sender.
        for (const auto& [name, arrow] : {std::pair{"Up", Qt::UpArrow}, std::pair{"Down", Qt::DownArrow}}) {
            auto* button = new QToolButton(upDown);
            button->setObjectName(QString::fromLatin1(name));
            button->setArrowType(arrow);
            // A click on an arrow leaves the keyboard focus where it is, so it does not make the
            // size box lose focus. StepMarkSize therefore stores the new size itself.
            button->setFocusPolicy(Qt::NoFocus);
            // Two buttons of half the box's height, with no spacing or margins between them, come
            // to about the height of the box.
            button->setFixedSize(button->sizeHint().width(), size->sizeHint().height() / 2);
            arrows->addWidget(button);
        }
        GraphMarkSizeUpDown[size_t(f)] = upDown;
        auto* sizeRow = new QHBoxLayout;
        sizeRow->setSpacing(2);
        sizeRow->addWidget(size);
        sizeRow->addWidget(upDown);
        sizeRow->addWidget(labels[3]);
        sizeRow->addStretch(1);
        grid->addWidget(labels.back(), r, 0);
        grid->addLayout(sizeRow, r, 1, 1, 2);
        grid->setColumnStretch(1, 1);
        column->addWidget(frame);
    }
    column->addStretch(1);
}

// Needs the controls of both pages: the first loop uses those of BuildGraphFrames, the second the
// scale-line pickers of BuildWholePage. It should run before LoadGraphFrame, which selects entries
// in these lists.
void CollapseCtlForm::FillStyleCombos()
{
    for (size_t i = 0; i < 3; ++i) {
        ImageComboModule::FillStyleCombo(ImageComboModule::ColorCombo, *GraphColorImageCombo[i], 0);
        ImageComboModule::FillStyleCombo(ImageComboModule::LineStyleCombo, *GraphLineStyleImageCombo[i], 0);
        ImageComboModule::FillStyleCombo(ImageComboModule::MarkCombo, *GraphMarkTypeImageCombo[i], 0);
    }
    for (size_t i = 0; i < 3; ++i) {
        ImageComboModule::FillStyleCombo(ImageComboModule::ColorCombo, *MemoriLineColorImageCombo[i], 0);
        ImageComboModule::FillStyleCombo(ImageComboModule::LineStyleCombo, *MemoriLineStyleImageCombo[i], 0);
    }
}

// Shows one series of the working copy in a frame. WorkFig must be set and the frame must be 0 to
// 2. The series comes from the caller and has to match SeriesOfGraphCtl, or later edits go to a
// different series than the one shown.
void CollapseCtlForm::LoadGraphFrame(int16_t frame, int16_t series)
{
    const size_t f = size_t(frame);
    if (f < GraphTitleTextbox.size())
        GraphTitleTextbox[f]->setText(WorkFig->Title(series));
    const CLineProperty& line = WorkFig->LineData(series);
    ImageComboModule::SetComboIndex(*GraphColorImageCombo[f], line.lColor);
    // Colour and mark numbers serve directly as combo indexes. The line style is converted to a
    // combo number here, and SetComboIDToStyle converts it back when the user picks one.
    ImageComboModule::SetComboIndex(*GraphLineStyleImageCombo[f], line.GetComboIDFromStyle());
    ImageComboModule::SetComboIndex(*GraphMarkTypeImageCombo[f], line.LMark);
    GraphMarkSizeTextbox[f]->setText(MarkSizeText(WorkFig->MarkSize(series)));
}

// Has to run again whenever the calculation method changes. SeriesOfGraphCtl(1) switches at once
// with CalcType, and without a reload the frame would show one series while its controls write to
// the other.
void CollapseCtlForm::LoadMethodGraph()
{
    const bool tertiary = WorkFig->CalcType == CollapseTertiaryCreep;
    GraphParams[1]->setTitle(tertiary ? QStringLiteral("相関係数 グラフ設定") : QStringLiteral("崩壊予測時間 グラフ設定"));
    LoadGraphFrame(1, tertiary ? CollapseGraphCorrelation : CollapseGraphFailureTimes);
}

// Clamps the typed size, writes it back to the box and stores it. A text read as 5 becomes 2, and
// one that yields 0 becomes 0.1, so no size outside the range reaches the figure from here.
void CollapseCtlForm::StoreMarkSize(int16_t frame)
{
    QLineEdit* box = GraphMarkSizeTextbox[size_t(frame)];
    // Narrowed to float before the comparisons: a typed 0.1 then equals SmallestMarkSize exactly,
    // and 2 equals LargestMarkSize.
    float v = float(TypeModule::TextToDoubleOr(box->text(), 0.0));
    if (v > LargestMarkSize)
        v = LargestMarkSize;
    if (v < SmallestMarkSize)
        v = SmallestMarkSize;
    box->setText(MarkSizeText(v));
    WorkFig->SetMarkSize(SeriesOfGraphCtl(frame), double(v));
}

// Moves the size by one step and lets StoreMarkSize finish the work. From 1.9, Up gives 2; at 2,
// Up leaves the text alone, but the value is still stored.
void CollapseCtlForm::StepMarkSize(int16_t frame, bool up)
{
    QLineEdit* box = GraphMarkSizeTextbox[size_t(frame)];
    const float v = float(TypeModule::TextToDoubleOr(box->text(), 0.0));
    // Only the limit in the direction of the step is tested. A typed 5 is not raised by Up, and
    // Down makes it 4.9; StoreMarkSize brings both to 2.
    if (up ? v < LargestMarkSize : v > SmallestMarkSize)
        box->setText(MarkSizeText(double(up ? v + MarkSizeStep : v - MarkSizeStep)));
    // Reads the box again, so the stored size comes from the formatted text and not from the float
    // sum. The next step starts from that text too.
    StoreMarkSize(frame);
}

void CollapseCtlForm::TitleFontFormatButton_Click(int16_t index)
{
    // The button exists for frames 0 and 1 only, so an index other than 0 means the method's
    // graph, chosen by the same rule as in SeriesOfGraphCtl.
    const int16_t graph = index == 0 ? CollapseGraphMeasured
                          : WorkFig->CalcType == CollapseTertiaryCreep ? CollapseGraphCorrelation
                                                                       : CollapseGraphFailureTimes;
    // The dialog's answer does not matter: a confirmed font is already in the copy.
    FontStyleForm::ShowInDirect(WorkFig->FontData(graph), true, true, this);
}

// To be called once, after both pages are built and leaveChecks_ exists. A second call would
// connect everything twice, and one arrow click would then move the mark size by two steps.
void CollapseCtlForm::WireGraphStyleEvents()
{
    for (int16_t f = 0; f < 3; ++f) {
        const size_t i = size_t(f);
        // QComboBox emits activated only for a choice by the user, so filling and loading the
        // lists writes nothing back. The handler captures the frame, not the series, so a choice
        // in frame 1 goes to the graph of the method set at that time.
        connect(GraphColorImageCombo[i], &QComboBox::activated, this, [this, f] {
            WorkFig->LineData(SeriesOfGraphCtl(f)).lColor =
                ImageComboModule::GetComboIndex(*GraphColorImageCombo[size_t(f)]);
        });
        connect(GraphLineStyleImageCombo[i], &QComboBox::activated, this, [this, f] {
            WorkFig->LineData(SeriesOfGraphCtl(f))
                .SetComboIDToStyle(ImageComboModule::GetComboIndex(*GraphLineStyleImageCombo[size_t(f)]));
        });
        connect(GraphMarkTypeImageCombo[i], &QComboBox::activated, this, [this, f] {
            WorkFig->LineData(SeriesOfGraphCtl(f)).LMark =
                ImageComboModule::GetComboIndex(*GraphMarkTypeImageCombo[size_t(f)]);
        });
        if (i < GraphTitleTextbox.size()) {
            // Returns true for any text: a title is taken as typed, even an empty one.
            leaveChecks_->Add(GraphTitleTextbox[i], [this, f] {
                WorkFig->SetTitle(SeriesOfGraphCtl(f), GraphTitleTextbox[size_t(f)]->text());
                return true;
            });
            connect(TitleFontFormatButton[i], &QPushButton::clicked, this, [this, f] { TitleFontFormatButton_Click(f); });
        }
        // Returns true as well, since StoreMarkSize corrects a bad size instead of refusing it.
        leaveChecks_->Add(GraphMarkSizeTextbox[i], [this, f] {
            StoreMarkSize(f);
            return true;
        });
        connect(GraphMarkSizeUpDown[i]->findChild<QToolButton*>(QStringLiteral("Up")), &QToolButton::clicked, this,
                [this, f] { StepMarkSize(f, true); });
        connect(GraphMarkSizeUpDown[i]->findChild<QToolButton*>(QStringLiteral("Down")), &QToolButton::clicked, this,
                [this, f] { StepMarkSize(f, false); });
    }
    // This button and the next may be absent and are tested first. MeFontFormatButton is not
    // tested, because BuildWholePage creates it unconditionally.
    if (AnswerFontFormatButton)
        connect(AnswerFontFormatButton, &QPushButton::clicked, this,
                [this] { FontStyleForm::ShowInDirect(WorkFig->AnswerFont, false, true, this); });
    if (DeFontFormatButton)
        connect(DeFontFormatButton, &QPushButton::clicked, this,
                [this] { FontStyleForm::ShowInDirect(WorkFig->DeFont, false, false, this); });
    // The handler looks up WorkFig when clicked, not when connected, so it uses the working copy
    // that is current then.
    connect(MeFontFormatButton, &QPushButton::clicked, this,
            [this] { FontStyleForm::ShowInDirect(WorkFig->MeFont, false, true, this); });
}
