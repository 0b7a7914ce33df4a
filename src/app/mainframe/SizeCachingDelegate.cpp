#include "app/mainframe/SizeCachingDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QStyle>

SizeCachingDelegate::SizeCachingDelegate(QAbstractItemView* view) : QStyledItemDelegate(view), view_(view)
{
    view->setItemDelegate(this);
    view->installEventFilter(this);
    // Only to let go of the texts of rows that are gone.
    if (QAbstractItemModel* model = view->model())
        connect(model, &QAbstractItemModel::modelReset, this, [this] { Forget(); });
    // Fonts added to or taken from the program measure the same texts otherwise.
    connect(qApp, &QGuiApplication::fontDatabaseChanged, this, [this] { Forget(); });
}

SizeCachingDelegate::Look SizeCachingDelegate::LookOf(const QStyleOptionViewItem& option)
{
    const QWidget* widget = option.widget;
    return Look{option.font,
                option.decorationSize,
                int(option.features),
                int(option.decorationPosition),
                int(option.decorationAlignment),
                int(option.displayAlignment),
                int(option.checkState),
                int(option.direction),
                // Whether the window is active only colours a row.
                int(option.state & ~QStyle::State_Active),
                option.rect,
                option.locale,
                widget,
                widget ? widget->style() : QApplication::style()};
}

QSize SizeCachingDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // As the standard delegate measures: a size the row gives wins, else the
    // style measures the row's text and picture as they would be drawn.
    const QVariant given = index.data(Qt::SizeHintRole);
    if (given.isValid())
        return qvariant_cast<QSize>(given);
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    Look look = LookOf(row);
    // Only a wrapped text depends on the row's rectangle.
    if (!(row.features & QStyleOptionViewItem::WrapText))
        look.rect = QRect();
    const auto kept = byText_.constFind(row.text);
    if (kept != byText_.constEnd() && kept->look == look)
        return kept->size;
    ++measured_;
    const QSize size = look.style->sizeFromContents(QStyle::CT_ItemViewItem, &row, QSize(), row.widget);
    byText_.insert(row.text, Kept{look, size});
    return size;
}

bool SizeCachingDelegate::eventFilter(QObject* watched, QEvent* event)
{
    // The standard filter is for editors: the view's own keys must not reach it.
    if (watched != view_)
        return QStyledItemDelegate::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ScreenChangeInternal:
    case QEvent::ApplicationFontChange:
        Forget();
        break;
    default:
        break;
    }
    return false;
}
