/*
 * Edits the settings of one sheet on two tabs, figures with name and period on the first and
 * paper, grid and graph measures on the second. The caller fills GraphInfo, PaperInfo, the figure
 * lists, the name and showmode before the first showing, because that showing loads the controls
 * from them. Some choices, such as paper size and orientation, go straight into these working
 * objects, while the grid switches, the grid colour and the name wait for CommitEntries. OkClicked
 * first passes every refusal, then commits, sets ret to -1 and closes. Changing tabs and pressing
 * OK both run the check of the box that has the focus.
 */
#include "document/templates/TempWizardForm.h"

#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "common/forms/FieldLeaveChecks.h"
#include "common/forms/TwipsScale.h"
#include "common/forms/WaitCursor.h"
#include "document/CDrawInfo.h"
#include "document/CFigure.h"
#include "document/ColDrawInfo.h"
#include "document/CurrentGraphName.h"
#include "document/ProgramSheets.h"
#include "drawing/DrawDefine.h"
#include "drawing/ImageComboModule.h"
#include "drawing/PaperModule.h"
#include "drawing/StyleImageLists.h"
#include "platform/MessageBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The window's size as drawn, in twips; the layouts may widen it so that every
// text shows whole.
constexpr double FormWidthTwips = 9960.0;
constexpr double FormHeightTwips = 7215.0;

constexpr int16_t GraphSheetItemKind = 11;
constexpr int32_t HelpTopicFigureTab = 40103;
constexpr int32_t HelpTopicPaperTab = 40105;

// The fit command gives the graph a legend column only when this wide.
constexpr double LegendThresholdWidth = 400.0;
constexpr double FittedTitleWidth = 50.0;
constexpr double FittedLegendWidth = 50.0;

QPushButton* NewButton(const QString& caption, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

QCheckBox* NewCheck(const QString& caption, const QString& name, QWidget* parent)
{
    auto* check = new QCheckBox(caption, parent);
    check->setObjectName(name);
    return check;
}

// box is the address of the form's member pointer; LayLengthRows stores the new edit box there.
struct LengthRow {
    const char16_t* caption;
    const char* name;
    QLineEdit** box;
};

// Makes the length boxes of a frame and lays each out as caption, box and
// "mm" from the grid row `first` on; the widgets made, row by row.
QList<QWidget*> LayLengthRows(QGridLayout* grid, int first, std::initializer_list<LengthRow> rows)
{
    // The widgets get their parent from the grid, so the grid must already belong to a widget,
    // directly or through an outer layout.
    QWidget* frame = grid->parentWidget();
    QList<QWidget*> made;
    int row = first;
    for (const LengthRow& r : rows) {
        auto* box = new QLineEdit(frame);
        box->setObjectName(QString::fromLatin1(r.name));
        // Room for "0000.0" and a little more: the boxes hold lengths up to 3000.0.
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000000.0")) + 12);
        *r.box = box;
        auto* caption = new QLabel(QString::fromUtf16(r.caption), frame);
        auto* unit = new QLabel(QStringLiteral("mm"), frame);
        caption->setBuddy(box); // the box is known by its caption, also to screen readers
        grid->addWidget(caption, row, 0);
        grid->addWidget(box, row, 1);
        grid->addWidget(unit, row, 2);
        made << caption << box << unit;
        ++row;
    }
    // The empty row below takes up the spare height and keeps the length rows together at the top.
    grid->setRowStretch(row, 1);
    return made;
}

} // namespace

TempWizardForm::TempWizardForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TempWizardForm"));
    setWindowTitle(QStringLiteral("グラフの設定"));
    setModal(true);
    BuildLayout();
}

TempWizardForm::~TempWizardForm() = default;

void TempWizardForm::BuildLayout()
{
    TabStrip1 = new QTabWidget(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));

    Picture1_0 = new QWidget;
    Picture1_0->setObjectName(QStringLiteral("Picture1_0"));
    auto* figurePanel = new QVBoxLayout(Picture1_0);
    figurePanel->addWidget(BuildFigureRowsFrame(), 1);
    auto* nameRow = new QHBoxLayout;
    Text15 = new QLineEdit(Picture1_0);
    Text15->setObjectName(QStringLiteral("Text15"));
    auto* nameLabel = new QLabel(QStringLiteral("グラフ名"), Picture1_0);
    nameLabel->setBuddy(Text15);
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(Text15, 1);
    figurePanel->addLayout(nameRow);
    figurePanel->addWidget(BuildPeriodFrame());

    Picture1_1 = BuildPaperPanel();
    TabStrip1->addTab(Picture1_0, QStringLiteral("作図設定"));
    TabStrip1->addTab(Picture1_1, QStringLiteral("用紙設定"));

    Command2 = NewButton(QStringLiteral("テンプレートの登録..."), QStringLiteral("Command2"), this);
    ComHelp = NewButton(QStringLiteral("ヘルプ"), QStringLiteral("ComHelp"), this);
    Command4 = NewButton(QStringLiteral("キャンセル"), QStringLiteral("Command4"), this);
    Command3 = NewButton(QStringLiteral("OK"), QStringLiteral("Command3"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command2);
    buttons->addStretch(1);
    buttons->addWidget(ComHelp);
    buttons->addWidget(Command4);
    buttons->addWidget(Command3);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TabStrip1, 1);
    layout->addLayout(buttons);

    // currentChanged is also sent when code changes the tab, which is why SelectTab and Form_Load
    // block it and call TabSwitched themselves.
    connect(TabStrip1, &QTabWidget::currentChanged, this, [this] { TabSwitched(); });
    // Two filters are needed: mouse presses on a tab arrive at the tab bar, the tab-changing keys
    // at the tab widget.
    TabStrip1->installEventFilter(this);
    TabStrip1->tabBar()->installEventFilter(this);
    // activated is sent for the user's choice only, so filling the list in Form_Load does not
    // write a size back into PaperInfo.
    connect(cmbPapSize, &QComboBox::activated, this, [this](int index) { PaperSizeChosen(index); });
    // Changing the orientation toggles both buttons. Acting only on the one switched on makes one
    // change run OrientationChosen once.
    connect(optOrientation1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            OrientationChosen(1);
    });
    connect(optOrientation2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            OrientationChosen(2);
    });
    connect(Check1, &QCheckBox::toggled, this, [this] { ApplyGridSwitch(); });
    connect(Command1, &QPushButton::clicked, this, [this] { FitToPaper(); });
    connect(Command2, &QPushButton::clicked, this, [this] { RegisterTemplateClicked(); });
    connect(ComHelp, &QPushButton::clicked, this, [this] { HelpClicked(); });
    connect(Command4, &QPushButton::clicked, this, [this] { CancelClicked(); });
    connect(Command3, &QPushButton::clicked, this, [this] { OkClicked(); });

    // Comes after both panels have been built, when their boxes exist.
    SetUpInputFields();

    const double dpi = logicalDpiX();
    // At 96 dpi, 9960 by 7215 twips come to 664 by 481 pixels; either side grows if the layouts
    // ask for more.
    resize(QSize(TwipsScale::ToPixels(FormWidthTwips, dpi), TwipsScale::ToPixels(FormHeightTwips, dpi))
               .expandedTo(sizeHint()));
}

QWidget* TempWizardForm::BuildPaperPanel()
{
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("Picture1_1"));

    auto* paperFrame = new QGroupBox(QStringLiteral("用紙"), panel);
    auto* paperGrid = new QGridLayout(paperFrame);
    cmbPapSize = new QComboBox(paperFrame);
    cmbPapSize->setObjectName(QStringLiteral("cmbPapSize"));
    auto* sizeLabel = new QLabel(QStringLiteral("サイズ"), paperFrame);
    sizeLabel->setBuddy(cmbPapSize);
    paperGrid->addWidget(sizeLabel, 0, 0);
    paperGrid->addWidget(cmbPapSize, 0, 1, 1, 2);
    // Starts at grid row 1 because the size list fills row 0.
    LayLengthRows(paperGrid, 1, {{u"幅", "txtPapWidth", &txtPapWidth}, {u"高さ", "txtPapHeight", &txtPapHeight}});

    auto* orientationFrame = new QGroupBox(QStringLiteral("向き"), panel);
    auto* orientationBox = new QVBoxLayout(orientationFrame);
    optOrientation1 = new QRadioButton(QStringLiteral("縦"), orientationFrame);
    optOrientation1->setObjectName(QStringLiteral("optOrientation1"));
    optOrientation2 = new QRadioButton(QStringLiteral("横"), orientationFrame);
    optOrientation2->setObjectName(QStringLiteral("optOrientation2"));
    orientationBox->addWidget(optOrientation1);
    orientationBox->addWidget(optOrientation2);
    orientationBox->addStretch(1);

    auto* marginFrame = new QGroupBox(QStringLiteral("余白"), panel);
    LayLengthRows(new QGridLayout(marginFrame), 0,
                  {{u"上", "Text11", &Text11}, {u"下", "Text12", &Text12}, {u"左", "Text13", &Text13},
                   {u"右", "Text14", &Text14}});

    auto* gridFrame = new QGroupBox(QStringLiteral("方眼"), panel);
    gridFrame->setObjectName(QStringLiteral("FrameGrid"));
    auto* gridLayout = new QGridLayout(gridFrame);
    Check1 = NewCheck(QStringLiteral("方眼を作図する"), QStringLiteral("Check1"), gridFrame);
    Check2 = NewCheck(QStringLiteral("1mm方眼"), QStringLiteral("Check2"), gridFrame);
    Check3 = NewCheck(QStringLiteral("5mm方眼"), QStringLiteral("Check3"), gridFrame);
    Check4 = NewCheck(QStringLiteral("10mm方眼"), QStringLiteral("Check4"), gridFrame);
    Check5 = NewCheck(QStringLiteral("50mm方眼"), QStringLiteral("Check5"), gridFrame);
    ExCombo2 = new QComboBox(gridFrame);
    ExCombo2->setObjectName(QStringLiteral("ExCombo2"));
    auto* switches = new QVBoxLayout;
    for (QCheckBox* check : {Check2, Check3, Check4, Check5})
        switches->addWidget(check);
    auto* colourRow = new QHBoxLayout;
    auto* colourLabel = new QLabel(QStringLiteral("色"), gridFrame);
    colourLabel->setBuddy(ExCombo2);
    colourRow->addWidget(colourLabel);
    colourRow->addWidget(ExCombo2, 1);
    switches->addLayout(colourRow);
    switches->addStretch(1);
    auto* gridBox = new QGridLayout;
    gridLayout->addWidget(Check1, 0, 0, 1, 2);
    gridLayout->addLayout(switches, 1, 0);
    // gridBox must sit in gridLayout before LayLengthRows is called for it below, since that
    // function reads the parent widget from the grid.
    gridLayout->addLayout(gridBox, 1, 1);
    // Captions and units are collected along with the boxes, so the whole group is greyed together
    // when the grid is switched off. Check1 itself is not in the list, or it could not be switched
    // on again.
    gridControls_ = {Check2, Check3, Check4, Check5, colourLabel, ExCombo2};
    gridControls_ << LayLengthRows(gridBox, 0,
                                   {{u"原点 x", "txtHogOrgX", &txtHogOrgX}, {u"原点 y", "txtHogOrgY", &txtHogOrgY},
                                    {u"幅", "txtHogWidth", &txtHogWidth}, {u"高さ", "txtHogHeight", &txtHogHeight}});

    auto* graphFrame = new QGroupBox(QStringLiteral("グラフ"), panel);
    LayLengthRows(new QGridLayout(graphFrame), 0,
                  {{u"グラフ全体の幅", "Text1", &Text1}, {u"縦軸タイトル欄の幅", "Text3", &Text3},
                   {u"凡例欄の幅", "Text4", &Text4}, {u"作図原点 x", "Text5", &Text5}, {u"作図原点 y", "Text6", &Text6}});

    Command1 = NewButton(QStringLiteral("用紙に合せて方眼と  グラフを設定する"), QStringLiteral("Command1"), panel);

    auto* layout = new QGridLayout(panel);
    layout->addWidget(paperFrame, 0, 0);
    layout->addWidget(orientationFrame, 0, 1);
    layout->addWidget(marginFrame, 0, 2);
    layout->addWidget(gridFrame, 1, 0, 1, 2);
    layout->addWidget(graphFrame, 1, 2);
    layout->addWidget(Command1, 2, 0, 1, 3, Qt::AlignRight);
    layout->setRowStretch(1, 1);
    return panel;
}

void TempWizardForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!loaded_) {
        loaded_ = true;
        // Reads PaperInfo without a test for null, so the caller has to set it before the dialog
        // is shown.
        Form_Load();
    }
}

bool TempWizardForm::eventFilter(QObject* watched, QEvent* event)
{
    // The box being left is checked before another tab is chosen: a refusal
    // then keeps its tab in front instead of switching tabs during the switch.
    if (TabStrip1 && IsTabChoice(watched, event))
        return EntryJustRefused() || !leaveChecks_->CheckFocusedBox();
    return QDialog::eventFilter(watched, event);
}

bool TempWizardForm::IsTabChoice(const QObject* watched, const QEvent* event) const
{
    if (watched == TabStrip1->tabBar() && event->type() == QEvent::MouseButtonPress) {
        // tabAt gives -1 beside the tabs, and a press on the tab already in front changes nothing;
        // neither counts as a choice.
        const int tab = TabStrip1->tabBar()->tabAt(static_cast<const QMouseEvent*>(event)->position().toPoint());
        return tab >= 0 && tab != TabStrip1->currentIndex();
    }
    // The keys of the tab widget that change tabs from within a panel.
    if (watched != TabStrip1 || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Without Ctrl the Tab key must go on moving the focus from box to box.
    if (!(key->modifiers() & Qt::ControlModifier))
        return false;
    switch (key->key()) {
    case Qt::Key_Tab:
    // Shift with Tab arrives as Backtab, so going backwards needs its own case.
    case Qt::Key_Backtab:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

void TempWizardForm::Form_Load()
{
    // The figure grid has its header colour from the frame that builds it.
    {
        // The wait cursor lasts to the end of this block.
        const WaitCursor wait;
        {
            // The panels are switched by the call of TabSwitched further down, once the controls
            // have their values.
            const QSignalBlocker quiet(TabStrip1);
            TabStrip1->setCurrentIndex(0);
        }
        // The colours have to be in the list before the grid colour can be selected below.
        FillColorCombo();

        cmbPapSize->clear();
        cmbPapSize->addItems(PaperModule::GetPaperNames());
        // A size number beyond the list selects the nearest entry: with 10 entries, 12 shows entry
        // 9. PaperInfo keeps its own number until the user chooses a size.
        cmbPapSize->setCurrentIndex(std::clamp<int>(PaperInfo->PaperSize(), 0, cmbPapSize->count() - 1));
        ShowPaperSize();
        {
            // Blocked so that showing the stored orientation does not run OrientationChosen as if
            // the user had picked it.
            const QSignalBlocker quiet1(optOrientation1);
            const QSignalBlocker quiet2(optOrientation2);
            (PaperInfo->PaperView == 1 ? optOrientation1 : optOrientation2)->setChecked(true);
        }

        Check1->setChecked(PaperInfo->IsGraph);
        Check2->setChecked(PaperInfo->GraphOneflg);
        Check3->setChecked(PaperInfo->GraphFiveflg);
        Check4->setChecked(PaperInfo->GraphTenflg);
        Check5->setChecked(PaperInfo->GraphFiftyflg);
        ImageComboModule::SetComboIndex(*ExCombo2, PaperInfo->GridColor);

        Text15->setText(GraphName);
        CurrentGraphName = GraphName;
        // Kept apart from GraphName, because CommitEntries may overwrite that one when a template
        // is registered. The name checks need the name under which the sheet was opened.
        OpeningName = GraphName;
        // Read back from the box, since a line edit can change the text it is given, for example
        // by cutting it to its maximum length.
        AcceptedName = Text15->text();

        FillFigureGrid();
        HyjSet();
        TabSwitched();
        SetActiveRow(10);
    }
    if (CheckAutoFinish) {
        {
            // setChecked sends a signal only when the state changes. Blocking it and calling the
            // handler below runs the handler exactly once, whatever the box showed before.
            const QSignalBlocker quiet(CheckAutoFinish);
            CheckAutoFinish->setChecked(bAutoFinish);
        }
        CheckAutoFinishClicked();
    }
    // With the Tab reason a line edit selects all its text, so typing replaces the name at once.
    Text15->setFocus(Qt::TabFocusReason);
}

void TempWizardForm::FillColorCombo()
{
    // Cleared first, because entry i has to stay colour i: the position in this list is what
    // CommitEntries stores as GridColor.
    ExCombo2->clear();
    ImageComboModule::SetImageList(*ExCombo2, &StyleImageLists::ColorList());
    const auto names = DrawDefine::GetColorNames();
    for (int16_t i = 0; i < int16_t(names.size()); ++i)
        ImageComboModule::AddComboItem(*ExCombo2, names[size_t(i)], i);
}

void TempWizardForm::HyjSet()
{
    for (const LengthField& field : lengthFields_) {
        // The two paper boxes are shown by ShowPaperSize, which also enables or disables them.
        if (field.box != txtPapWidth && field.box != txtPapHeight)
            ShowLength(field.box);
    }
    // Needed although Check1 has its own signal: if the box already had the right state, no signal
    // came and the grid controls were not adjusted.
    ApplyGridSwitch();
    TotalTakasa();
    Drawhight();
    DrawDate();
}

void TempWizardForm::ShowPaperSize()
{
    // Entry 0 is the size the user enters; for the other entries the two length boxes are closed.
    const bool ownSize = cmbPapSize->currentIndex() == 0;
    txtPapWidth->setEnabled(ownSize);
    txtPapHeight->setEnabled(ownSize);
    ShowLength(txtPapWidth);
    ShowLength(txtPapHeight);
    Drawhight();
}

void TempWizardForm::PaperSizeChosen(int index)
{
    PaperInfo->SetPaperSize(int16_t(index));
    ShowPaperSize();
}

void TempWizardForm::OrientationChosen(int16_t view)
{
    // Stored before the boxes are refreshed, so that they are shown for the new orientation.
    PaperInfo->PaperView = view;
    ShowPaperSize();
}

void TempWizardForm::ApplyGridSwitch()
{
    // Switches the controls only. Their values are kept while the grid is off, and
    // PaperInfo->IsGraph changes no earlier than CommitEntries.
    const bool on = Check1->isChecked();
    for (QWidget* control : std::as_const(gridControls_))
        control->setEnabled(on);
}

void TempWizardForm::SelectTab(int index)
{
    {
        // The tab may already be in front, and then no signal would come. Calling TabSwitched
        // directly sets the panels right in both cases.
        const QSignalBlocker quiet(TabStrip1);
        TabStrip1->setCurrentIndex(index);
    }
    TabSwitched();
}

void TempWizardForm::TabSwitched()
{
    const int index = TabStrip1->currentIndex();
    QWidget* selected = index == 0 ? Picture1_0 : Picture1_1;
    QWidget* other = index == 0 ? Picture1_1 : Picture1_0;
    // The panel must be enabled before the focus is set below, because a control in a disabled
    // panel cannot take it.
    selected->setEnabled(true);
    // Taking the focus out of the other panel may run a box's check, whose
    // refusal selects that panel's tab again.
    other->setEnabled(false);
    // A refusal has then already run TabSwitched for the other tab. Going on would raise and focus
    // the panel that was just turned down.
    if (TabStrip1->currentIndex() != index)
        return;
    selected->raise();
    QWidget* first = index == 0 ? static_cast<QWidget*>(Text15) : cmbPapSize;
    if (first->isEnabled() && isVisible())
        first->setFocus(Qt::OtherFocusReason);
}

void TempWizardForm::FitToPaper()
{
    // A paper smaller than its margins would give negative lengths, which no
    // box accepts and no sheet file can be read back with: they become 0.
    const auto atLeastZero = [](double v) { return std::max(v, 0.0); };
    CPaperInfo& paper = *PaperInfo;
    // A paper 420 mm wide with margins of 10 mm on both sides leaves 400; margins of 250 mm each
    // would give -80 and become 0.
    const double width = atLeastZero(paper.Length_X() - (paper.LeftSpace + paper.RightSpace));
    GraphInfo->SetWidthTotal(width);
    GraphInfo->SetWidthTitle(FittedTitleWidth);
    // The limit itself counts as wide enough: 400 gets a legend of 50 mm, 390 gets none.
    GraphInfo->SetWidthLegend(width >= LegendThresholdWidth ? FittedLegendWidth : 0.0);
    // Graph and grid start at the same point, given by the left and lower margins, so the graph
    // lies on the grid lines' origin.
    GraphInfo->OrgX = paper.LeftSpace;
    GraphInfo->OrgY = paper.LowerSpace;
    paper.GridOrgX = paper.LeftSpace;
    paper.GridOrgY = paper.LowerSpace;
    paper.GridWidth = width;
    paper.GridHeight = atLeastZero(paper.Length_Y() - (paper.UpperSpace + paper.LowerSpace));
    // The new values stand in GraphInfo and PaperInfo only until this call shows them in the
    // boxes.
    HyjSet();
}

void TempWizardForm::CommitEntries()
{
    // The lengths are not read here; this step gathers the switches, the grid colour and the name.
    PaperInfo->IsGraph = FormModule::CheckToBool(Check1->checkState());
    PaperInfo->GraphOneflg = FormModule::CheckToBool(Check2->checkState());
    PaperInfo->GraphFiveflg = FormModule::CheckToBool(Check3->checkState());
    PaperInfo->GraphTenflg = FormModule::CheckToBool(Check4->checkState());
    PaperInfo->GraphFiftyflg = FormModule::CheckToBool(Check5->checkState());
    PaperInfo->GridColor = ImageComboModule::GetComboIndex(*ExCombo2);
    const QString name = Text15->text();
    // The rename is entered with the old name, so GraphName must be overwritten only afterwards.
    // After a commit made for a template, a later one compares with the name stored then and
    // enters only a further change.
    if (name != GraphName && ColDrawInfo::EnterRenameItem)
        ColDrawInfo::EnterRenameItem(GraphSheetItemKind, GraphName, name);
    GraphName = name;
}

void TempWizardForm::RecalcAutoScales()
{
    for (const auto& figure : LstFigure) {
        figure->RenewAutoScalesAfterSettings();
        // Partners are not entries of the loop itself and are reached through their figure.
        if (CFigure* partner = figure->FigShare())
            partner->RenewAutoScalesAfterSettings();
    }
}

QString TempWizardForm::SheetNameRefusal(const QString& name) const
{
    // An empty result means the name is accepted. The tests run from the simplest to the search
    // through the sheets, and the first that fails gives the message.
    if (name.trimmed().isEmpty())
        return QStringLiteral("1文字以上のグラフ名を指定してください。");
    const QString ruleRefusal = NameRuleRefusal(name);
    if (!ruleRefusal.isEmpty())
        return ruleRefusal;
    // A sheet keeps or gets back its own name.
    if (showmode == 1 && name == OpeningName)
        return {};
    if (IsNameTaken(name))
        return QStringLiteral("このグラフ名は既に使用されています。別の名前に変更してください。");
    return {};
}

bool TempWizardForm::IsNameTaken(const QString& name) const
{
    // The names become file names, and a file system that ignores letter case
    // would give two such sheets one file.
    bool ownPassed = showmode != 1;
    // A sheet that was just made is not among these, so none is passed over for it. For a sheet of
    // the site, the first one with the opening name is taken as the sheet itself and skipped once;
    // another with the same name still counts as taken.
    for (const auto& sheet : ProgramSheets::Current()) {
        if (!ownPassed && sheet->Caption == OpeningName) {
            ownPassed = true;
            continue;
        }
        // Renaming "Flow" to "flow" passes, because the sheet itself was skipped, but "flow" is
        // refused when another sheet is called "Flow".
        if (sheet->Caption.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool TempWizardForm::IsPeriodInOrder() const
{
    // Equal dates are refused too, since the period would have no length.
    return GraphInfo->DateStart < GraphInfo->DateEnd;
}

void TempWizardForm::RefuseOnTab1(const QString& message, QWidget* focus)
{
    MessageBoxes::Show(this, message, MessageBoxes::Icon::Warning);
    // Brings the first tab forward and enables its panel before the control is tested, because
    // isEnabled is false for a control in a disabled panel.
    SelectTab(0);
    if (focus && focus->isEnabled())
        FormModule::EnterAnew(*focus);
}

void TempWizardForm::OkClicked()
{
    // Enter can press OK while a box still has the focus, so that box is checked here before
    // anything else.
    if (EntryJustRefused() || !leaveChecks_->CheckFocusedBox())
        return;
    const QString nameRefusal = SheetNameRefusal(Text15->text());
    if (!nameRefusal.isEmpty()) {
        RefuseOnTab1(nameRefusal, Text15);
        return;
    }
    const QString periodRefusal = QStringLiteral("開始日時は終了日時より古くしてください。");
    if (!IsPeriodInOrder()) {
        RefuseOnTab1(periodRefusal, TextStartDate);
        return;
    }
    // The period derived from the data is held to the same order before
    // anything is taken over; a refused one gives the period back.
    if (bAutoFinish) {
        // Kept because the update below writes the derived period straight into GraphInfo.
        const double start = GraphInfo->DateStart;
        const double end = GraphInfo->DateEnd;
        UpdatePeriodFromData(false);
        if (!IsPeriodInOrder()) {
            GraphInfo->DateStart = start;
            GraphInfo->DateEnd = end;
            // Shows the restored dates again before the message appears.
            DrawDate();
            RefuseOnTab1(periodRefusal, TextStartDate);
            return;
        }
    }
    // Must follow all refusals, because it may enter a rename that this dialog does not take back.
    CommitEntries();
    // SheetSettingsEntry::Confirmed tests for exactly this value.
    ret = -1;
    // Runs last, when the period and the entries are final, and covers the figures of the working
    // list and their partners.
    RecalcAutoScales();
    accept();
}

void TempWizardForm::CancelClicked()
{
    // Nothing has to be undone in the sheet, because SheetSettingsEntry gave the dialog copies.
    ret = 0;
    reject();
}

void TempWizardForm::HelpClicked()
{
    HelpTopics::Show(TabStrip1->currentIndex() == 0 ? HelpTopicFigureTab : HelpTopicPaperTab);
}

void TempWizardForm::RegisterTemplateClicked()
{
    if (EntryJustRefused() || !leaveChecks_->CheckFocusedBox())
        return;
    // Brings the switches, the grid colour and the name into the working objects before the
    // template is written. They stay there even when the registration is declined.
    CommitEntries();
    if (ShowTemplateRegister())
        WriteTemplateFile();
}
