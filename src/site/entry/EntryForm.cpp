/*
 * Builds an entry window with a header frame and grid at the left and command buttons at the
 * right. The constructor makes the widgets; Load then creates the EntrySheet that joins the grid
 * to a record, and has to run before the buttons are used. The instrument is known by infoName_,
 * mirrored in the dynamic properties InfoName and StrInfoName, whose changes come back through
 * event to Rename. Print, text and XML dialogs are reached through hooks that may be unset.
 * Closing takes pending input, then redraws figures if readings changed and frees the window's
 * pool slot.
 */
#include "site/entry/EntryForm.h"

#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "common/NotYetAvailable.h"
#include "common/SpreadConst.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/DocumentHost.h"
#include "common/forms/ShpFrame.h"
#include "document/dates/DateForm.h"
#include "platform/grid/SpreadGrid.h"
#include "site/EntryWindowPool.h"
#include "site/entry/EntryFormHooks.h"
#include "site/entry/EntryInputMethod.h"
#include "site/entry/PendingEntry.h"

#include <QCloseEvent>
#include <QDynamicPropertyChangeEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QPushButton* MakeButton(QWidget* parent, const QString& caption, const char* name)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Inside a QDialog a push button is auto-default, and Enter in another field could press it.
    button->setAutoDefault(false);
    return button;
}

// The step box's old value is shown again on a refusal.
QString StepText(int32_t step)
{
    // Trimmed, so that StepBoxLeft can compare it directly with the text in the box.
    return TypeModule::FormatIntOrBlank(int16_t(step), -32768, 0, 2).trimmed();
}

} // namespace

EntryForm::EntryForm(const QString& name, int32_t slot, QWidget* parent)
    : QWidget(parent, parent ? Qt::Widget : Qt::Window), infoName_(name), slot_(slot)
{
    // Qt deletes the form after an accepted close, so nothing may hold on to it past closeEvent.
    setAttribute(Qt::WA_DeleteOnClose);
    // The window pool finds the window by these.
    setProperty("InfoName", name);
    setProperty("Tag", QString::number(slot));
    // Widgets only: sheet_ is set later, by Load.
    BuildLayout();
}

EntryForm::~EntryForm()
{
    // The sheet goes before the grid whose events it receives.
    sheetOwner_.reset();
}

void EntryForm::BuildLayout()
{
    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* header = new QFrame(this);
    header->setObjectName(QStringLiteral("shpframeHeader"));
    header->setFrameShape(QFrame::StyledPanel);
    // Stays empty here; the boxes that go into the header are added elsewhere.
    headerLayout_ = new QGridLayout(header);
    headerLayout_->setContentsMargins(8, 6, 8, 6);
    left->addWidget(header);
    grid_ = new SpreadGrid(this);
    grid_->setObjectName(QStringLiteral("EntrySpread"));
    grid_->setMinimumSize(420, 260);
    left->addWidget(grid_, 1);
    outer->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    // Frames one group of controls. The widgets are created as children of the form, and adding
    // them to the frame's layout makes the frame their parent. Each frame is also kept in shapes_,
    // which Load hands to MainModule.
    auto addGroup = [this, right](std::initializer_list<QWidget*> widgets) {
        auto* frame = new QFrame(this);
        frame->setFrameShape(QFrame::Box);
        auto* box = new QVBoxLayout(frame);
        box->setContentsMargins(6, 6, 6, 6);
        box->setSpacing(4);
        for (QWidget* w : widgets)
            box->addWidget(w);
        shapes_.push_back(frame);
        right->addWidget(frame);
    };
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setFixedWidth(Text2->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12);
    Text2->setAlignment(Qt::AlignRight);
    Label4Unit = new QLabel(this);
    Label4Unit->setObjectName(QStringLiteral("Label4Unit"));
    Label4Phrase = new QLabel(QStringLiteral("の観測間隔で"), this);
    Label4Phrase->setObjectName(QStringLiteral("Label4Phrase"));
    auto* stepLine = new QWidget(this);
    auto* stepLayout = new QHBoxLayout(stepLine);
    stepLayout->setContentsMargins(0, 0, 0, 0);
    stepLayout->addWidget(Text2);
    stepLayout->addWidget(Label4Unit);
    stepLayout->addStretch(1);
    ComAdd = MakeButton(this, QStringLiteral("代入する"), "ComAdd");
    ComInput = MakeButton(this, QStringLiteral("入力方法..."), "ComInput");
    CmdSelectDay = MakeButton(this, QStringLiteral("指定日に移動..."), "CmdSelectDay");
    ComCoef = MakeButton(this, QStringLiteral("補正係数..."), "ComCoef");
    ComInsertCell = MakeButton(this, QStringLiteral("挿入"), "ComInsertCell");
    ComDeleteCell = MakeButton(this, QStringLiteral("削除"), "ComDeleteCell");
    ComDeleteRange = MakeButton(this, QStringLiteral("範囲指定"), "ComDeleteRange");
    ComPrn = MakeButton(this, QStringLiteral("印刷..."), "ComPrn");
    ComLoad = MakeButton(this, QStringLiteral("テキスト操作..."), "ComLoad");
    ComXML = MakeButton(this, QStringLiteral("XML 操作..."), "ComXML");
    ComHelp = MakeButton(this, QStringLiteral("ヘルプ"), "ComHelp");
    ComClose = MakeButton(this, QStringLiteral("閉じる"), "ComClose");
    // Wide enough for the longest caption in any kind's window.
    const int buttonWidth = fontMetrics().horizontalAdvance(QStringLiteral("削除(範囲指定)")) + 28;
    for (QPushButton* button : {ComAdd, ComInput, CmdSelectDay, ComCoef, ComInsertCell, ComDeleteCell, ComDeleteRange,
                                ComPrn, ComLoad, ComXML, ComHelp, ComClose})
        button->setMinimumWidth(buttonWidth);
    addGroup({stepLine, Label4Phrase, ComAdd});
    addGroup({ComInput, CmdSelectDay, ComCoef});
    addGroup({ComInsertCell, ComDeleteCell, ComDeleteRange});
    addGroup({ComPrn, ComLoad, ComXML});
    right->addStretch(1);
    right->addWidget(ComHelp);
    right->addWidget(ComClose);
    outer->addLayout(right);

    FormModule::UseEntryConvention(Text2);
    // StepBoxLeft is what carries the box into intervalStep_; AddCommand uses that field and does
    // not read the box itself.
    PendingEntry::WhenLeft(*this, *Text2, &EntryForm::StepBoxLeft);
    connect(ComAdd, &QPushButton::clicked, this, &EntryForm::AddCommand);
    connect(ComInput, &QPushButton::clicked, this, &EntryForm::InputCommand);
    connect(CmdSelectDay, &QPushButton::clicked, this, &EntryForm::SelectDayCommand);
    connect(ComCoef, &QPushButton::clicked, this, [this] {
        CoefCommand();
        SpreadConst::FocusIfEnabled(*grid_);
    });
    // The lambdas read sheet_ when clicked, because no sheet exists yet while the layout is built.
    // They use it unchecked.
    connect(ComInsertCell, &QPushButton::clicked, this, [this] { sheet_->InsertWithShift(); });
    connect(ComDeleteCell, &QPushButton::clicked, this, [this] { sheet_->DeleteWithShift(); });
    connect(ComDeleteRange, &QPushButton::clicked, this, [this] {
        sheet_->RangeCommand();
        SpreadConst::FocusIfEnabled(*grid_);
    });
    connect(ComPrn, &QPushButton::clicked, this, &EntryForm::PrintCommand);
    connect(ComLoad, &QPushButton::clicked, this, &EntryForm::TextCommand);
    connect(ComXML, &QPushButton::clicked, this, &EntryForm::XmlCommand);
    connect(ComHelp, &QPushButton::clicked, this, &EntryForm::HelpCommand);
    connect(ComClose, &QPushButton::clicked, this, &QWidget::close);
    resize(820, 560);
}

QLineEdit* EntryForm::AddDisplayBox(const QString& objectName)
{
    // The box belongs to the form but sits in no layout yet; placing it is left to the caller.
    auto* box = new QLineEdit(this);
    box->setObjectName(objectName);
    box->setReadOnly(true);
    QPalette face = box->palette();
    // The button colour as background marks the box as one that takes no input.
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    box->setPalette(face);
    box->setAlignment(Qt::AlignRight);
    FormModule::UseEntryConvention(box);
    return box;
}

void EntryForm::UsePointWindowControls()
{
    // Once this property exists, Rename keeps it in step with InfoName, and event accepts a new
    // name through it too.
    setProperty("StrInfoName", infoName_);
    // Hidden and not deleted, since the members and the connections from BuildLayout still refer
    // to these buttons.
    ComCoef->hide();
    ComXML->hide();
    ComHelp->hide();
    // Only the object names change: a lookup by name has to use the new ones from here on, while
    // the members and their connections work as before.
    ComAdd->setObjectName(QStringLiteral("cmdAdd"));
    ComInput->setObjectName(QStringLiteral("cmdInputMethod"));
    CmdSelectDay->setObjectName(QStringLiteral("cmdSelectDay"));
    ComInsertCell->setObjectName(QStringLiteral("cmdInsertCell"));
    ComDeleteCell->setObjectName(QStringLiteral("cmdDeleteCell"));
    ComDeleteRange->setObjectName(QStringLiteral("cmdDeleteRange"));
    ComPrn->setObjectName(QStringLiteral("cmdPrint"));
    ComLoad->setObjectName(QStringLiteral("cmdTextLoad"));
    ComClose->setObjectName(QStringLiteral("cmdFormClose"));
    Text2->setObjectName(QStringLiteral("txtPitch"));
}

QString EntryForm::IntervalPartsText(int16_t interval)
{
    // The interval names the finest part of a date that is entered, from 0 for days to 3 for
    // seconds; 1 gives 年月日時. Any other value gives an empty text.
    switch (interval) {
    case 0: return QStringLiteral("年月日");
    case 1: return QStringLiteral("年月日時");
    case 2: return QStringLiteral("年月日時分");
    case 3: return QStringLiteral("年月日時分秒");
    default: return {};
    }
}

QString EntryForm::IntervalUnitText(int16_t interval)
{
    // Uses the same 0 to 3 scale as IntervalPartsText, so 2 reads 分ごと beside the step box.
    switch (interval) {
    case 0: return QStringLiteral("日ごと");
    case 1: return QStringLiteral("時ごと");
    case 2: return QStringLiteral("分ごと");
    case 3: return QStringLiteral("秒ごと");
    default: return {};
    }
}

void EntryForm::Load(EntryKind kind, std::unique_ptr<EntryRecord> record)
{
    MainModule::InitShpFrame(shapes_);
    MainModule::KeepCaptionColours(shapes_, palette().color(QPalette::WindowText));
    referFlg_ = false;
    // Read before `kind` is moved into the sheet below; afterwards the caption has to come from
    // sheet_->Kind().
    ComDeleteRange->setText(kind.rangeCaption);
    intervalStep_ = 1;
    Text2->setText(StepText(intervalStep_));
    sheetOwner_ = std::make_unique<EntrySheet>(*grid_, std::move(kind), std::move(record), *this);
    sheet_ = sheetOwner_.get();
    UpdateCaption();
    // Connected before SetUpGrid, so that a signal sent during the set-up already reaches the step
    // controls.
    connect(sheet_, &EntrySheet::FillControlsEnabled, this, &EntryForm::EnableFillControls);
    sheet_->SetUpGrid();
    EntryRecord& rec = sheet_->Record();
    // Without its record the window stays open with a grid that is set up but not filled, and the
    // header stays blank.
    if (!rec.Find())
        return;
    // Edited decides in closeEvent whether figures are redrawn; cleared here, a window that is
    // opened and closed unchanged redraws none.
    rec.SetEdited(false);
    FillHeader();
    const int16_t interval = rec.InputInterval();
    sheet_->LockByInterval(interval);
    Label4Unit->setText(IntervalUnitText(interval));
    // A name that begins with '<' stands for referenced data: the step box and the buttons that
    // fill, move or edit are switched off, and the sheet is told as well. Print, text, XML, help
    // and close stay enabled, and TextCommand passes referFlg_ on to its dialog.
    if (infoName_.startsWith(QLatin1Char('<'))) {
        referFlg_ = true;
        Text2->setEnabled(false);
        QPalette face = Text2->palette();
        face.setColor(QPalette::Base, face.color(QPalette::Button));
        Text2->setPalette(face);
        Label4Unit->setEnabled(false);
        Label4Phrase->setEnabled(false);
        for (QPushButton* button : {ComAdd, ComInput, CmdSelectDay, ComInsertCell, ComDeleteCell, ComDeleteRange})
            button->setEnabled(false);
        sheet_->SetReferenced(true);
    }
    // The rows are made to match the record's count before Refill writes into them.
    sheet_->ResizeRows(rec.Count());
    sheet_->Refill();
    SpreadConst::FocusIfEnabled(*grid_);
}

void EntryForm::UpdateCaption()
{
    const QString& word = sheet_->Kind().caption;
    // With name A and caption word B the title is "A - B" when captionNameFirst is set, otherwise
    // "B - A".
    setWindowTitle(sheet_->Kind().captionNameFirst ? infoName_ + QStringLiteral(" - ") + word
                                                   : word + QStringLiteral(" - ") + infoName_);
}

void EntryForm::Rename(const QString& name)
{
    // Set before the properties: each setProperty below sends a change event back to this form,
    // and event ignores it because the name already equals infoName_. Set later, Rename would call
    // itself again.
    infoName_ = name;
    // Both names the window is known by follow, so that a refresh reading the
    // other one does not rename it back.
    setProperty("InfoName", name);
    if (property("StrInfoName").isValid())
        setProperty("StrInfoName", name);
    // The record takes the new name before Find, so the header is filled from the instrument under
    // that name.
    sheet_->Record().Rename(name);
    UpdateCaption();
    if (sheet_->Record().Find())
        FillHeader();
}

bool EntryForm::event(QEvent* event)
{
    // The constructor sets InfoName before there is a sheet, and Rename needs one, so changes are
    // ignored until Load has made it.
    if (event->type() == QEvent::DynamicPropertyChange && sheet_) {
        const QByteArray property = static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName();
        if (property == "InfoName" || property == "StrInfoName") {
            const QString name = this->property(property.constData()).toString();
            // An empty name is ignored; a name equal to infoName_ is the echo of Rename's own
            // setProperty.
            if (!name.isEmpty() && name != infoName_)
                Rename(name);
        }
    }
    return QWidget::event(event);
}

void EntryForm::SetSpread()
{
    // A refresh may arrive before Load has run.
    if (!sheet_)
        return;
    const QString name = property("InfoName").toString();
    // Rename fills the header itself, so the other branch does so only when the name is unchanged.
    // The grid is refilled in both cases.
    if (!name.isEmpty() && name != infoName_)
        Rename(name);
    else if (sheet_->Record().Find())
        FillHeader();
    sheet_->Refill();
}

void EntryForm::EnableFillControls(bool enabled)
{
    // Follows the sheet's FillControlsEnabled signal; the step box, its labels and the fill button
    // switch together, as the step has no use without the button.
    Text2->setEnabled(enabled);
    Label4Unit->setEnabled(enabled);
    Label4Phrase->setEnabled(enabled);
    ComAdd->setEnabled(enabled);
}

void EntryForm::StepBoxLeft()
{
    const QString text = Text2->text();
    // Leaving the box untouched ends here, with no check and no message.
    if (text == StepText(intervalStep_))
        return;
    // Accepts steps from 1 to 60. With 75 typed over a step of 5, the range message appears, the
    // box shows 5 again and intervalStep_ stays 5.
    const int16_t result = TypeModule::CheckNumericText(text, 1, 60, 2, 0);
    if (result != CheckValid) {
        PendingEntry::Refuse(this, TypeModule::GetInputRangeMessage(result, QStringLiteral("1～60")));
        Text2->setText(StepText(intervalStep_));
        // The sheet can disable the box through EnableFillControls, and entry is not restarted in
        // a disabled box.
        if (Text2->isEnabled())
            FormModule::EnterAnew(*Text2);
        return;
    }
    const int16_t step = TypeModule::TextToIntOr(text, -32768);
    // -32768 marks text that passed the check but gave no number; the step then falls back to 1.
    intervalStep_ = step == -32768 ? 1 : step;
    // Written back in StepText's form, which the comparison at the top relies on the next time the
    // box is left.
    Text2->setText(StepText(intervalStep_));
}

void EntryForm::AddCommand()
{
    sheet_->FillDates(intervalStep_);
}

void EntryForm::NotAvailable(const QString& what)
{
    NotYetAvailable::Tell(this, what);
}

void EntryForm::InputCommand()
{
    EntryInputMethod::Ask(this, sheet_->Kind().enterKind, infoName_);
    SpreadConst::FocusIfEnabled(*grid_);
}

void EntryForm::SelectDayCommand()
{
    EntryRecord& rec = sheet_->Record();
    if (!rec.Find())
        return;
    // The calendar opens at the sheet's last date and is given the record's interval; NoDate means
    // that no day was picked, and the grid stays where it is.
    const double date = DateForm::Pick(this, sheet_->LastDate(), rec.InputInterval(), QStringLiteral("カレンダー"));
    if (date == NoDate)
        return;
    sheet_->GoToDate(date);
}

void EntryForm::PrintCommand()
{
    // The lists and workbooks show what is being typed too.
    if (!PendingEntry::Take(*this))
        return;
    if (EntryFormHooks::PauseAutoSave)
        EntryFormHooks::PauseAutoSave(true);
    if (EntryFormHooks::ShowPrint)
        EntryFormHooks::ShowPrint(this, infoName_, sheet_->Kind().instrumentKind);
    else
        NotAvailable(QStringLiteral("印刷"));
    // Resumes the clock on both paths, after the print dialog or after the not-available notice.
    if (EntryFormHooks::PauseAutoSave)
        EntryFormHooks::PauseAutoSave(false);
}

void EntryForm::TextCommand()
{
    if (EntryFormHooks::PauseAutoSave)
        EntryFormHooks::PauseAutoSave(true);
    if (EntryFormHooks::ShowTextFile) {
        // ActiveRow counts from 1 and the hook takes a row counted from 0, so grid row 1 is passed
        // as 0. A true result means that the readings may have changed, and the grid is filled
        // again.
        if (EntryFormHooks::ShowTextFile(this, infoName_, sheet_->Kind().instrumentKind, grid_->ActiveRow() - 1,
                                         referFlg_))
            sheet_->Refill();
    } else {
        NotAvailable(QStringLiteral("テキスト操作"));
    }
    SpreadConst::FocusIfEnabled(*grid_);
    if (EntryFormHooks::PauseAutoSave)
        EntryFormHooks::PauseAutoSave(false);
}

void EntryForm::XmlCommand()
{
    if (!EntryFormHooks::ShowXml) {
        NotAvailable(QStringLiteral("XML 操作"));
        return;
    }
    // The dialog is not opened for an instrument that is gone.
    if (!sheet_->Record().Find())
        return;
    // Passes the row counted from 0, as TextCommand does; a false result leaves the grid as it is.
    if (EntryFormHooks::ShowXml(this, infoName_, sheet_->Kind().instrumentKind, grid_->ActiveRow() - 1)) {
        sheet_->Refill();
        SpreadConst::FocusIfEnabled(*grid_);
    }
}

void EntryForm::HelpCommand()
{
    HelpTopics::Show(sheet_->Kind().helpTopic);
    SpreadConst::FocusIfEnabled(*grid_);
}

void EntryForm::Activated()
{
    // The tree is told which instrument this window shows; before Load there is no kind to report.
    if (EntryFormHooks::SetTreeActiveNodes && sheet_)
        EntryFormHooks::SetTreeActiveNodes(sheet_->Kind().instrumentKind, infoName_);
}

void EntryForm::changeEvent(QEvent* event)
{
    // For a form in an MDI frame this event follows the activation of the whole main window, not
    // of its own subwindow, so it is passed over here.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !DocumentHost::FrameOf(*this))
        Activated();
    QWidget::changeEvent(event);
}

void EntryForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Show events come again when a hidden window reappears; scrolling then would take the user
    // away from the rows being looked at.
    if (shown_)
        return;
    shown_ = true;
    // The grid was filled before it had its height: scroll again once it has.
    QTimer::singleShot(0, this, [this] {
        // The timer fires after the pending layout work, and having the form as its context drops
        // the call if the form is deleted first.
        if (sheet_)
            sheet_->ScrollToLastReading();
    });
}

void EntryForm::closeEvent(QCloseEvent* event)
{
    // closed_ lets the steps below run once: a further close event goes straight to accept, so the
    // slot is not freed twice.
    if (!closed_ && sheet_) {
        // The close box leaves the cell only after the window closed: what is
        // typed there is taken first, as 閉じる takes it, and a refused value
        // keeps the window open.
        closed_ = true;
        if (!PendingEntry::Take(*this)) {
            // Cleared again, so that the next attempt to close runs through all the steps.
            closed_ = false;
            event->ignore();
            return;
        }
        // However the window closes, changed readings redraw the figures drawn from them.
        EntryRecord& rec = sheet_->Record();
        // Find comes first because the instrument may be gone by now; Edited was cleared in Load,
        // so it tells of changes since then.
        if (rec.Find() && rec.Edited()) {
            // Raised before the redraw, so that the sheets meet the new revision when they are
            // drawn.
            rec.RaiseRevision();
            if (EntryFormHooks::RedrawSheets)
                EntryFormHooks::RedrawSheets();
        }
        EntryWindowPool(sheet_->Kind().pool, "InfoName", EntryWindowRestore::ShowNormal).Free(slot_);
        // The surrounding frame closes in a later turn of the event loop, after this event is
        // finished. The timer's context is the frame and not the form, as the form may be deleted
        // before the timer fires.
        if (QMdiSubWindow* frame = DocumentHost::FrameOf(*this))
            QTimer::singleShot(0, frame, &QWidget::close);
    }
    event->accept();
}
