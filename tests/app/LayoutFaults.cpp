#include "LayoutFaults.h"

#include "RectText.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QLayout>
#include <QMdiSubWindow>
#include <QScrollBar>

#include <algorithm>
#include <vector>

namespace {

// Pixels two controls may share, or a control may pass its frame, before a
// user sees it: a frame's line, a focus ring.
constexpr int Slack = 2;

bool IsControl(const QWidget& widget)
{
    if (const auto* bar = qobject_cast<const QScrollBar*>(&widget)) {
        // A scroll area's own bars are how it reaches its content, not content.
        const QWidget* parent = bar->parentWidget();
        return !(parent && parent->objectName().startsWith(QLatin1String("qt_scrollarea_")));
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return !label->text().isEmpty() || !label->pixmap().isNull();
    for (const char* kind : {"QAbstractButton", "QLineEdit", "QComboBox", "QAbstractSpinBox", "QAbstractItemView",
                             "QTextEdit", "QPlainTextEdit", "QProgressBar", "QAbstractSlider", "QTabBar"})
        if (widget.inherits(kind))
            return true;
    return false;
}

// The shown controls under `widget`; what lies inside a control (a spin box's
// editor, a grid's cells) is the control's own.
void CollectControls(QWidget& widget, std::vector<QWidget*>& controls)
{
    for (QObject* object : widget.children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow() || !child->isVisible())
            continue;
        if (IsControl(*child))
            controls.push_back(child);
        else
            CollectControls(*child, controls);
    }
}

// The least size a layout owes the widget, as Qt's layouts reckon it from the
// widget's policy, size hints and explicit limits.
QSize OwedSize(const QWidget& widget)
{
    return QLayout::closestAcceptableSize(&widget, QSize(0, 0));
}

QString NameOf(const QWidget& widget)
{
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        text = button->text();
    else if (const auto* label = qobject_cast<const QLabel*>(&widget))
        text = label->text();
    QString name = QString::fromLatin1(widget.metaObject()->className());
    if (!widget.objectName().isEmpty())
        name += QLatin1Char(' ') + widget.objectName();
    if (!text.isEmpty())
        name += QStringLiteral(" \"") + text.left(20) + QLatin1Char('"');
    return name;
}

QString Describe(const QRect& r) { return RectText(r); }

// Whether the control lies wholly in what each widget above it shows, or where
// a scroll bar can bring it; the first widget that cuts it otherwise.
QString CutBy(const QWidget& control, const QMdiSubWindow& frame)
{
    QRect r = control.rect();
    const QWidget* widget = &control;
    while (widget != &frame) {
        const QWidget* parent = widget->parentWidget();
        if (!parent)
            return QStringLiteral("no window");
        r.translate(widget->pos());
        const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
        if (area && area->viewport() == parent) {
            // Scrolled content: what passes the view must be within the bars' reach.
            const QScrollBar* across = area->horizontalScrollBar();
            const QScrollBar* down = area->verticalScrollBar();
            const bool wide = r.left() < -Slack || r.right() > parent->width() + Slack;
            const bool tall = r.top() < -Slack || r.bottom() > parent->height() + Slack;
            const int left = r.left() + across->value();
            const int top = r.top() + down->value();
            const bool reachedAcross = across->isVisible() && left >= -Slack &&
                                       left + r.width() <= parent->width() + across->maximum() + Slack;
            const bool reachedDown = down->isVisible() && top >= -Slack &&
                                     top + r.height() <= parent->height() + down->maximum() + Slack;
            if ((wide && !reachedAcross) || (tall && !reachedDown))
                return NameOf(*area) + QStringLiteral(" without a scroll bar to it");
            r = parent->rect();
        } else {
            const QRect shown = parent == &frame ? frame.contentsRect() : parent->rect();
            if (!shown.adjusted(-Slack, -Slack, Slack, Slack).contains(r))
                return NameOf(*parent);
        }
        widget = parent;
    }
    return {};
}

} // namespace

QStringList LayoutFaults(const QMdiSubWindow& frame)
{
    QStringList faults;
    const QString window = frame.windowTitle() + QStringLiteral(": ");
    if (const QWidget* area = frame.parentWidget();
        area && !area->rect().adjusted(-Slack, -Slack, Slack, Slack).contains(frame.geometry()))
        faults << window + QStringLiteral("the window at ") + Describe(frame.geometry()) +
                      QStringLiteral(" is out of its area ") + Describe(area->rect());
    std::vector<QWidget*> controls;
    CollectControls(const_cast<QMdiSubWindow&>(frame), controls);
    std::vector<QRect> places;
    for (const QWidget* control : controls)
        places.emplace_back(control->mapTo(&frame, QPoint(0, 0)), control->size());
    for (size_t i = 0; i < controls.size(); ++i) {
        const QWidget& control = *controls[i];
        const QSize owed = OwedSize(control);
        if (control.width() < owed.width() || control.height() < owed.height())
            faults << window + NameOf(control) + QStringLiteral(" squeezed to %1x%2 below %3x%4")
                                                     .arg(control.width())
                                                     .arg(control.height())
                                                     .arg(owed.width())
                                                     .arg(owed.height());
        if (const QString cut = CutBy(control, frame); !cut.isEmpty())
            faults << window + NameOf(control) + QStringLiteral(" at ") + Describe(places[i]) +
                          QStringLiteral(" cut by ") + cut;
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const QRect shared = places[i].intersected(places[j]);
            if (shared.width() > Slack && shared.height() > Slack)
                faults << window + NameOf(control) + QStringLiteral(" over ") + NameOf(*controls[j]) +
                              QStringLiteral(" by ") + Describe(shared);
        }
    }
    return faults;
}

std::vector<size_t> HiddenTitleBars(const std::vector<QRect>& stacked, int bar, const QRect& area)
{
    std::vector<size_t> hidden;
    for (size_t i = 0; i < stacked.size(); ++i) {
        const QRect title(stacked[i].topLeft(), QSize(stacked[i].width(), std::min(bar, stacked[i].height())));
        if (title.isEmpty())
            continue;
        // Each column of the bar: open where the area shows it whole and no
        // window above covers any of it.
        const QRect shown = title.intersected(area);
        std::vector<bool> open(size_t(shown.width()), shown.height() == title.height());
        for (size_t above = i + 1; above < stacked.size(); ++above)
            if (const QRect over = stacked[above].intersected(shown); !over.isEmpty())
                std::fill(open.begin() + (over.left() - shown.left()), open.begin() + (over.right() + 1 - shown.left()),
                          false);
        int run = 0;
        int longest = 0;
        for (const bool column : open) {
            run = column ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        if (longest < std::min(title.height(), title.width()))
            hidden.push_back(i);
    }
    return hidden;
}
