#pragma once

#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

#include <QLineEdit>
class SpreadGrid;

// Draws button and list cells and reports the start and end of cell edits to the grid.
class SpreadDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    SpreadDelegate(SpreadGrid& grid, QObject* parent);

    QLineEdit* Editor() const { return m_editor; }
    // Whether the edit that ended last handed the cell text the user typed or
    // picked, as opposed to an edit opened and left (or cancelled) untouched.
    bool LastEditTyped() const { return m_lastTyped; }
    // Ends the open edit, of a text or a list cell, as leaving the cell does.
    void EndEdit();

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // The list of a list cell, showing the cell's entry.
    QWidget* CreateListEditor(QWidget* parent, const QModelIndex& index, const QStringList& items) const;

    SpreadGrid& m_grid;
    mutable QPointer<QLineEdit> m_editor;
    // The editor of the open edit, whatever the cell's type.
    mutable QPointer<QWidget> m_open;
    mutable bool m_changeMade = false;
    mutable bool m_typed = false;
    mutable bool m_lastTyped = false;
};

// The table view of the grid: passes keys and mouse presses to the grid's events first.
class SpreadView : public QTableView {
    Q_OBJECT
public:
    explicit SpreadView(SpreadGrid& grid);

    // Makes the cell one step away in that direction current, as the arrow keys do.
    void Step(int key);
    // Lays the headers and the cells out again after the header's height changed.
    void RelayoutHeaders() { updateGeometries(); }
    // True for the key press that the view is handing on to a newly opened editor.
    bool IsPassing(const QEvent* event) const { return event == m_passing; }
    // True when this Tab (or Shift+Tab) press takes the focus out of the grid
    // rather than to the next (previous) cell; false for any other key.
    bool TabLeavesGrid(int key, Qt::KeyboardModifiers modifiers);
    // Hands the focus to the control after (before) the grid in the focus chain.
    void LeaveGrid(int key, Qt::KeyboardModifiers modifiers);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    SpreadGrid& m_grid;
    const QEvent* m_passing = nullptr;
};
