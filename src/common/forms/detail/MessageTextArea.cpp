#include "common/forms/detail/MessageTextArea.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {

const QString TextAreaName = QStringLiteral("DialogRoomArea");
// Where QMessageBox keeps its text.
const QString MessageTextName = QStringLiteral("qt_msgbox_label");

// The text's scroll area. It remembers the box and the text as the box laid
// them out whole, and where the text sat in the box's grid. The page keys,
// which the box's buttons leave alone, scroll the text.
class TextArea final : public QScrollArea {
public:
    TextArea(QMessageBox& box, QLabel& text, QGridLayout& grid) : QScrollArea(&box), text_(text)
    {
        setObjectName(TextAreaName);
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setFocusPolicy(Qt::NoFocus);
        wholeBox_ = box.size();
        wholeText_ = text.size();
        const int index = grid.indexOf(&text);
        grid.getItemPosition(index, &row_, &column_, &rows_, &columns_);
        alignment_ = grid.itemAt(index)->alignment();
        delete grid.takeAt(index);
        setWidget(&text);
        grid.addWidget(this, row_, column_, rows_, columns_, alignment_);
        box.installEventFilter(this);
    }

    // The text back in the grid where it was.
    void GiveBack(QGridLayout& grid)
    {
        parentWidget()->removeEventFilter(this);
        grid.removeWidget(this);
        takeWidget();
        grid.addWidget(&text_, row_, column_, rows_, columns_, alignment_);
        text_.show();
    }

    // The size of the area that keeps the box within `inner`.
    QSize SizeFor(QSize inner) const
    {
        const int barWidth = verticalScrollBar()->sizeHint().width();
        const bool down = wholeBox_.height() > inner.height();
        const int width = std::min(wholeBox_.width() + (down ? barWidth : 0), inner.width());
        const int cut = std::max(0, wholeBox_.height() - inner.height());
        const int least = 2 * text_.fontMetrics().lineSpacing();
        return {std::max(wholeText_.width() + width - wholeBox_.width(), least),
                std::max(wholeText_.height() - cut, least)};
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            QScrollBar* bar = verticalScrollBar();
            switch (key->key()) {
            case Qt::Key_PageUp: bar->triggerAction(QAbstractSlider::SliderPageStepSub); return true;
            case Qt::Key_PageDown: bar->triggerAction(QAbstractSlider::SliderPageStepAdd); return true;
            case Qt::Key_Home: bar->triggerAction(QAbstractSlider::SliderToMinimum); return true;
            case Qt::Key_End: bar->triggerAction(QAbstractSlider::SliderToMaximum); return true;
            default: break;
            }
        }
        return QScrollArea::eventFilter(watched, event);
    }

private:
    QLabel& text_;
    QSize wholeBox_;
    QSize wholeText_;
    int row_ = 0;
    int column_ = 0;
    int rows_ = 1;
    int columns_ = 1;
    Qt::Alignment alignment_;
};

TextArea* TextAreaOf(const QMessageBox& box)
{
    return dynamic_cast<TextArea*>(box.findChild<QScrollArea*>(TextAreaName, Qt::FindDirectChildrenOnly));
}

// The box lays itself out again, as it does on a layout request: it sizes
// itself to its layout, within limits of its own.
void LayOutBox(QMessageBox& box)
{
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(&box, &request);
}

} // namespace

namespace MessageTextArea {

QScrollArea* Of(const QMessageBox& box) { return TextAreaOf(box); }

bool Fit(QMessageBox& box, QSize inner)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return false;
    TextArea* area = TextAreaOf(box);
    if (!area) {
        auto* text = box.findChild<QLabel*>(MessageTextName);
        if (!text || grid->indexOf(text) < 0)
            return false;
        area = new TextArea(box, *text, *grid);
        area->show();
    }
    area->setFixedSize(area->SizeFor(inner));
    LayOutBox(box);
    // The box may hold its width below what its layout asks for: the text
    // gives up the difference.
    const int over = grid->totalMinimumSize().width() - box.width();
    if (over > 0) {
        area->setFixedWidth(area->width() - over);
        LayOutBox(box);
    }
    return true;
}

void Unfit(QMessageBox& box)
{
    TextArea* area = TextAreaOf(box);
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!area || !grid)
        return;
    area->GiveBack(*grid);
    delete area;
}

} // namespace MessageTextArea
