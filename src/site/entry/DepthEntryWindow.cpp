#include "site/entry/DepthEntryWindow.h"

#include "common/FormModule.h"
#include "common/NotYetAvailable.h"
#include "common/Values.h"
#include "site/entry/AutoSavePause.h"
#include "site/entry/EntryFormHooks.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace DepthEntryWindow {

QLineEdit* MakeBox(QWidget* parent, const char* name, int chars)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('0'))) + 14);
    FormModule::UseEntryConvention(box);
    return box;
}

void ShowReadOnly(QLineEdit* box, bool readOnly)
{
    box->setReadOnly(readOnly);
    QPalette face = box->palette();
    face.setColor(QPalette::Base, readOnly ? face.color(QPalette::Button) : QPalette().color(QPalette::Base));
    box->setPalette(face);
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
    const AutoSavePause paused;
    return EntryFormHooks::ShowTextFile(owner, name, kind, row, referenced);
}

void ShowPrint(QWidget* owner, const QString& name, int16_t kind)
{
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
    ++revision;
    changed = false;
    return true;
}

} // namespace DepthEntryWindow
