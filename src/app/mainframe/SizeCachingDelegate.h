#pragma once

#include <QFont>
#include <QHash>
#include <QLocale>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStyledItemDelegate>

class QAbstractItemView;
class QStyle;

// The standard item delegate of a view whose column is sized to its rows,
// keeping the size it measured for each row. Qt asks for the sizes of up to a
// thousand rows at every layout, scroll-bar update and change of the current
// row, and each answer lays the row's text out anew; here a row is laid out
// once, and answered again from what was kept until the row or the way the
// view draws it changes.
//
// Sizes are kept twice. By the row's place in the model, for what the view
// asks, until the model reports a change of data or rows. And by the row's
// text with everything else the style reads to measure it (font, picture
// size, features, alignment, direction, style), so a row whose place changed
// is not laid out again either. Both are dropped when the model is reset, the
// view's font, style or screen changes, or the program's fonts change.
class SizeCachingDelegate : public QStyledItemDelegate {
public:
    // Becomes `view`'s item delegate, a child of it.
    explicit SizeCachingDelegate(QAbstractItemView* view);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // How many rows were laid out to be measured.
    int Measured() const { return measured_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the style reads from a row's options besides its text.
    struct Look {
        QFont font;
        QSize decorationSize;
        int features = 0;
        int decorationPosition = 0;
        int decorationAlignment = 0;
        int displayAlignment = 0;
        int checkState = 0;
        int direction = 0;
        int state = 0;
        QRect rect;
        QLocale locale;
        const QWidget* widget = nullptr;
        const QStyle* style = nullptr;

        bool operator==(const Look&) const = default;
    };
    struct Kept {
        Look look;
        QSize size;
    };
    struct Place {
        const void* internal = nullptr;
        int row = 0;
        int column = 0;

        bool operator==(const Place&) const = default;
    };
    friend size_t qHash(const Place& place, size_t seed)
    {
        return qHashMulti(seed, place.internal, place.row, place.column);
    }

    static Look LookOf(const QStyleOptionViewItem& option);
    // The style's size of the row, laid out unless its text was measured in that look before.
    QSize MeasureRow(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void ForgetPlaces() { byPlace_.clear(); }
    void Forget();

    QAbstractItemView* view_;
    mutable QHash<Place, Kept> byPlace_;
    mutable QHash<QString, Kept> byText_;
    mutable int measured_ = 0;
};
