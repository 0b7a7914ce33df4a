/*
 * Builds a modal dialog in which the user ticks sheets and picks a scale, and keeps the choice in
 * members the caller reads afterwards. The constructor only lays out and connects the controls;
 * FSUbSetData copies the properties into them and runs Load on its first call. ShowForm then
 * blocks until the dialog closes and answers from accepted_, which CmdOkClick sets. The ticks live
 * in the grid alone, so FSubGetSelectGrpList has to run before the grid is filled anew or
 * destroyed.
 */
#include "print/frmSelectSerialPrintGraph.h"

#include "common/FormModule.h"
#include "common/SpreadConst.h"
#include "common/SpreadLib.h"
#include "common/forms/WaitCursor.h"
#include "platform/grid/SpreadGrid.h"
#include "print/ApiPrinterSetupModule.h"
#include "print/GraphPrintLoad.h"
#include "print/PrintScaleBox.h"
#include "print/detail/PrinterNote.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmSelectSerialPrintGraph::frmSelectSerialPrintGraph(QWidget* parent)
    : QDialog(parent)
    , txtPrinterName(new QLineEdit(this))
    , txtScaleRate(new PrintScaleBox(this))
    , lblCtrlPanel(PrinterNote::NoteLabel(this, QStringLiteral("[コントロールパネル]-[プリンタの設定]")))
    , sprGraphList(new SpreadGrid(this))
{
    setWindowTitle(QStringLiteral("グラフの一括印刷"));
    setModal(true);
    txtPrinterName->setObjectName(QStringLiteral("txtPrinterName"));
    txtPrinterName->setReadOnly(true);
    txtPrinterName->setFocusPolicy(Qt::NoFocus);
    txtPrinterName->setMinimumWidth(260);
    txtScaleRate->setObjectName(QStringLiteral("txtScaleRate"));
    txtScaleRate->setFixedWidth(60);
    lblCtrlPanel->setObjectName(QStringLiteral("lblCtrlPanel"));
    lblCtrlPanel->setCursor(Qt::PointingHandCursor);
    // The link is a plain label without a click signal, so eventFilter turns its mouse events into
    // a click and a highlight.
    lblCtrlPanel->installEventFilter(this);
    sprGraphList->setObjectName(QStringLiteral("sprGraphList"));

    auto* cmdPrinterConfig = new QPushButton(QStringLiteral("プリンタ設定..."), this);
    cmdPrinterConfig->setObjectName(QStringLiteral("cmdPrinterConfig"));
    auto* printerRow = new QHBoxLayout;
    printerRow->addWidget(new QLabel(QStringLiteral("プリンタ"), this));
    printerRow->addWidget(txtPrinterName, 1);
    printerRow->addWidget(cmdPrinterConfig);

    const QString noteTexts[] = {
        QStringLiteral("※ プリンタドライバまたはOS(オペレーティングシステム)等の環境により、"),
        QStringLiteral("[プリンタの設定...] で設定した値が反映されない場合があります。"),
        QStringLiteral("その際には"),
        QStringLiteral("で再度設定しな"),
        QStringLiteral("おしてください。"),
    };
    QLabel* lblDescription[5];
    for (int i = 0; i < 5; ++i) {
        lblDescription[i] = PrinterNote::NoteLabel(this, noteTexts[i]);
        lblDescription[i]->setObjectName(QStringLiteral("lblDescription_%1").arg(i));
        // The texts around the link are watched as well: the pointer entering one of them is what
        // takes the highlight off the link again.
        lblDescription[i]->installEventFilter(this);
    }
    auto* note = new QVBoxLayout;
    note->setSpacing(2);
    note->addWidget(lblDescription[0]);
    note->addWidget(lblDescription[1]);
    auto* linkLine = new QHBoxLayout;
    linkLine->setSpacing(0);
    linkLine->addWidget(lblDescription[2]);
    linkLine->addWidget(lblCtrlPanel);
    linkLine->addWidget(lblDescription[3]);
    linkLine->addWidget(lblDescription[4]);
    linkLine->addStretch(1);
    note->addLayout(linkLine);

    auto* cmdGrpAllSelect = new QPushButton(QStringLiteral("全ON"), this);
    auto* cmdGrpAllUnSelect = new QPushButton(QStringLiteral("全OFF"), this);
    cmdGrpAllSelect->setObjectName(QStringLiteral("cmdGrpAllSelect"));
    cmdGrpAllUnSelect->setObjectName(QStringLiteral("cmdGrpAllUnSelect"));
    auto* tickRow = new QHBoxLayout;
    tickRow->addWidget(cmdGrpAllSelect);
    tickRow->addWidget(cmdGrpAllUnSelect);
    tickRow->addStretch(1);

    auto* fraPrintScale = new QGroupBox(QStringLiteral("印刷倍率"), this);
    fraPrintScale->setObjectName(QStringLiteral("fraPrintScale"));
    // The index carries the meaning and not the position: 1 is the reference scale and stands on
    // top, 0 is the free scale beside the box. OptionClick and FSUbSetData rely on these numbers.
    optPrintScaleRate[1] = new QRadioButton(QStringLiteral("参考倍率で印刷"), fraPrintScale);
    optPrintScaleRate[0] = new QRadioButton(QStringLiteral("任意の倍率で印刷"), fraPrintScale);
    for (int i = 0; i < 2; ++i)
        optPrintScaleRate[i]->setObjectName(QStringLiteral("optPrintScaleRate_%1").arg(i));
    auto* anyScaleRow = new QHBoxLayout;
    anyScaleRow->addWidget(optPrintScaleRate[0]);
    anyScaleRow->addWidget(txtScaleRate);
    anyScaleRow->addWidget(new QLabel(QStringLiteral("%"), fraPrintScale));
    anyScaleRow->addStretch(1);
    // Installing this layout makes the scale box a child of the frame, though it was created with
    // the dialog as its parent.
    auto* scaleLayout = new QVBoxLayout(fraPrintScale);
    scaleLayout->addWidget(optPrintScaleRate[1]);
    scaleLayout->addLayout(anyScaleRow);

    auto* cmdOk = new QPushButton(QStringLiteral("印刷"), this);
    auto* cmdCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Push buttons in a QDialog are auto-default, so without this Return typed in the scale box
    // could press one of them.
    for (QPushButton* button : {cmdPrinterConfig, cmdGrpAllSelect, cmdGrpAllUnSelect, cmdOk, cmdCancel})
        button->setAutoDefault(false);
    txtScaleRate->SetNoCheckTarget(cmdCancel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(printerRow);
    layout->addLayout(note);
    layout->addWidget(sprGraphList, 1);
    layout->addLayout(tickRow);
    layout->addWidget(fraPrintScale);
    layout->addLayout(buttons);
    sprGraphList->setMinimumSize(420, 220);

    sprGraphList->SetMaxCols(2);
    sprGraphList->SetShadowColor(SpreadConst::HeadingColor);
    sprGraphList->SetLockBackColor(SpreadConst::LockedColor);
    sprGraphList->SetText(TickColumn, 0, QStringLiteral("印刷"));
    sprGraphList->SetText(NameColumn, 0, QStringLiteral("グラフ名"));
    sprGraphList->SetColWidth(TickColumn, 48);
    sprGraphList->SetFillCol(NameColumn);

    connect(cmdPrinterConfig, &QPushButton::clicked, this, &frmSelectSerialPrintGraph::CmdPrinterConfigClick);
    connect(cmdGrpAllSelect, &QPushButton::clicked, this, [this] { SetAllTicks(true); });
    connect(cmdGrpAllUnSelect, &QPushButton::clicked, this, [this] { SetAllTicks(false); });
    for (int i = 0; i < 2; ++i) {
        connect(optPrintScaleRate[i], &QRadioButton::clicked, this, [this, i] { OptionClick(i); });
    }
    connect(cmdOk, &QPushButton::clicked, this, &frmSelectSerialPrintGraph::CmdOkClick);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Typed text reaches scale_ through this signal alone. While the box accepts nothing, scale_
    // keeps its former value, for example 100 from the start.
    connect(txtScaleRate, &PrintScaleBox::ScaleAccepted, this, [this](int16_t value) { scale_ = value; });
}

frmSelectSerialPrintGraph::~frmSelectSerialPrintGraph() = default;

void frmSelectSerialPrintGraph::Load()
{
    // Set before FSUbSetData is called below, which would otherwise find the dialog unloaded and
    // call Load again without end.
    loaded_ = true;
    useReference_ = false;
    GraphPrintLoad::Begin(linkFlag_);
    {
        WaitCursor wait;
        accepted_ = false;
        adjustSize();
        FormModule::CenterForm(this);
        FSUbSetData();
    }
    GraphPrintLoad::End();
}

void frmSelectSerialPrintGraph::FSUbSetData()
{
    // The load fills the dialog too; the caller's call fills it again alike.
    if (!loaded_)
        Load();
    txtPrinterName->clear();
    txtPrinterName->setText(ApiPrinterSetupModule::CurrentPrinterCaption());
    txtScaleRate->SetValue(scale_);
    // Qt does not let the checked button of an auto-exclusive group be unchecked by
    // setChecked(false). Exclusivity is therefore lifted while both are cleared and restored
    // before one is chosen.
    optPrintScaleRate[0]->setAutoExclusive(false);
    optPrintScaleRate[1]->setAutoExclusive(false);
    optPrintScaleRate[0]->setChecked(false);
    optPrintScaleRate[1]->setChecked(false);
    optPrintScaleRate[0]->setAutoExclusive(true);
    optPrintScaleRate[1]->setAutoExclusive(true);
    const int index = useReference_ ? 1 : 0;
    optPrintScaleRate[index]->setChecked(true);
    // setChecked sends no clicked signal, so the handler is called by hand to bring the scale
    // box's enabled state into line with the option.
    OptionClick(index);

    sprGraphList->SetReDraw(false);
    // Row 0 holds the headings, so caption 0 goes to row 1: three captions fill rows 1 to 3. An
    // empty list leaves no rows.
    sprGraphList->SetMaxRows(int32_t(captions_.size()));
    SpreadCellType tick;
    tick.kind = SpreadCellType::CheckBox;
    // Row -1 addresses the whole column, so the check box type and the lock on the names are set
    // once and not row by row.
    sprGraphList->SetRow(-1);
    sprGraphList->SetCol(TickColumn);
    sprGraphList->SetCellType(tick);
    sprGraphList->SetCol(NameColumn);
    sprGraphList->SetLock(true);
    for (int32_t row = 1; row <= int32_t(captions_.size()); ++row)
        sprGraphList->SetText(NameColumn, row, captions_.at(row - 1));
    sprGraphList->SetReDraw(true);
}

// Reads the grid and not captions_, so the result is what the user sees. A tick cell without a
// number counts as unticked, and a caption that stands in two ticked rows is returned twice.
void frmSelectSerialPrintGraph::FSubGetSelectGrpList(QStringList& selected) const
{
    selected.clear();
    for (int32_t row = 1; row <= sprGraphList->MaxRows(); ++row) {
        const std::optional<double> tick = SpreadLib_::Instance().GetDouble(*sprGraphList, TickColumn, row);
        if (tick && *tick == 1.0)
            selected << SpreadLib_::Instance().GetString(*sprGraphList, NameColumn, row);
    }
}

bool frmSelectSerialPrintGraph::ShowForm()
{
    if (!loaded_)
        Load();
    // Cleared at each showing, or a dialog printed once and then cancelled would still report true
    // from the first time.
    accepted_ = false;
    exec();
    return accepted_;
}

void frmSelectSerialPrintGraph::SetAllTicks(bool on)
{
    sprGraphList->SetReDraw(false);
    for (int32_t row = 1; row <= sprGraphList->MaxRows(); ++row)
        sprGraphList->SetText(TickColumn, row, on ? QStringLiteral("1") : QStringLiteral("0"));
    sprGraphList->SetReDraw(true);
}

// Keeps the flag and the box together: the free scale can be edited only while option 0 is chosen.
void frmSelectSerialPrintGraph::OptionClick(int index)
{
    useReference_ = index == 1;
    txtScaleRate->setEnabled(!useReference_);
}

void frmSelectSerialPrintGraph::CmdPrinterConfigClick()
{
    // The settings are saved only when the set-up dialog answers true.
    if (ApiPrinterSetupModule::ShowPrinterSetupDialog(ApiPrinterSetupModule::PrintSetupFlags, this))
        ApiPrinterSetupModule::SavePrinterSettings();
}

void frmSelectSerialPrintGraph::LinkClick()
{
    GraphPrintLoad::FollowSystemPrinterSettings(this, linkFlag_);
    // Marks the scale as unset before closing, so the caller can tell leaving through the link
    // from the cancel button, which does not touch scale_ itself.
    scale_ = PrintScaleBox::NoValue;
    reject();
}

// With the reference scale chosen the box is disabled and its content cannot hold up printing. If
// the box still has the focus, it has not been left yet and its text is checked now; otherwise the
// outcome of the last check counts. On refusal the dialog stays open and accepted_ stays false.
void frmSelectSerialPrintGraph::CmdOkClick()
{
    // A scale refused on leaving the box is not printed at.
    if (txtScaleRate->isEnabled() && (txtScaleRate->hasFocus() ? !txtScaleRate->Check() : txtScaleRate->Refused()))
        return;
    accepted_ = true;
    useReference_ = optPrintScaleRate[1]->isChecked();
    accept();
}

void frmSelectSerialPrintGraph::closeEvent(QCloseEvent* event)
{
    // The accepted_ test protects a scale confirmed by the print button: 80 stays 80 if a close
    // event follows the acceptance.
    if (!accepted_)
        scale_ = PrintScaleBox::NoValue;
    QDialog::closeEvent(event);
}

bool frmSelectSerialPrintGraph::eventFilter(QObject* watched, QEvent* event)
{
    // The link reacts to Enter and to release of the left button; the release is consumed by
    // returning true. Enter on another watched label clears the highlight. Everything else goes on
    // to QDialog.
    if (watched == lblCtrlPanel) {
        if (event->type() == QEvent::Enter)
            PrinterNote::SetLinkHighlighted(lblCtrlPanel, true);
        else if (event->type() == QEvent::MouseButtonRelease
                 && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            LinkClick();
            return true;
        }
    } else if (event->type() == QEvent::Enter) {
        PrinterNote::SetLinkHighlighted(lblCtrlPanel, false);
    }
    return QDialog::eventFilter(watched, event);
}
