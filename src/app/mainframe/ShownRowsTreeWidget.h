#pragma once

#include <QTreeWidget>

// A tree of one column sized to its rows, measuring only the rows on screen:
// a row is laid out when it first comes into view, never for a site of
// thousands of rows at once. The column keeps the width of the widest row
// shown, so that scrolling never makes it jump narrower under the user, until
// a change may have made it narrower (a row renamed or removed, a folder
// folded, another font or style): the rows on screen are then measured afresh.
class ShownRowsTreeWidget : public QTreeWidget {
public:
    explicit ShownRowsTreeWidget(QWidget* parent = nullptr);
    ~ShownRowsTreeWidget() override;

    int sizeHintForColumn(int column) const override;

protected:
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent* event) override;

private:
    void RowsChanged();

    // The widest row measured on screen since the rows last changed; 0 for none.
    mutable int widest_ = 0;
};
