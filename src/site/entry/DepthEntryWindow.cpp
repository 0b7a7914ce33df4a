/*
 * Builds the header rows, boxes, lists and button frames that depth entry windows put around their
 * grid, and runs their text-file, print and closing steps. The makers create widgets under the
 * window; Qt's layouts then move them under the header or button frame, which owns them from there
 * on. AddCoefHeader joins the row makers into one three-row header. Printing and closing both pass
 * pending typing through PendingEntry::Take first and stop when it is refused. The change flags,
 * revision counters and closed flag belong to the caller.
 */
#include "site/entry/DepthEntryWindow.h"

#include "common/FormModule.h"
#include "common/NotYetAvailable.h"
#include "common/Values.h"
#include "common/forms/DocumentHost.h"
#include "common/forms/NamedButton.h"
#include "site/entry/AutoSavePause.h"
#include "site/entry/EntryFormHooks.h"
#include "site/entry/PendingEntry.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace DepthEntryWindow {

QLineEdit* MakeBox(QWidget* parent, const char* name, int chars)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    // Width of `chars` zeros in the box's font plus 14 pixels. This fixes minimum and maximum
    // alike, so a box that should grow must lift the maximum again, as MakeRemarkBox does.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('0'))) + 14);
    FormModule::UseEntryConvention(box);
    return box;
}

void ShowReadOnly(QLineEdit* box, bool readOnly)
{
    box->setReadOnly(readOnly);
    QPalette face = box->palette();
    // Going back to editable takes the colour from a default palette, because the box's own Base
    // may still hold the button colour from an earlier read-only call.
    face.setColor(QPalette::Base, readOnly ? face.color(QPalette::Button) : QPalette().color(QPalette::Base));
    box->setPalette(face);
}

QGridLayout* AddHeader(QWidget& window, QVBoxLayout& column)
{
    auto* header = new QFrame(&window);
    header->setObjectName(QStringLiteral("shpframeHeader"));
    header->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(8, 6, 8, 6);
    column.addWidget(header);
    return grid;
}

QComboBox* MakeDateList(QWidget& window, const char* name, int chars)
{
    auto* list = new QComboBox(&window);
    list->setObjectName(QString::fromLatin1(name));
    list->setMinimumContentsLength(chars);
    return list;
}

void MakeStepButtons(QWidget& window, QPushButton*& back, QPushButton*& forward)
{
    back = FormModule::NamedButton(&window, QStringLiteral("<"), "Command2");
    forward = FormModule::NamedButton(&window, QStringLiteral(">"), "Command1");
    for (QPushButton* step : {back, forward})
        step->setFixedWidth(step->fontMetrics().horizontalAdvance(QStringLiteral("<<")) + 16);
}

void AddDateRow(QWidget& window, QGridLayout& grid, std::initializer_list<QWidget*> controls, int span)
{
    // Has no parent until addLayout below hands it to the grid, which also moves the controls
    // under the grid's frame.
    auto* dates = new QHBoxLayout;
    dates->setSpacing(4);
    for (QWidget* w : controls)
        dates->addWidget(w);
    dates->addStretch(1);
    grid.addWidget(new QLabel(QStringLiteral("観測日:"), &window), 0, 0);
    grid.addLayout(dates, 0, 1, 1, span);
}

QLineEdit* MakeRemarkBox(QWidget& window)
{
    QLineEdit* remark = MakeBox(&window, "Text2", 30);
    // MakeBox has already given the box its 30-character width, so width() is valid before any
    // layout runs; it stays as the lower bound while the maximum is released.
    remark->setMinimumWidth(remark->width());
    remark->setMaximumWidth(QWIDGETSIZE_MAX);
    return remark;
}

namespace {

// 補正係数 : [coefficient, shown only]  記事 : [remark], in columns 0 to 6 of `row`.
struct CoefRow {
    QLineEdit* coef = nullptr;
    QLineEdit* remark = nullptr;
};

CoefRow AddCoefRow(QWidget& window, QGridLayout& grid, int row)
{
    CoefRow boxes;
    boxes.coef = MakeBox(&window, "Text3", 9);
    boxes.coef->setAlignment(Qt::AlignRight);
    ShowReadOnly(boxes.coef, true);
    boxes.remark = MakeRemarkBox(window);
    grid.addWidget(new QLabel(QStringLiteral("補正係数 :"), &window), row, 0);
    grid.addWidget(boxes.coef, row, 1);
    grid.addWidget(new QLabel(QStringLiteral("記事 :"), &window), row, 3);
    // Spans columns 4 to 6. AddCoefHeader lets column 6 stretch, and that is what widens the
    // remark with the window.
    grid.addWidget(boxes.remark, row, 4, 1, 3);
    return boxes;
}

} // namespace

WaterRow AddWaterRow(QWidget& window, QGridLayout& grid, int row)
{
    WaterRow water;
    water.label = new QLabel(QStringLiteral("孔内水位 :"), &window);
    water.label->setObjectName(QStringLiteral("Label2Water"));
    water.level = MakeBox(&window, "Text1", 9);
    water.level->setAlignment(Qt::AlignRight);
    water.unit = new QLabel(QStringLiteral("m"), &window);
    water.pipeHeight = MakeBox(&window, "PipeHeightEdit", 9);
    water.pipeHeight->setAlignment(Qt::AlignRight);
    ShowReadOnly(water.pipeHeight, true);
    grid.addWidget(water.label, row, 0);
    grid.addWidget(water.level, row, 1);
    grid.addWidget(water.unit, row, 2);
    grid.addWidget(new QLabel(QStringLiteral("パイプ高 :"), &window), row, 3);
    grid.addWidget(water.pipeHeight, row, 4);
    grid.addWidget(new QLabel(QStringLiteral("m"), &window), row, 5);
    // The unit column keeps the level's unit clear of the next label.
    grid.setColumnMinimumWidth(2, 16);
    return water;
}

// The members of `controls` are references, so the caller's own pointers are filled in even though
// the struct is const. They must not be used before this returns.
QGridLayout* AddCoefHeader(QWidget& window, QVBoxLayout& column, bool stepsAround, const CoefHeader& controls)
{
    QGridLayout* grid = AddHeader(window, column);
    controls.years = MakeDateList(window, "Combo1", 8);
    controls.days = MakeDateList(window, "Combo2", 7);
    controls.times = MakeDateList(window, "Combo3", 5);
    // Fills both step pointers, so it has to come before the AddDateRow calls, which copy the
    // pointers into their list.
    MakeStepButtons(window, controls.back, controls.forward);
    if (stepsAround)
        AddDateRow(window, *grid, {controls.back, controls.years, controls.days, controls.times, controls.forward}, 6);
    else
        AddDateRow(window, *grid, {controls.years, controls.days, controls.times, controls.back, controls.forward}, 6);
    const CoefRow coef = AddCoefRow(window, *grid, 1);
    controls.coef = coef.coef;
    controls.remark = coef.remark;
    const WaterRow water = AddWaterRow(window, *grid, 2);
    controls.waterLabel = water.label;
    controls.level = water.level;
    controls.waterUnit = water.unit;
    controls.pipeHeight = water.pipeHeight;
    grid->setColumnStretch(6, 1);
    return grid;
}

QFrame* AddButtonGroup(QWidget& window, QVBoxLayout& column, int width, std::initializer_list<QPushButton*> buttons)
{
    auto* frame = new QFrame(&window);
    frame->setFrameShape(QFrame::Box);
    auto* box = new QVBoxLayout(frame);
    box->setContentsMargins(6, 6, 6, 6);
    box->setSpacing(4);
    for (QPushButton* b : buttons) {
        b->setMinimumWidth(width);
        box->addWidget(b);
    }
    column.addWidget(frame);
    return frame;
}

DepthColumnLimits DepthLimits(double drillDepth)
{
    DepthColumnLimits depth;
    depth.typedMin = depth.pastedMin = -9.99;
    // Without a drilled depth every typed depth is out of range.
    depth.typedMax = drillDepth;
    depth.pastedMax = 250.0;
    depth.intDigits = 3;
    depth.decimals = 2;
    // A drilled depth of 45.5 gives "-9.99～45.50"; with MissingValue the text ends after the "～".
    depth.rangeText = QStringLiteral("-9.99～")
        + (drillDepth != MissingValue ? QString::number(drillDepth, 'f', 2) : QString());
    return depth;
}

bool ShowTextFile(QWidget* owner, const QString& name, int16_t kind, int32_t row, bool referenced)
{
    if (!EntryFormHooks::ShowTextFile) {
        NotYetAvailable::Tell(owner, QStringLiteral("テキスト操作"));
        return false;
    }
    // Held until the return, so the pause spans the whole dialog call but not the message above.
    const AutoSavePause paused;
    return EntryFormHooks::ShowTextFile(owner, name, kind, row, referenced);
}

void ShowPrint(QWidget* owner, const QString& name, int16_t kind)
{
    // The sheets and workbooks show what is being typed too.
    if (owner && !PendingEntry::Take(*owner))
        return;
    // Tested after the pending entry was taken, so typed input is stored even when only the
    // message follows.
    if (!EntryFormHooks::ShowPrint) {
        NotYetAvailable::Tell(owner, QStringLiteral("印刷"));
        return;
    }
    const AutoSavePause paused;
    EntryFormHooks::ShowPrint(owner, name, kind);
}

bool RaiseRevision(bool& changed, int32_t& revision)
{
    if (!changed)
        return false;
    // Clearing the flag along with the step makes a repeated call harmless: a changed item at
    // revision 4 goes to 5, and a second call leaves it at 5 and returns false.
    ++revision;
    changed = false;
    return true;
}

void Closing(QWidget& window, QCloseEvent& event, bool& closed, std::initializer_list<Edited> edited,
             const std::function<void(int32_t slot)>& freeSlot)
{
    // A further close event, such as the one the closing frame sends, is accepted here without
    // raising revisions or freeing the slot twice.
    if (closed) {
        event.accept();
        return;
    }
    // The close box leaves the cell or the box only after the window closed:
    // what is typed there is taken first, as 閉じる takes it. The flag holds
    // while a refusal's message box lets events run.
    closed = true;
    if (!PendingEntry::Take(window)) {
        // Reset so that the next attempt to close runs all the steps again.
        closed = false;
        event.ignore();
        return;
    }
    bool redraw = false;
    // RaiseRevision stands left of the || so that it runs for each item; the other way round, the
    // first changed item would stop later ones from being raised. Items that are gone have null
    // pointers and are skipped.
    for (const Edited& item : edited)
        if (item.changed && item.revision)
            redraw = RaiseRevision(*item.changed, *item.revision) || redraw;
    if (redraw && EntryFormHooks::RedrawSheets)
        EntryFormHooks::RedrawSheets();
    // A window without the property reads as 0, which frees nothing.
    const int32_t slot = window.property("Tag").toInt();
    if (slot > 0 && freeSlot)
        freeSlot(slot);
    // Deferred to the event loop because closing the frame closes this window too, which must not
    // happen inside its own close event. With the frame as context, the call is dropped if the
    // frame is destroyed first.
    if (QMdiSubWindow* frame = DocumentHost::FrameOf(window))
        QTimer::singleShot(0, frame, &QWidget::close);
    event.accept();
}

} // namespace DepthEntryWindow
