/*
 * Runs the settings dialog shared by the kinds of direction figure. CopyIn fills the members from
 * the figure, Run shows them and waits for the user, and WriteBack stores them once Run has
 * returned true; in between, the widgets and members are what changes. A new instrument passes
 * through SelectData to UpdateDrawTerm, which matches the period to readings and, outside loading,
 * has a new scale proposed. The period labels are themselves the state: their texts are parsed
 * back into dates wherever a reading is needed. KindSpec supplies the captions, limits and number
 * formats in which the kinds differ.
 */
#include "document/polar/PolarSettingsForm.h"

#include "common/CommonTXModule.h"
#include "common/FormModule.h"
#include "common/SpreadConst.h"
#include "common/TypeModule.h"
#include "common/forms/FieldLeaveChecks.h"
#include "common/forms/FixedPitchFont.h"
#include "document/dates/DateForm.h"
#include "document/dates/PlotDateForm.h"
#include "document/polar/CPolarFigure.h"
#include "document/polar/PolarScale.h"
#include "drawing/DrawDefine.h"
#include "drawing/FontStyleForm.h"
#include "drawing/ImageComboModule.h"
#include "drawing/StylePicker.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <new>

namespace {

constexpr double MarkSizeMin = 0.1;
constexpr double MarkSizeMax = 2.0;
// 9165 twips at 15 twips a pixel.
constexpr int FormWidth = 611;

QLabel* NewLabel(const QString& caption, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

QPushButton* NewButton(const QString& caption, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Qt makes push buttons in a dialog auto-default, so Return pressed in an entry box could
    // click one of them, for instance a format button.
    button->setAutoDefault(false);
    return button;
}

// The style pickers are StylePicker, the other lists plain combo boxes.
template <class Box = QComboBox>
QComboBox* NewCombo(const QString& name, QWidget* parent)
{
    auto* combo = new Box(parent);
    combo->setObjectName(name);
    combo->setMaxVisibleItems(20);
    return combo;
}

} // namespace

PolarSettingsForm::PolarSettingsForm(KindSpec spec, QWidget* parent) : QDialog(parent), spec_(std::move(spec))
{
    setWindowTitle(spec_.caption);
    // Created before the pages, because building them registers their entry boxes with it.
    checks_ = new FieldLeaveChecks(this);
    TabStrip1 = new QTabWidget(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    dataPage_ = new QWidget;
    dataPage_->setObjectName(QStringLiteral("TiltPic0"));
    wholePage_ = new QWidget;
    wholePage_->setObjectName(QStringLiteral("TiltPic1"));
    TabStrip1->addTab(dataPage_, QStringLiteral("データ"));
    TabStrip1->addTab(wholePage_, QStringLiteral("全体"));
    BuildDataPage();
    BuildWholePage();

    OKButton = NewButton(QStringLiteral("OK"), QStringLiteral("OKButton"), this);
    CANCELButton = NewButton(QStringLiteral("キャンセル"), QStringLiteral("CANCELButton"), this);
    // Going to Cancel is exempt from the leave checks, so a bad entry does not stand in the way of
    // giving up the dialog.
    checks_->SetNoCheckTarget(CANCELButton);
    connect(OKButton, &QPushButton::clicked, this, [this] { OkClicked(); });
    connect(CANCELButton, &QPushButton::clicked, this, [this] {
        DialogOK = false;
        reject();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKButton);
    buttons->addWidget(CANCELButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TabStrip1);
    layout->addLayout(buttons);
    setMinimumWidth(FormWidth);
}

PolarSettingsForm::~PolarSettingsForm() = default;

void PolarSettingsForm::BuildDataPage()
{
    QWidget* page = dataPage_;
    auto* left = new QGridLayout;
    left->addWidget(NewLabel(QStringLiteral("作図データ"), QStringLiteral("Label14"), page), 0, 0);
    Combo1 = NewCombo(QStringLiteral("Combo1"), page);
    left->addWidget(Combo1, 0, 1, 1, 2);
    left->addWidget(NewLabel(spec_.nameCaption, QStringLiteral("Label2"), page), 1, 0);
    Text4 = new QLineEdit(page);
    Text4->setObjectName(QStringLiteral("Text4"));
    left->addWidget(Text4, 1, 1);
    Command2 = NewButton(QStringLiteral("書式..."), QStringLiteral("Command2"), page);
    left->addWidget(Command2, 1, 2);
    left->addWidget(NewLabel(QStringLiteral("項目タイトル"), QStringLiteral("Label1"), page), 2, 0);
    Text6 = new QLineEdit(page);
    Text6->setObjectName(QStringLiteral("Text6"));
    left->addWidget(Text6, 2, 1);
    Command1 = NewButton(QStringLiteral("書式..."), QStringLiteral("Command1"), page);
    left->addWidget(Command1, 2, 2);
    left->setColumnStretch(1, 1);
    left->setRowStretch(3, 1);

    Frame1 = new QGroupBox(QStringLiteral("作図期間"), page);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* period = new QGridLayout(Frame1);
    Label12 = NewLabel(QStringLiteral("開始"), QStringLiteral("Label12"), Frame1);
    Label3 = NewLabel(QStringLiteral("終了"), QStringLiteral("Label3"), Frame1);
    CheckFigLatest = new QCheckBox(QStringLiteral("最新の観測日まで作図する"), Frame1);
    CheckFigLatest->setObjectName(QStringLiteral("CheckFigLatest"));
    for (int16_t i = 0; i < 2; ++i) {
        LabelDate[size_t(i)] = NewLabel(QString(), QStringLiteral("LabelDate%1").arg(i), Frame1);
        LabelDate[size_t(i)]->setFrameShape(QFrame::Panel);
        LabelDate[size_t(i)]->setFrameShadow(QFrame::Sunken);
        // Wide enough for a long date with a time, so the label keeps its width while it is blank
        // or holds a day alone.
        LabelDate[size_t(i)]->setMinimumWidth(LabelDate[size_t(i)]->fontMetrics().horizontalAdvance(
                                                  QStringLiteral("令和88年88月88日 88:88")) + 8);
        CommandDate[size_t(i)] = NewButton(QStringLiteral("..."), QStringLiteral("CommandDate%1").arg(i), Frame1);
        CommandDate[size_t(i)]->setFixedWidth(CommandDate[size_t(i)]->fontMetrics().horizontalAdvance(
                                                  QStringLiteral("....")) + 12);
        // The index is captured by value, since the loop variable is gone when the button is
        // clicked: 0 is the start of the period, 1 its end.
        connect(CommandDate[size_t(i)], &QPushButton::clicked, this, [this, i] { PickPeriodDate(i); });
    }
    period->addWidget(Label12, 0, 0);
    period->addWidget(LabelDate[0], 0, 1);
    period->addWidget(CommandDate[0], 0, 2);
    period->addWidget(Label3, 1, 0);
    period->addWidget(CheckFigLatest, 1, 1, 1, 2);
    period->addWidget(LabelDate[1], 2, 1);
    period->addWidget(CommandDate[1], 2, 2);
    CommandPick = NewButton(spec_.datesCaption, QStringLiteral("CommandPick"), Frame1);
    period->addWidget(CommandPick, 3, 1, 1, 2, Qt::AlignRight);
    // The period in the order it reads: start, latest option, end, dates.
    QWidget::setTabOrder(CommandDate[0], CheckFigLatest);
    QWidget::setTabOrder(CheckFigLatest, CommandDate[1]);
    QWidget::setTabOrder(CommandDate[1], CommandPick);
    connect(CheckFigLatest, &QCheckBox::clicked, this, [this] { LatestClicked(); });
    connect(CommandPick, &QPushButton::clicked, this, [this] {
        const int32_t index = SelectedIndex();
        if (index >= 0)
            EditDates(index);
    });

    auto* frame4 = new QGroupBox(spec_.frameCaption, page);
    frame4->setObjectName(QStringLiteral("Frame4"));
    auto* path = new QGridLayout(frame4);
    path->addWidget(NewLabel(QStringLiteral("色"), QStringLiteral("Label16"), frame4), 0, 0);
    ExCombo2[0] = NewCombo<StylePicker>(QStringLiteral("ExCombo2_0"), frame4);
    path->addWidget(ExCombo2[0], 0, 1);
    path->addWidget(NewLabel(QStringLiteral("線種"), QStringLiteral("Label17"), frame4), 1, 0);
    ExCombo1[0] = NewCombo<StylePicker>(QStringLiteral("ExCombo1_0"), frame4);
    path->addWidget(ExCombo1[0], 1, 1);
    Label5 = NewLabel(QStringLiteral("マーク"), QStringLiteral("Label5"), frame4);
    path->addWidget(Label5, 0, 2);
    ExCombo4 = NewCombo<StylePicker>(QStringLiteral("ExCombo4"), frame4);
    path->addWidget(ExCombo4, 0, 3, 1, 3);
    Label6 = NewLabel(QStringLiteral("マークサイズ"), QStringLiteral("Label6"), frame4);
    path->addWidget(Label6, 1, 2);
    TextMarkSize = new QLineEdit(frame4);
    TextMarkSize->setObjectName(QStringLiteral("TextMarkSize"));
    TextMarkSize->setAlignment(Qt::AlignRight);
    TextMarkSize->setFixedWidth(TextMarkSize->fontMetrics().horizontalAdvance(QStringLiteral("00.00")) + 12);
    path->addWidget(TextMarkSize, 1, 3);
    MarkSizeUp = new QToolButton(frame4);
    MarkSizeUp->setObjectName(QStringLiteral("UpDownMarkSizeUp"));
    MarkSizeUp->setArrowType(Qt::UpArrow);
    MarkSizeDown = new QToolButton(frame4);
    MarkSizeDown->setObjectName(QStringLiteral("UpDownMarkSizeDown"));
    MarkSizeDown->setArrowType(Qt::DownArrow);
    auto* updown = new QVBoxLayout;
    updown->setSpacing(0);
    for (QToolButton* b : {MarkSizeUp, MarkSizeDown}) {
        // Without focus of their own the arrows leave it in the size box, so a click does not set
        // off the box's leave check. StepMarkSize reads the box itself.
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(18, 12);
        updown->addWidget(b);
    }
    path->addLayout(updown, 1, 4);
    Label11 = NewLabel(QStringLiteral("mm"), QStringLiteral("Label11"), frame4);
    path->addWidget(Label11, 1, 5);
    path->setColumnStretch(1, 1);
    FormModule::UseEntryConvention(TextMarkSize);
    // This check never holds the focus back: LeaveMarkSize brings a bad size into range instead of
    // refusing it.
    checks_->Add(TextMarkSize, [this] {
        LeaveMarkSize();
        return true;
    });
    connect(MarkSizeUp, &QToolButton::clicked, this, [this] { StepMarkSize(0.1); });
    connect(MarkSizeDown, &QToolButton::clicked, this, [this] { StepMarkSize(-0.1); });

    Check1 = new QCheckBox(QStringLiteral("開始から終了までを矢印で結ぶ"), page);
    Check1->setObjectName(QStringLiteral("Check1"));
    connect(Check1, &QCheckBox::clicked, this, [this] { ArrowClicked(); });
    kindCorner_ = new QVBoxLayout;
    kindCorner_->addWidget(Check1);

    auto* grid = new QGridLayout(page);
    grid->addLayout(left, 0, 0);
    grid->addWidget(Frame1, 0, 1);
    grid->addWidget(frame4, 1, 0);
    grid->addLayout(kindCorner_, 1, 1);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(2, 1);

    // Loading selects the figure's instrument and refreshes once itself.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] {
        if (!loading_)
            SelectData();
    });
    // The format buttons hand over the dialog's own font, which reaches the figure only through
    // WriteBack.
    connect(Command1, &QPushButton::clicked, this, [this] { FontStyleForm::ShowInDirect(TiFont, false, true, this); });
    connect(Command2, &QPushButton::clicked, this, [this] { FontStyleForm::ShowInDirect(KoFont, false, true, this); });
}

void PolarSettingsForm::BuildWholePage()
{
    QWidget* page = wholePage_;
    Frame3 = new QGroupBox(spec_.scaleFrameCaption, page);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* scale = new QGridLayout(Frame3);
    const QString captions[] = {QStringLiteral("最大値"), QStringLiteral("目盛間隔")};
    const QString labels[] = {QStringLiteral("Label13"), QStringLiteral("Label8")};
    const QString units[] = {QStringLiteral("Label7"), QStringLiteral("Label9")};
    // Box 0 is the maximum and box 1 the pitch; SetScaleText, ShowScaleValues and LeaveScaleBox
    // count on that order. The object names come out as Text2 and Text3.
    for (int16_t i = 0; i < 2; ++i) {
        QLineEdit* box = new QLineEdit(Frame3);
        box->setObjectName(QStringLiteral("Text%1").arg(i + 2));
        box->setFont(FormModule::FixedPitchFont());
        box->setAlignment(Qt::AlignRight);
        box->setFixedWidth(QFontMetrics(box->font()).horizontalAdvance(QStringLiteral("0000000.0000")) + 12);
        scaleBoxes_[size_t(i)] = box;
        scale->addWidget(NewLabel(captions[i], labels[i], Frame3), i, 0);
        scale->addWidget(box, i, 1);
        scale->addWidget(NewLabel(spec_.unit, units[i], Frame3), i, 2);
        FormModule::UseEntryConvention(box);
        checks_->Add(box, [this, i] { return LeaveScaleBox(i); });
    }
    Command5 = NewButton(QStringLiteral("目盛数字の書式..."), QStringLiteral("Command5"), Frame3);
    scale->addWidget(Command5, 2, 0, 1, 3);
    scale->setRowStretch(3, 1);
    connect(Command5, &QPushButton::clicked, this, [this] { FontStyleForm::ShowInDirect(MeFont, false, true, this); });

    auto* frame5 = new QGroupBox(QStringLiteral("座標軸の線"), page);
    frame5->setObjectName(QStringLiteral("Frame5"));
    auto* axes = new QGridLayout(frame5);
    axes->addWidget(NewLabel(QStringLiteral("色"), QStringLiteral("Label10"), frame5), 0, 0);
    ExCombo2[1] = NewCombo<StylePicker>(QStringLiteral("ExCombo2_1"), frame5);
    axes->addWidget(ExCombo2[1], 0, 1);
    axes->addWidget(NewLabel(QStringLiteral("線種"), QStringLiteral("Label4"), frame5), 1, 0);
    ExCombo1[1] = NewCombo<StylePicker>(QStringLiteral("ExCombo1_1"), frame5);
    axes->addWidget(ExCombo1[1], 1, 1);
    axes->setColumnStretch(1, 1);

    auto* frame2 = new QGroupBox(QStringLiteral("座標軸の見出し"), page);
    frame2->setObjectName(QStringLiteral("Frame2"));
    vaSpreadAxisText = new SpreadGrid(frame2);
    vaSpreadAxisText->setObjectName(QStringLiteral("vaSpreadAxisText"));
    vaSpreadAxisText->SetMaxCols(2);
    vaSpreadAxisText->SetMaxRows(4);
    vaSpreadAxisText->SetShadowColor(SpreadConst::HeadingColor);
    vaSpreadAxisText->SetBlockSelection(false);
    // Row 0 and column 0 are the headings, so the texts start at cell 1,1 and axis text r stands
    // in row r + 1, here as in FormLoad and OkClicked.
    vaSpreadAxisText->SetText(1, 0, QStringLiteral("記号"));
    vaSpreadAxisText->SetText(2, 0, QStringLiteral("添え字"));
    for (int32_t r = 0; r < 4; ++r)
        vaSpreadAxisText->SetText(0, r + 1, spec_.axisRows[size_t(r)]);
    const QFontMetrics metrics(vaSpreadAxisText->font());
    vaSpreadAxisText->SetColWidth(0, metrics.horizontalAdvance(QStringLiteral("WW")) + 16);
    vaSpreadAxisText->SetColWidth(1, metrics.horizontalAdvance(QString(6, QChar(0x3042))) + 16);
    vaSpreadAxisText->SetColWidth(2, metrics.horizontalAdvance(QString(6, QChar(0x3042))) + 16);
    // The heading and the four rows whole, without a scroll bar.
    vaSpreadAxisText->setFixedHeight(5 * (metrics.height() + 6) + 10);
    auto* textLayout = new QVBoxLayout(frame2);
    textLayout->addWidget(vaSpreadAxisText);

    auto* right = new QVBoxLayout;
    right->addWidget(frame5);
    right->addWidget(frame2);
    right->addStretch(1);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(Frame3, 1);
    layout->addLayout(right, 1);
}

// Takes the settings over into the members and touches no widget; FormLoad shows them later. It
// has to run before Run, which otherwise would show whatever the members held before.
void PolarSettingsForm::CopyIn(const CPolarFigure& figure)
{
    // Needed for ScaleProposal alone, and so not among the values WriteBack returns.
    height_ = figure.Height();
    fileName = figure.fileName;
    KoName = figure.KoName;
    // Taken as a copy because the format buttons change the dialog's font while the figure's must
    // stay as it was until WriteBack.
    KoFont = figure.KoFont.Copy();
    Title = figure.Title;
    TiFont = figure.TiFont.Copy();
    DateStart = figure.DateStart;
    DateEnd = figure.DateEnd;
    DrawArrow = figure.DrawArrow;
    // The figure keeps thickness and pattern apart, while the line list offers them as one choice.
    // WriteBack splits the choice again.
    LineStyle = DrawDefine::PenPartsToLineStyle(figure.LThick, figure.LStyle);
    LineStyleW = DrawDefine::PenPartsToLineStyle(figure.LThickW, figure.LStyleW);
    lColor = figure.lColor;
    LColorW = figure.LColorW;
    LMark = figure.LMark;
    LSize = figure.LSize;
    DataMax = figure.DataMax;
    MePitch = figure.MePitch;
    MeFont = figure.MeFont.Copy();
    IsFigureDateLatest = figure.IsFigureDateLatest;
    for (int16_t i = 0; i < 4; ++i) {
        AxisLargeText[size_t(i)] = figure.AxisLargeText(i);
        AxisSmallText[size_t(i)] = figure.AxisSmallText(i);
    }
    DrawFigFromDateStd = figure.DrawFigFromDateStd;
    // Copied for the same reason as the fonts: SelectData resets this list and EditPlotDates
    // refills it while the dialog may still be cancelled.
    LstDateUndraw = figure.LstDateUndraw.Copy();
}

// Stores the members without any check, so it belongs after a Run that returned true: OkClicked
// has by then checked the entries and read the lists and texts into the members.
void PolarSettingsForm::WriteBack(CPolarFigure& figure) const
{
    figure.fileName = fileName;
    figure.KoName = KoName;
    figure.KoFont = KoFont;
    figure.Title = Title;
    figure.TiFont = TiFont;
    figure.DateStart = DateStart;
    figure.DateEnd = DateEnd;
    figure.DrawArrow = DrawArrow;
    DrawDefine::LineStyleToPenParts(LineStyle, figure.LThick, figure.LStyle);
    DrawDefine::LineStyleToPenParts(LineStyleW, figure.LThickW, figure.LStyleW);
    figure.lColor = lColor;
    figure.LColorW = LColorW;
    figure.LMark = LMark;
    figure.LSize = LSize;
    figure.DataMax = DataMax;
    figure.MePitch = MePitch;
    figure.MeFont = MeFont;
    figure.IsFigureDateLatest = IsFigureDateLatest;
    for (int16_t i = 0; i < 4; ++i) {
        figure.SetAxisLargeText(i, AxisLargeText[size_t(i)]);
        figure.SetAxisSmallText(i, AxisSmallText[size_t(i)]);
    }
    figure.DrawFigFromDateStd = DrawFigFromDateStd;
    figure.LstDateUndraw = LstDateUndraw.Copy();
}

// Shows the dialog and blocks until it is closed; true means OK. The figure's settings are not
// changed here, except that its name may be switched for the plot-date dialog and is put back
// after a cancel.
bool PolarSettingsForm::Run(CPolarFigure& figure)
{
    figure_ = &figure;
    const QString keptName = figure.fileName;
    // The kind's default title whole, and the dialog as wide as its pages
    // then need (a minimum width of its own would override theirs).
    Text6->setMinimumWidth(Text6->fontMetrics().horizontalAdvance(QString::fromUtf16(figure.Traits().Title)) + 12);
    setMinimumWidth(std::max(FormWidth, layout()->minimumSize().width()));
    // While this is set, changes of Combo1 are ignored, SelectData takes the period from the
    // stored dates instead of the first and last reading, the list of undrawn dates survives and
    // no proposal replaces the stored scale. Filling the widgets without it would overwrite the
    // figure's settings with defaults.
    loading_ = true;
    FormLoad();
    loading_ = false;
    FormModule::CenterForm(this);
    exec();
    // The plot-date dialog needs the figure under the chosen name while it is
    // open; a cancelled dialog leaves the figure as it was.
    if (!DialogOK)
        figure.fileName = keptName;
    // The pointer is held only while the dialog is open; EditPlotDates tests it before writing the
    // name.
    figure_ = nullptr;
    return DialogOK;
}

// Fills the widgets from the members. An exception is reported to the user and ends the filling
// where it stood, yet the dialog still opens, because Run goes on to exec.
void PolarSettingsForm::FormLoad()
{
    // OkClicked sets this once its checks have passed, so closing the window by its frame or by
    // Esc counts as a cancel.
    DialogOK = false;
    try {
        TabStrip1->setCurrentIndex(0);
        ImageComboModule::FillStyleCombo(ImageComboModule::ColorCombo, *ExCombo2[0], lColor);
        ImageComboModule::FillStyleCombo(ImageComboModule::ColorCombo, *ExCombo2[1], LColorW);
        ImageComboModule::FillStyleCombo(ImageComboModule::LineStyleCombo, *ExCombo1[0], LineStyle);
        ImageComboModule::FillStyleCombo(ImageComboModule::LineStyleCombo, *ExCombo1[1], LineStyleW);
        ImageComboModule::FillStyleCombo(ImageComboModule::MarkCombo, *ExCombo4, LMark);
        // Has to be set before SelectData, which ends in ArrowClicked and there reads DrawArrow
        // back from this box.
        Check1->setCheckState(FormModule::BoolToCheck(DrawArrow ? -1 : 0));
        // No instrument has been refreshed yet, so the first one chosen after loading is not taken
        // for a repeat.
        lastRefreshed_ = -1;
        LabelDate[0]->clear();
        LabelDate[1]->clear();
        CheckFigLatest->setChecked(IsFigureDateLatest);
        // The end label is hidden, not emptied, when the figure runs to the latest reading; its
        // text still serves UpdateDrawTerm and ScaleShown.
        LabelDate[1]->setVisible(!IsFigureDateLatest);
        CommandDate[1]->setVisible(!IsFigureDateLatest);
        Combo1->clear();
        Combo1->addItems(InstrumentNames());
        // Rows of the list and instrument indexes are the same numbers, so the index found can be
        // selected directly. A name that is not found, or an index past the list, leaves nothing
        // selected, and SelectData then disables the controls.
        const int32_t found = fileName.isEmpty() ? -1 : FindInstrument(fileName);
        Combo1->setCurrentIndex(found < Combo1->count() ? found : -1);
        // Called by hand because the list's own signal is ignored during loading. The stored name
        // must be written after it, since SelectData puts the instrument's default label into that
        // box.
        SelectData();
        if (SelectedIndex() >= 0)
            Text4->setText(KoName);
        ShowMarkSize();
        Text6->setText(Title);
        for (int32_t r = 0; r < 4; ++r) {
            vaSpreadAxisText->SetText(1, r + 1, AxisLargeText[size_t(r)]);
            vaSpreadAxisText->SetText(2, r + 1, AxisSmallText[size_t(r)]);
        }
        LoadKind();
    } catch (const std::bad_alloc&) {
        CommonTXModule::ReportError(CommonTXModule::OutOfMemoryError, QString(), this);
    } catch (const std::exception& error) {
        CommonTXModule::ReportError(0, QString::fromUtf8(error.what()), this);
    }
}

int32_t PolarSettingsForm::SelectedIndex() const
{
    return Combo1->currentIndex();
}

double PolarSettingsForm::StartTextDate() const
{
    return TypeModule::TextToDateOr(LabelDate[0]->text(), NoDate);
}

// Finds the reading that belongs to a period text; -1 without an instrument, for a blank or
// unreadable text, or when ReadingNearDate finds none. The search direction is passed through
// unchanged.
int32_t PolarSettingsForm::FindDataIndex(const QString& text, bool backward) const
{
    const int32_t index = SelectedIndex();
    const double date = TypeModule::TextToDateOr(text, NoDate);
    if (index < 0 || date == NoDate)
        return -1;
    return ReadingNearDate(index, date, backward);
}

// Looks at every reading and does not rely on their order; undated ones are skipped, and of equal
// dates the first stays. For dates 5, none, 9, 9 the result is index 2, and for no dated reading
// -1.
int32_t PolarSettingsForm::LatestReading(int32_t index) const
{
    int32_t latest = -1;
    const int32_t count = ReadingCount(index);
    for (int32_t i = 0; i < count; ++i) {
        const double date = ReadingDate(index, i);
        if (date != NoDate && (latest < 0 || date > ReadingDate(index, latest)))
            latest = i;
    }
    return latest;
}

// Brings the dialog in line with the chosen instrument, or blanks and disables it when there is
// none. It serves both loading, where the figure's own period is shown, and a change by the user,
// where the whole range of readings is taken.
void PolarSettingsForm::SelectData()
{
    const int32_t index = SelectedIndex();
    QWidget* const followers[] = {Text4,   Command2,   Frame1,       Label12,     Label3,
                                  LabelDate[0], LabelDate[1], CommandDate[0], CommandDate[1], CheckFigLatest,
                                  Frame3,  Command5,   Check1,       CommandPick};
    if (index < 0) {
        Text4->clear();
        LabelDate[0]->clear();
        LabelDate[1]->clear();
        for (QWidget* w : followers)
            w->setEnabled(false);
        FollowInstrument(false);
        // Without an instrument the old maximum has no meaning. The pitch is left as it was, but
        // both boxes go blank because ScaleShown finds no period.
        DataMax = 0.0;
        ShowScaleValues();
    } else {
        // Choosing the same instrument again must not discard a name, period or scale already
        // edited. Loading always goes through, as its widgets have yet to be filled.
        if (index == lastRefreshed_ && !loading_)
            return;
        for (QWidget* w : followers)
            w->setEnabled(true);
        FollowInstrument(true);
        // An instrument kept for loading on demand has its readings read now.
        FindInstrument(InstrumentNames().value(index));
        Text4->setText(DefaultLabel(InstrumentNames().value(index)));
        LabelDate[0]->clear();
        LabelDate[1]->clear();
        if (ReadingCount(index) > 0) {
            if (loading_) {
                // A stored date for which no reading is found leaves its label blank, and
                // OkClicked then asks for the date, the end only when the latest option is off.
                const int32_t s = ReadingAtDate(index, DateStart);
                const int32_t e = ReadingAtDate(index, DateEnd);
                if (s >= 0)
                    LabelDate[0]->setText(ReadingDateText(index, s));
                if (e >= 0)
                    LabelDate[1]->setText(ReadingDateText(index, e));
            } else {
                LabelDate[0]->setText(ReadingDateText(index, 0));
                LabelDate[1]->setText(ReadingDateText(index, ReadingCount(index) - 1));
            }
        }
        // The undrawn dates were picked from the readings of the previous instrument and do not
        // apply to the new one.
        if (!loading_)
            LstDateUndraw.Reset();
        UpdateDrawTerm();
    }
    lastRefreshed_ = index;
    // Applies the arrow box once more, so that the mark controls and the plot-date button are
    // shown or hidden to match it.
    ArrowClicked();
}

// Turns the two period labels into DateStart and DateEnd. A label that matches no reading leaves
// its member at the former value. Once the start is resolved, PeriodResolved decides about the
// scale, and the boxes are rewritten in every case.
void PolarSettingsForm::UpdateDrawTerm(bool keepChoice)
{
    const int32_t index = SelectedIndex();
    // The end is looked up first because PeriodResolved is handed both indexes; it may be called
    // with an end of -1, so it has to test for that.
    const int32_t e = FindDataIndex(LabelDate[1]->text(), false);
    if (e >= 0)
        DateEnd = ReadingDate(index, e);
    const int32_t s = FindDataIndex(LabelDate[0]->text(), false);
    if (s >= 0) {
        DateStart = ReadingDate(index, s);
        PeriodResolved(s, e, keepChoice);
    }
    ShowScaleValues();
}

void PolarSettingsForm::PeriodResolved(int32_t /*s*/, int32_t e, bool /*keepChoice*/)
{
    // Without an end there is no path to measure, and during loading the figure's own scale must
    // stand. Otherwise each resolved period gets a fresh proposal, whatever keepChoice says.
    if (e >= 0 && !loading_)
        ProposeScale();
}

PolarScale::Proposal PolarSettingsForm::ScaleProposal(double largestDistance) const
{
    // Uses the font sizes as they now stand in the dialog, so a size changed with the format
    // buttons counts from the next proposal on.
    return PolarScale::Propose(largestDistance, height_, TiFont.Size, KoFont.Size, spec_.minPitch);
}

// Replaces both scale values, including any the user typed, with the proposal for the current
// period.
void PolarSettingsForm::ProposeScale()
{
    const PolarScale::Proposal p = ScaleProposal(CalcMaxVariation());
    DataMax = p.dataMax;
    MePitch = p.pitch;
    ShowScaleValues();
}

void PolarSettingsForm::SetScaleEnabled(bool enabled)
{
    Frame3->setEnabled(enabled);
    // SelectData disables this button in its own right, and Qt does not enable such a child
    // together with its frame, so it has to be switched separately.
    Command5->setEnabled(enabled);
}

// The largest distance over the shown period, and 0 when there is no instrument or either end
// matches no reading. ProposeScale then still proposes, from a distance of 0.
double PolarSettingsForm::CalcMaxVariation() const
{
    const int32_t index = SelectedIndex();
    if (index < 0)
        return 0.0;
    const int32_t s = FindDataIndex(LabelDate[0]->text(), false);
    // With the latest option on, the hidden end label may name an earlier reading, so the end is
    // taken from the readings themselves.
    const int32_t e = IsFigureDateLatest ? LatestReading(index) : FindDataIndex(LabelDate[1]->text(), false);
    if (s < 0 || e < 0)
        return 0.0;
    return LargestVariation(index, s, e);
}

void PolarSettingsForm::SetScaleText(int16_t box, double value)
{
    const QString text = value == MissingValue
                             ? QString()
                             : TypeModule::FormatNumberOrBlank(value, MissingValue, 0, spec_.scaleWidth, spec_.decimals);
    scaleBoxes_[size_t(box)]->setText(text);
    // Remembered so that OkClicked can tell a text the user typed from one written here. Any other
    // way of setting these boxes would make their content look typed.
    shownScale_[size_t(box)] = text;
}

bool PolarSettingsForm::ScaleShown() const
{
    // The start is looked up forward and the end backward, the same pair of searches OkClicked
    // makes.
    return FindDataIndex(LabelDate[0]->text(), false) >= 0 && FindDataIndex(LabelDate[1]->text(), true) >= 0;
}

// Only the boxes go blank while the period is unresolved; DataMax and MePitch keep their values
// and reappear when both ends match readings again.
void PolarSettingsForm::ShowScaleValues()
{
    const bool shown = ScaleShown();
    SetScaleText(0, shown ? DataMax : MissingValue);
    SetScaleText(1, shown ? MePitch : MissingValue);
}

void PolarSettingsForm::ArrowClicked()
{
    // The marks and the choice of plot dates have no use when a single arrow joins start and end,
    // so their controls are hidden; their values are kept.
    DrawArrow = FormModule::CheckToBool(Check1->checkState());
    for (QWidget* w : std::initializer_list<QWidget*>{Label5, ExCombo4, Label6, TextMarkSize, MarkSizeUp,
                                                      MarkSizeDown, Label11, CommandPick})
        w->setVisible(!DrawArrow);
}

void PolarSettingsForm::LatestClicked()
{
    IsFigureDateLatest = CheckFigLatest->isChecked();
    LabelDate[1]->setVisible(!IsFigureDateLatest);
    CommandDate[1]->setVisible(!IsFigureDateLatest);
    // The option changes which reading ends the path, so the period is resolved anew and the scale
    // may be proposed again.
    UpdateDrawTerm(true);
}

// Lets the user pick one end of the period, 0 the start and 1 the end, and moves the pick onto a
// reading. The label changes only after a reading has been found, so a cancelled or refused pick
// leaves the period as it was.
void PolarSettingsForm::PickPeriodDate(int16_t i)
{
    const int32_t index = SelectedIndex();
    if (index < 0 || ReadingCount(index) <= 0)
        return;
    QLabel* label = LabelDate[size_t(i)];
    const int16_t interval = InputInterval(index);
    const double chosen = DateForm::Pick(this, TypeModule::TextToDateOr(label->text(), NoDate), interval,
                                         QStringLiteral("観測基準年月日の設定"));
    if (chosen == NoDate)
        return;
    // Built as a label text, with a time only when the input interval is finer than a day, because
    // FindDataIndex parses this text and it is compared with the reading's own below.
    QString text = TypeModule::FormatDateOrBlank(chosen, NoDate, CurrentDateFormat);
    if (interval > 0)
        text += QLatin1Char(' ') + TypeModule::FormatDateOrBlank(chosen, NoDate, 70);
    const int32_t found = FindDataIndex(text, false);
    if (found < 0) {
        ShowWarning(QStringLiteral("基準日が観測期間から外れています。"));
        return;
    }
    label->setText(text);
    const QString readingText = ReadingDateText(index, found);
    // The label has to name an actual reading. When the pick falls beside one, the user is told
    // and the reading's date replaces it.
    if (readingText != text) {
        MessageBoxes::Show(this, QStringLiteral("指定した日を観測日時に合わせました。"),
                           MessageBoxes::Icon::Information);
        label->setText(readingText);
    }
    // A new end keeps what was chosen from the start's reading.
    UpdateDrawTerm(i == 1);
}

// Opens the plot-date dialog for one instrument with all its readings. The results stay in the
// dialog's members until WriteBack, so cancelling the settings dialog afterwards drops them too.
void PolarSettingsForm::EditPlotDates(int32_t index)
{
    const QString name = InstrumentNames().value(index);
    // The figure carries the chosen name while its dates are edited, even before OK.
    if (figure_)
        figure_->fileName = name;
    PlotDateForm dates(this);
    dates.SetTargetFigure(figure_);
    dates.SetName(name);
    dates.SetKind(spec_.plotDateKind);
    dates.SetMidasi(QStringLiteral("作図開始日"));
    dates.SetInpType(InputInterval(index));
    dates.SetDrawFigFromDateStd(int16_t(DrawFigFromDateStd));
    dates.Hosoku = QStringLiteral("※ 「作図」にチェックが入っている場合でも、詳細設定の作図期間を優先します。");
    dates.SetStandardDate(StartTextDate());
    const int32_t count = ReadingCount(index);
    for (int32_t i = 0; i < count; ++i)
        dates.AddDate(ReadingDate(index, i));
    dates.SetUndrawList(LstDateUndraw);
    dates.exec();
    // A cancelled plot-date dialog leaves both the start-date option and the undrawn list
    // untouched.
    if (dates.IsDialogOK) {
        DrawFigFromDateStd = dates.DrawFigFromDateStd();
        dates.GetUndrawList(LstDateUndraw);
    }
}

// Checks a scale box when it is left, or from OkClicked when it was never left. A good value goes
// into DataMax or MePitch; a bad one brings a warning, the kept value back in the box and false.
bool PolarSettingsForm::LeaveScaleBox(int16_t box)
{
    // The warning of a refusal moves the focus again.
    if (checking_)
        return true;
    checking_ = true;
    QLineEdit* edit = scaleBoxes_[size_t(box)];
    double& kept = box == 0 ? DataMax : MePitch;
    // The number of digits before the decimal point in the limit: for 99999.9 the logarithm is
    // just under 5, its floor 4, and the result 5.
    const int16_t intDigits = int16_t(std::floor(std::log10(spec_.limit)) + 1);
    const QString text = edit->text().trimmed();
    const int16_t code = TypeModule::CheckNumericText(text, 0.0, spec_.limit, intDigits, spec_.decimals);
    bool accepted = true;
    // Blank text is refused on its own account, whatever code the check returned, and is reported
    // with code 0.
    if (text.isEmpty() || code != 0) {
        // OK can be pressed from the data page, so the page with the box is brought forward before
        // the warning and before the focus goes to the box.
        TabStrip1->setCurrentIndex(1);
        ShowWarning(TypeModule::GetInputRangeMessage(text.isEmpty() ? int16_t(0) : code, spec_.rangeText));
        SetScaleText(box, kept);
        if (edit->isEnabled())
            FormModule::EnterAnew(*edit);
        accepted = false;
    } else {
        const double v = TypeModule::TextToDoubleOr(text, MissingValue);
        SetScaleText(box, v);
        // The value is read back from the rewritten box, so that the member holds the number
        // exactly as it is shown.
        if (kept != v)
            kept = TypeModule::TextToDoubleOr(edit->text(), MissingValue);
    }
    checking_ = false;
    return accepted;
}

void PolarSettingsForm::ShowMarkSize()
{
    TextMarkSize->setText(QString::number(LSize, 'f', 1));
    // Kept for the comparison in OkClicked, as the scale boxes keep theirs.
    shownMarkSize_ = TextMarkSize->text();
}

void PolarSettingsForm::LeaveMarkSize()
{
    // An unreadable or blank text counts as 0 and so becomes 0.1; a typed 3 becomes 2.0. No
    // warning is given.
    LSize = std::clamp(TypeModule::TextToDoubleOr(TextMarkSize->text(), 0.0), MarkSizeMin, MarkSizeMax);
    ShowMarkSize();
}

// Starts from the text in the box and not from LSize, so a size typed but not yet checked is
// counted. A step past either end stays at that end: 2.0 remains 2.0 when stepped up.
void PolarSettingsForm::StepMarkSize(double step)
{
    // Stepping from a shown value: keep it on the tenths it is shown in.
    const double value = std::round((TypeModule::TextToDoubleOr(TextMarkSize->text(), 0.0) + step) * 10.0) / 10.0;
    LSize = std::clamp(value, MarkSizeMin, MarkSizeMax);
    ShowMarkSize();
}

void PolarSettingsForm::ShowWarning(const QString& text)
{
    MessageBoxes::Show(this, text, MessageBoxes::Icon::Warning);
}

void PolarSettingsForm::RefuseOk(QWidget* control, const QString& warning)
{
    // Fits controls of the data page alone: that page has to be in front before the focus can go
    // to one of them. A disabled control is passed over and the warning still shown.
    TabStrip1->setCurrentIndex(0);
    if (control->isEnabled())
        FormModule::EnterAnew(*control);
    ShowWarning(warning);
}

void PolarSettingsForm::OkClicked()
{
    // A box typed into and left by no focus change (Return, a default button)
    // is checked now, so that OK never drops what the user typed.
    for (int16_t i = 0; i < 2; ++i) {
        // Only a changed box is checked. Boxes left blank for want of an instrument or period
        // would otherwise be refused as empty, before the warning that names the real cause.
        if (scaleBoxes_[size_t(i)]->text() != shownScale_[size_t(i)] && !LeaveScaleBox(i))
            return;
    }
    if (TextMarkSize->text() != shownMarkSize_)
        LeaveMarkSize();

    const int32_t index = SelectedIndex();
    if (index < 0) {
        RefuseOk(Combo1, spec_.noInstrumentWarning);
        return;
    }
    // Set before the remaining checks, which is harmless when one of them refuses: this is the
    // dialog's own name, and a later OK sets it again.
    fileName = InstrumentNames().value(index);
    const int32_t s = FindDataIndex(LabelDate[0]->text(), false);
    // Searches backward, unlike UpdateDrawTerm, but the index serves only to tell whether the
    // period has an end; DateEnd is not set from it.
    const int32_t e = FindDataIndex(LabelDate[1]->text(), true);
    if (s < 0) {
        RefuseOk(CommandDate[0], QStringLiteral("作図開始年月日を設定してください。"));
        return;
    }
    // An end date is required only when the figure does not run to the latest reading.
    if (!IsFigureDateLatest && e < 0) {
        RefuseOk(CommandDate[1], QStringLiteral("作図終了年月日を設定してください。"));
        return;
    }
    if (!CheckKind())
        return;
    // From here on nothing can refuse any more, so the lists and texts are read into the members
    // in one go. A refused OK has left these members as they were.
    LineStyle = ImageComboModule::GetComboIndex(*ExCombo1[0]);
    LineStyleW = ImageComboModule::GetComboIndex(*ExCombo1[1]);
    lColor = ImageComboModule::GetComboIndex(*ExCombo2[0]);
    LColorW = ImageComboModule::GetComboIndex(*ExCombo2[1]);
    LMark = ImageComboModule::GetComboIndex(*ExCombo4);
    for (int32_t r = 0; r < 4; ++r) {
        vaSpreadAxisText->GetText(1, r + 1, AxisLargeText[size_t(r)]);
        vaSpreadAxisText->GetText(2, r + 1, AxisSmallText[size_t(r)]);
    }
    KoName = Text4->text();
    Title = Text6->text();
    // Comes after the common members are complete and before the dialog closes.
    AcceptKind();
    // Must be set before accept, since Run returns this flag and not the result of exec.
    DialogOK = true;
    accept();
}
