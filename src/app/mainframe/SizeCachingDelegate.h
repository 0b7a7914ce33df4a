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
// keeping the sizes it measured. Qt asks for the sizes of up to a thousand
// rows at every layout, scroll-bar update and change of the current row, and
// each answer lays the row's text out anew; here a text is laid out once in
// each way of drawing it.
//
// A size is kept by the row's text with everything else the style reads to
// measure it (font, picture size, features, alignment, direction, style), all
// read from the row as it is at each question: the view asks during its own
// handling of a change, before any signal could tell this delegate. The sizes
// are dropped when the model is reset, the view's font, style or screen
// changes, or the program's fonts change.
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

    static Look LookOf(const QStyleOptionViewItem& option);
    void Forget() { byText_.clear(); }

    QAbstractItemView* view_;
    mutable QHash<QString, Kept> byText_;
    mutable int measured_ = 0;
};
