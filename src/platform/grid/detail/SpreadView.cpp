/*
 * Connects the Qt table view to the grid: the delegate draws the cells, opens and closes their
 * editors and reports edits and clicks, while the view decides where keys and mouse presses go.
 * Keys reach the view's keyPressEvent when no editor has the focus and the delegate's eventFilter
 * when one has, and both offer them to HandleKey and use the same rule for Tab leaving the grid.
 * An edit runs from createEditor through one or more setModelData calls to destroyEditor, with
 * flags in the delegate carrying its outcome. Qt indexes count from 0 and the grid's columns and
 * rows from 1, hence the + 1 in calls and signals.
 */
#include "platform/grid/detail/SpreadView.h"

#include "platform/grid/SpreadGrid.h"
#include "platform/grid/detail/SpreadHeaderView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Whether the keys, just gone from an editor, went to its own document
// window's frame, or the window is going out of sight.
bool StaysInWindow(const QWidget& editor)
{
    // The nearest enclosing document window decides. An editor outside any such window gets false,
    // so losing the focus ends its edit in the usual way.
    for (const QWidget* w = editor.parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (const auto* frame = qobject_cast<const QMdiSubWindow*>(w))
            return QApplication::focusWidget() == frame || frame->isMinimized() || !frame->isVisible();
    return false;
}

// Style takes the column before the row: the index at row 0, column 2 asks for Style(3, 1). A
// foreign model or a cell with no type set gives the default type.
SpreadCellType TypeAt(const QModelIndex& index)
{
    const auto* model = qobject_cast<const SpreadModel*>(index.model());
    if (!model)
        return {};
    return model->Style(index.column() + 1, index.row() + 1).type.value_or(SpreadCellType{});
}

bool LockedAt(const QModelIndex& index)
{
    const auto* model = qobject_cast<const SpreadModel*>(index.model());
    return model && model->Style(index.column() + 1, index.row() + 1).locked.value_or(false);
}

bool IsArrow(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}

bool IsTab(int key)
{
    return key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

// Shift+Tab can come as Key_Backtab or as Key_Tab with Shift held, so both forms count.
bool IsBackwardTab(int key, Qt::KeyboardModifiers modifiers)
{
    return key == Qt::Key_Backtab || (key == Qt::Key_Tab && (modifiers & Qt::ShiftModifier));
}

// Cell order as Tab walks it: along the row, then down.
bool CellBefore(const QModelIndex& a, const QModelIndex& b)
{
    return a.row() < b.row() || (a.row() == b.row() && a.column() < b.column());
}

} // namespace

SpreadDelegate::SpreadDelegate(SpreadGrid& grid, QObject* parent) : QStyledItemDelegate(parent), m_grid(grid)
{
}

void SpreadDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const SpreadCellType type = TypeAt(index);
    if (type.kind == SpreadCellType::ComboBox) {
        // The text, and the list's arrow at the right.
        QStyleOptionViewItem text = option;
        // The arrow takes a strip as wide as the row is high, at most 16 pixels. With the right
        // edge at 99 and a height of 20, the text ends at 83 and the arrow covers 84 to 99.
        const int arrow = std::min(option.rect.height(), 16);
        text.rect.setRight(option.rect.right() - arrow);
        QStyledItemDelegate::paint(painter, text, index);
        QStyleOption mark;
        mark.rect = QRect(option.rect.right() - arrow + 1, option.rect.top(), arrow, option.rect.height());
        mark.palette = option.palette;
        mark.state = option.state & QStyle::State_Enabled;
        const QWidget* widget = option.widget;
        (widget ? widget->style() : QApplication::style())->drawPrimitive(QStyle::PE_IndicatorArrowDown, &mark,
                                                                          painter, widget);
        return;
    }
    if (type.kind != SpreadCellType::Button) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The button is drawn by the style from the cell type's text; the cell's own value is not
    // shown.
    QStyleOptionButton button;
    button.rect = option.rect.adjusted(1, 1, -1, -1);
    button.text = type.buttonText;
    button.state = option.state & QStyle::State_Enabled ? QStyle::State_Enabled | QStyle::State_Raised : QStyle::State_Raised;
    const QWidget* widget = option.widget;
    (widget ? widget->style() : QApplication::style())->drawControl(QStyle::CE_PushButton, &button, painter, widget);
}

// Starts an edit. The flags are cleared before EditMode is emitted with 1, so a handler sees the
// state of the new edit; destroyEditor emits the matching 0. m_open is set for both kinds of
// editor, m_editor for a line edit only.
QWidget* SpreadDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const SpreadCellType type = TypeAt(index);
    if (type.kind == SpreadCellType::ComboBox)
        return CreateListEditor(parent, index, type.items);
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    // A length of 0 or less leaves QLineEdit's own limit in place.
    if (type.kind == SpreadCellType::Edit && type.maxLength > 0)
        editor->setMaxLength(type.maxLength);
    if (type.kind == SpreadCellType::Number)
        editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_editor = editor;
    m_open = editor;
    m_changeMade = false;
    m_typed = false;
    emit m_grid.EditMode(index.column() + 1, index.row() + 1, 1, false);
    return editor;
}

QWidget* SpreadDelegate::CreateListEditor(QWidget* parent, const QModelIndex& index, const QStringList& items) const
{
    auto* list = new QComboBox(parent);
    list->addItems(items);
    // The list stays open over several picks and handlers run in between, so the cell is held by a
    // persistent index, which follows inserted or removed rows and turns invalid if the cell goes.
    const QPersistentModelIndex cell(index);
    // Each pick (from the open list or with the arrow keys) reaches the cell at
    // once; Enter or leaving the cell ends the edit.
    connect(list, &QComboBox::activated, this, [this, list, cell](int) {
        // The view answers commitData by calling setModelData before the emit returns, so a
        // ComboSelChange handler already finds the new text in the cell. The cast is needed
        // because this method is const and the signal is not.
        emit const_cast<SpreadDelegate*>(this)->commitData(list);
        if (cell.isValid())
            emit m_grid.ComboSelChange(cell.column() + 1, cell.row() + 1);
    });
    m_open = list;
    m_changeMade = false;
    m_typed = false;
    emit m_grid.EditMode(index.column() + 1, index.row() + 1, 1, false);
    return list;
}

void SpreadDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        // A text that is not in the list gives -1, which leaves nothing chosen. Setting the index
        // from code does not fire activated, so filling the list commits nothing.
        list->setCurrentIndex(list->findText(index.data(Qt::EditRole).toString()));
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

// May run several times in one edit, as each pick from a list commits. The flags therefore only
// ever go from false to true here: picking B and then the old A again still counts as a change.
void SpreadDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    QString text;
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        text = line->text();
        // isModified is true after the user's typing and false after setText, so opening an editor
        // and leaving it does not count as typed.
        m_typed = m_typed || line->isModified();
    } else if (auto* list = qobject_cast<QComboBox*>(editor)) {
        text = list->currentText();
        m_typed = true;
    } else {
        return;
    }
    const QString before = model->data(index, Qt::EditRole).toString();
    model->setData(index, text, Qt::EditRole);
    // The value is read back rather than compared with the text, since the model may store
    // something else than it was given.
    m_changeMade = m_changeMade || model->data(index, Qt::EditRole).toString() != before;
}

void SpreadDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    // The outcome is taken and the flags reset before EditMode goes out as the last step, so a
    // handler that starts another edit does not have its state wiped. m_lastTyped keeps whether
    // the user typed beyond the end of the edit.
    const bool changed = m_changeMade;
    m_changeMade = false;
    m_lastTyped = m_typed;
    m_typed = false;
    // Cleared only if they still point at this editor; another one may have been opened meanwhile.
    if (m_editor == editor)
        m_editor = nullptr;
    if (m_open == editor)
        m_open = nullptr;
    QStyledItemDelegate::destroyEditor(editor, index);
    emit m_grid.EditMode(index.column() + 1, index.row() + 1, 0, changed);
}

// Ends an open edit from code and keeps its text; does nothing when no editor is open. The commit
// has to come first, as closing leads to destroyEditor.
void SpreadDelegate::EndEdit()
{
    if (QWidget* editor = m_open) {
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool SpreadDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                 const QModelIndex& index)
{
    const SpreadCellType type = TypeAt(index);
    if (type.kind != SpreadCellType::Button && type.kind != SpreadCellType::CheckBox)
        return QStyledItemDelegate::editorEvent(event, model, option, index);

    // A click anywhere in the cell, or Space on it, presses the button or flips the tick.
    bool act = false;
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        act = mouse->button() == Qt::LeftButton && option.rect.contains(mouse->position().toPoint());
    } else if (event->type() == QEvent::KeyPress) {
        act = static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
    } else if (event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::MouseButtonPress) {
        // A press is left to the view, which makes the cell current. A double click is consumed so
        // that the view does not take it as a wish to edit; the releases around it still act one
        // by one.
        return event->type() == QEvent::MouseButtonDblClick;
    }
    // Locked cells end here: neither is the button reported nor the tick changed.
    if (!act || LockedAt(index))
        return false;
    if (type.kind == SpreadCellType::Button) {
        emit m_grid.ButtonClicked(index.column() + 1, index.row() + 1, 0);
    } else {
        // Anything but a full tick, so also an empty or partial state, becomes ticked.
        const bool ticked = model->data(index, Qt::CheckStateRole).toInt() == Qt::Checked;
        model->setData(index, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
    return true;
}

// Sees the events of an open editor before the editor does; true stops an event there, false lets
// the editor have it.
bool SpreadDelegate::eventFilter(QObject* object, QEvent* event)
{
    // The keys gone to the editor's own document window (its title bar
    // clicked, the window minimised) have not left the cell: the edit stays
    // open with what is typed, to end as the user leaves the cell.
    if (event->type() == QEvent::FocusOut && object->isWidgetType() && StaysInWindow(*static_cast<QWidget*>(object)))
        return false;
    if (event->type() != QEvent::KeyPress)
        return QStyledItemDelegate::eventFilter(object, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (auto* editor = qobject_cast<QLineEdit*>(object)) {
        // A key that opened the editor has been through HandleKey in keyPressEvent already and is
        // then handed on to the editor. The test for passing comes first so that the grid is not
        // asked twice about one key.
        if (!m_grid.m_view->IsPassing(event) && !m_grid.HandleKey(key->key(), key->modifiers(), key->text()))
            return true;
        if (IsArrow(key->key()) && !(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) {
            const bool vertical = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
            if (!m_grid.ArrowsExitEditMode())
                return vertical; // the caret moves; up and down do nothing
            // Commit, close, then step: the text must be stored while the editor exists and before
            // the current cell changes.
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            m_grid.m_view->Step(key->key());
            return true;
        }
    }
    auto* editor = qobject_cast<QWidget*>(object);
    // Lists come here directly, line edits after the arrow keys. The question is asked while the
    // edited cell is still the current one, as the answer depends on it.
    if (editor && m_grid.m_view->TabLeavesGrid(key->key(), key->modifiers())) {
        // The edit ends as Tab ends it anywhere, but no cell opens an editor.
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        m_grid.m_view->LeaveGrid(key->key(), key->modifiers());
        return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

SpreadView::SpreadView(SpreadGrid& grid) : QTableView(&grid), m_grid(grid)
{
    setHorizontalHeader(new SpreadHeaderView(this));
}

// Moves the current cell as the arrow key would without an editor. Any key other than up, down and
// left counts as right, so callers check with IsArrow first.
void SpreadView::Step(int key)
{
    const CursorAction action = key == Qt::Key_Up ? MoveUp
        : key == Qt::Key_Down                      ? MoveDown
        : key == Qt::Key_Left                      ? MoveLeft
                                                   : MoveRight;
    const QModelIndex next = moveCursor(action, Qt::NoModifier);
    if (next.isValid())
        setCurrentIndex(next);
}

// Only answers whether this key would take the focus out of the grid; moveCursor computes a target
// without going there. LeaveGrid does the move.
bool SpreadView::TabLeavesGrid(int key, Qt::KeyboardModifiers modifiers)
{
    if (!IsTab(key))
        return false;
    // Ctrl+Tab is the way out of a grid from any cell, and a list of rows
    // has no cells to walk.
    if ((modifiers & Qt::ControlModifier) || m_grid.m_mode == SpreadOperationMode::SingleSelect)
        return true;
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return false; // Tab enters the first cell
    // From the last cell Tab would wrap round to the first (Shift+Tab from
    // the first to the last): it leaves instead, so no user is kept inside.
    const bool backward = IsBackwardTab(key, modifiers);
    const QModelIndex next = moveCursor(backward ? MovePrevious : MoveNext, Qt::NoModifier);
    // A step forward that lands earlier, or a step back that lands later, has wrapped. With 2 rows
    // of 3 columns, Tab from row 1, column 2 gives row 0, column 0 and leaves; from row 0, column
    // 2 it gives row 1, column 0 and stays.
    return !next.isValid() || next == current || (backward ? CellBefore(current, next) : CellBefore(next, current));
}

// The class name in the call matters: the item view's own focusNextPrevChild turns the move back
// into a Tab key press for this view while Tab navigation is on.
void SpreadView::LeaveGrid(int key, Qt::KeyboardModifiers modifiers)
{
    // The focus chain as QWidget walks it, past the cells' own Tab handling.
    QWidget::focusNextPrevChild(!IsBackwardTab(key, modifiers));
}

// The order counts: the grid's HandleKey can swallow any key, then Tab may leave, then come the
// clipboard keys, and what remains goes to QTableView.
void SpreadView::keyPressEvent(QKeyEvent* event)
{
    if (!m_grid.HandleKey(event->key(), event->modifiers(), event->text())) {
        event->accept();
        return;
    }
    if (TabLeavesGrid(event->key(), event->modifiers())) {
        LeaveGrid(event->key(), event->modifiers());
        event->accept();
        return;
    }
    const bool copy = event->matches(QKeySequence::Copy);
    const bool paste = event->matches(QKeySequence::Paste);
    const bool cut = event->matches(QKeySequence::Cut);
    if (copy || paste || cut) {
        // Without the grid's own clipboard keys the window decides what they do.
        if (m_grid.AutoClipboard()) {
            if (copy)
                m_grid.CopyToClipboard();
            else if (paste)
                m_grid.PasteFromClipboard();
            else
                m_grid.CutToClipboard();
        }
        // Accepted and not passed on, so the item view's own copying of the current cell never
        // runs.
        event->accept();
        return;
    }
    // Set before the base class handles the key, so that code reacting to the new selection finds
    // the right kind.
    if (event->matches(QKeySequence::SelectAll))
        m_grid.m_selectKind = SpreadGrid::SelectKind::All;
    else
        m_grid.m_selectKind = SpreadGrid::SelectKind::Cells;
    // Marks the event while the base class has it: the key may open an editor and be sent on to
    // it, which brings the same event to the delegate's eventFilter. It is cleared at once, as the
    // pointer means nothing after the event.
    m_passing = event;
    QTableView::keyPressEvent(event);
    m_passing = nullptr;
}

void SpreadView::mousePressEvent(QMouseEvent* event)
{
    // Left is 1, right is 2 and any other button is 4.
    const int button = event->button() == Qt::LeftButton ? 1 : event->button() == Qt::RightButton ? 2 : 4;
    const QPoint at = event->position().toPoint();
    // Sent before the base class moves the current cell, so a handler still finds the previous
    // cell current. The position is in pixels of the viewport.
    emit m_grid.MouseDown(button, SpreadGrid::ShiftMask(event->modifiers()), at.x(), at.y());
    m_grid.m_selectKind = SpreadGrid::SelectKind::Cells;
    QTableView::mousePressEvent(event);
}
