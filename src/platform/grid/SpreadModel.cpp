/*
 * Holds the grid's texts, headers, settings and pictures, and serves them to Qt views. Grid rows
 * and columns count from 1, while the column stores and Qt indexes count from 0, so methods
 * convert at that border. A view reads through data(), which combines Style() with a column's
 * text. A user's edit enters by setData(), which checks it against the cell's type before
 * SetText(); program writes call SetText() directly and skip that check. Cell changes are
 * announced through NotifyCells(), which is silent while m_notify is off, and SetNotify(true) then
 * makes up for it.
 */
#include "platform/grid/SpreadModel.h"

#include <QFont>
#include <QLocale>

#include <algorithm>

namespace {

// Each field has its own mark for "not given": an unset optional, an invalid colour or alignment
// 0. A lock of false counts as given, so one cell can be unlocked inside a locked column.
bool HasField(const SpreadCellStyle& s, SpreadStyleField f)
{
    switch (f) {
    case SpreadStyleField::Lock: return s.locked.has_value();
    case SpreadStyleField::BackColor: return s.backColor.isValid();
    case SpreadStyleField::ForeColor: return s.foreColor.isValid();
    case SpreadStyleField::Bold: return s.bold.has_value();
    case SpreadStyleField::Type: return s.type.has_value();
    case SpreadStyleField::Align: return s.alignment != 0;
    }
    return false;
}

// Copies the field even when it is not given in the source. SetStyle relies on this: copying from
// an empty style erases the field.
void CopyField(SpreadCellStyle& to, const SpreadCellStyle& from, SpreadStyleField f)
{
    switch (f) {
    case SpreadStyleField::Lock: to.locked = from.locked; break;
    case SpreadStyleField::BackColor: to.backColor = from.backColor; break;
    case SpreadStyleField::ForeColor: to.foreColor = from.foreColor; break;
    case SpreadStyleField::Bold: to.bold = from.bold; break;
    case SpreadStyleField::Type: to.type = from.type; break;
    case SpreadStyleField::Align: to.alignment = from.alignment; break;
    }
}

// Unlike CopyField, leaves the target's value alone where the source gives none. A new style field
// must be added to this list as well as to both switches, or Style() would never pass it on from a
// column, row or cell.
void Overlay(SpreadCellStyle& to, const SpreadCellStyle& from)
{
    for (auto f : {SpreadStyleField::Lock, SpreadStyleField::BackColor, SpreadStyleField::ForeColor,
                   SpreadStyleField::Bold, SpreadStyleField::Type, SpreadStyleField::Align})
        if (HasField(from, f))
            CopyField(to, from, f);
}

// Column headers read A, B, ..., Z, AA, AB, ... until the program names them.
QString ColumnLetters(int32_t col)
{
    // The letters have no zero digit, hence the col - 1 in both the remainder and the division.
    // For 28, 27 % 26 = 1 gives B and 27 / 26 = 1 leaves A, so the result is AB; 702 gives ZZ. The
    // last letter is found first, so each one is prepended.
    QString letters;
    for (; col > 0; col = (col - 1) / 26)
        letters.prepend(QChar(u'A' + (col - 1) % 26));
    return letters;
}

} // namespace

SpreadModel::SpreadModel(QObject* parent) : QAbstractTableModel(parent)
{
}

// Qt needs the begin call before the data changes and the end call after it, with model rows
// counted from 0: growing from 5 to 8 rows announces 5 to 7, and shrinking from 8 to 5 announces
// the same range. These calls are sent even while m_notify is off, since views must learn of a
// changed shape.
void SpreadModel::SetMaxRows(int32_t rows)
{
    rows = std::max(rows, 0);
    if (rows == m_maxRows)
        return;
    if (rows > m_maxRows)
        beginInsertRows({}, m_maxRows, rows - 1);
    else
        beginRemoveRows({}, rows, m_maxRows - 1);
    for (auto& column : m_columns)
        column.SetRowCount(rows);
    // Entries keyed by a removed row must go, or they would reappear on a new row when the grid
    // grows again. Cell keys hold the row in their low 32 bits.
    if (rows < m_maxRows) {
        for (auto it = m_rowHeaders.begin(); it != m_rowHeaders.end();)
            it = it.key() > rows ? m_rowHeaders.erase(it) : std::next(it);
        for (auto it = m_rowStyles.begin(); it != m_rowStyles.end();)
            it = it.key() > rows ? m_rowStyles.erase(it) : std::next(it);
        for (auto it = m_cellStyles.begin(); it != m_cellStyles.end();)
            it = int32_t(it.key() & 0xFFFFFFFFu) > rows ? m_cellStyles.erase(it) : std::next(it);
        for (auto it = m_pictures.begin(); it != m_pictures.end();)
            it = int32_t(it.key() & 0xFFFFFFFFu) > rows ? m_pictures.erase(it) : std::next(it);
    }
    // The direction is taken before m_maxRows is overwritten, and m_maxRows is set before the end
    // call because views then ask rowCount() for the new size.
    const bool grow = rows > m_maxRows;
    m_maxRows = rows;
    if (grow)
        endInsertRows();
    else
        endRemoveRows();
}

// MaxCols() is the size of m_columns, so the old count is read before the resize. The header and
// column style vectors must keep the same length, as other methods index them after checking only
// MaxCols().
void SpreadModel::SetMaxCols(int32_t cols)
{
    cols = std::max(cols, 0);
    const int32_t old = MaxCols();
    if (cols == old)
        return;
    if (cols > old)
        beginInsertColumns({}, old, cols - 1);
    else
        beginRemoveColumns({}, cols, old - 1);
    m_columns.resize(size_t(cols));
    // A new column store needs the grid's row count first, because it ignores writes to rows
    // beyond its own count.
    for (int32_t c = old; c < cols; ++c)
        m_columns[size_t(c)].SetRowCount(m_maxRows);
    m_columnHeaders.resize(size_t(cols));
    m_columnStyles.resize(size_t(cols));
    if (cols < old) {
        for (auto it = m_cellStyles.begin(); it != m_cellStyles.end();)
            it = int32_t(it.key() >> 32) > cols ? m_cellStyles.erase(it) : std::next(it);
        endRemoveColumns();
    } else {
        endInsertColumns();
    }
}

// A column header that was never named reads as empty here, and so does an unset row header. The
// default letters and numbers are made only in headerData().
QString SpreadModel::Text(int32_t col, int32_t row) const
{
    if (col < 0 || col > MaxCols() || row < 0 || row > m_maxRows)
        return {};
    if (row == 0)
        return col == 0 ? QString() : m_columnHeaders[size_t(col - 1)].value_or(QString());
    if (col == 0)
        return m_rowHeaders.value(row);
    return m_columns[size_t(col - 1)].Text(row - 1);
}

// Cells are asked in their store without building a string; headers and positions outside the grid
// go through Text().
bool SpreadModel::HasText(int32_t col, int32_t row) const
{
    if (col < 1 || col > MaxCols() || row < 1 || row > m_maxRows)
        return !Text(col, row).isEmpty();
    return !m_columns[size_t(col - 1)].IsEmpty(row - 1);
}

// Writes without looking at the cell's type or lock and without emitting CellEdited; that is left
// to setData().
void SpreadModel::SetText(int32_t col, int32_t row, const QString& text)
{
    // Cells first and lean: a window fills millions of them in a row.
    if (col >= 1 && col <= MaxCols() && row >= 1 && row <= m_maxRows) {
        m_columns[size_t(col - 1)].SetText(row - 1, text);
        if (m_notify)
            NotifyCells(col, row, col, row);
        return;
    }
    SetHeaderText(col, row, text);
}

void SpreadModel::SetPicture(int32_t col, int32_t row, const QImage& picture)
{
    if (col < 1 || col > MaxCols() || row < 1 || row > m_maxRows)
        return;
    if (picture.isNull()) {
        // Removing a picture that is not there changes nothing, so no notice is sent.
        if (m_pictures.remove(Key(col, row)) == 0)
            return;
    } else {
        m_pictures.insert(Key(col, row), picture);
    }
    if (m_notify)
        NotifyCells(col, row, col, row);
}

QImage SpreadModel::Picture(int32_t col, int32_t row) const
{
    return m_pictures.value(Key(col, row));
}

void SpreadModel::SetHeaderText(int32_t col, int32_t row, const QString& text)
{
    if (col < 0 || col > MaxCols() || row < 0 || row > m_maxRows || (col == 0 && row == 0))
        return;
    // An empty text differs by header kind: a column keeps it as its name and shows a blank
    // header, while a row drops its entry and shows its number again.
    if (row == 0) {
        m_columnHeaders[size_t(col - 1)] = text;
        // Nothing is recorded while notices are off, since SetNotify(true) announces all column
        // headers anyway.
        if (m_notify)
            emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
        return;
    }
    if (text.isEmpty())
        m_rowHeaders.remove(row);
    else
        m_rowHeaders.insert(row, text);
    if (m_notify) {
        emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
    } else {
        // Widens one range over all rows written so far: headers of grid rows 5 and 900 give model
        // rows 4 to 899.
        m_rowHeadersChanged.first = std::min(m_rowHeadersChanged.first, row - 1);
        m_rowHeadersChanged.last = std::max(m_rowHeadersChanged.last, row - 1);
    }
}

// Clears texts only; settings and pictures stay. The area is first cut to the grid, and an area
// wholly outside does nothing.
void SpreadModel::ClearTexts(int32_t col, int32_t row, int32_t col2, int32_t row2)
{
    col = std::max(col, 1);
    row = std::max(row, 1);
    col2 = std::min(col2, MaxCols());
    row2 = std::min(row2, m_maxRows);
    if (col > col2 || row > row2)
        return;
    for (int32_t c = col; c <= col2; ++c)
        m_columns[size_t(c - 1)].ClearRows(row - 1, row2 - row + 1);
    NotifyCells(col, row, col2, row2);
}

// Moves texts only; settings and pictures stay where they are. Texts that would land right of the
// last column or below the last row are lost, and their source cells are still emptied.
void SpreadModel::MoveBlock(int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t destCol, int32_t destRow)
{
    col = std::max(col, 1);
    row = std::max(row, 1);
    col2 = std::min(col2, MaxCols());
    row2 = std::min(row2, m_maxRows);
    if (col > col2 || row > row2 || destCol < 1 || destRow < 1)
        return;
    const int32_t width = col2 - col + 1;
    // Columns are moved in the order that never overwrites a column still to be moved.
    for (int32_t i = 0; i < width; ++i) {
        // Moving columns 1 to 3 to column 2 runs k = 2, 1, 0, that is 3 to 4, 2 to 3, 1 to 2.
        // Ascending order would overwrite column 2 before it was read. A move to the left runs the
        // other way.
        const int32_t k = destCol > col ? width - 1 - i : i;
        const int32_t from = col + k;
        const int32_t to = destCol + k;
        SpreadTextStore& source = m_columns[size_t(from - 1)];
        if (to > MaxCols())
            source.ClearRows(row - 1, row2 - row + 1);
        else
            SpreadTextStore::MoveRows(source, row - 1, row2 - row + 1, m_columns[size_t(to - 1)], destRow - 1);
    }
    NotifyCells(1, 1, MaxCols(), m_maxRows);
}

// Works out the new row order from one column, then applies it to the texts, row settings, cell
// settings and pictures, which must all use the same order. Views hear of changed cells and not of
// moved rows, so a selection stays at its position instead of following its row.
void SpreadModel::SortRows(int32_t col, bool ascending)
{
    if (col < 1 || col > MaxCols() || m_maxRows < 2)
        return;
    struct SortKey {
        int kind; // 0 number, 1 text, 2 empty
        double number;
        QString text;
    };
    const SpreadTextStore& keyColumn = m_columns[size_t(col - 1)];
    std::vector<SortKey> keys(static_cast<size_t>(m_maxRows));
    for (int32_t r = 0; r < m_maxRows; ++r) {
        SortKey& key = keys[size_t(r)];
        key.text = keyColumn.Text(r);
        bool ok = false;
        // The C locale makes the order independent of the user's regional settings. Blanks around
        // a number are ignored, but a text of blanks alone is not empty and sorts as text.
        key.number = key.text.isEmpty() ? 0.0 : QLocale::c().toDouble(key.text.trimmed(), &ok);
        key.kind = key.text.isEmpty() ? 2 : ok ? 0 : 1;
    }
    // order[new row] = old row, both from 0.
    std::vector<int32_t> order(static_cast<size_t>(m_maxRows));
    for (int32_t r = 0; r < m_maxRows; ++r)
        order[size_t(r)] = r;
    std::stable_sort(order.begin(), order.end(), [&keys, ascending](int32_t a, int32_t b) {
        const SortKey& x = keys[size_t(a)];
        const SortKey& y = keys[size_t(b)];
        // Descending turns numbers and texts about; empty cells stay last.
        const auto rank = [ascending](int kind) { return kind == 2 || ascending ? kind : 1 - kind; };
        // With "10", "9", "abc" and an empty cell, ascending gives 9, 10, abc, empty, and
        // descending gives abc, 10, 9, empty.
        if (x.kind != y.kind)
            return rank(x.kind) < rank(y.kind);
        if (x.kind == 2)
            return false;
        if (x.kind == 0)
            return ascending ? x.number < y.number : y.number < x.number;
        // Compares by character code and case, so "B" comes before "a" when ascending.
        const int c = x.text.compare(y.text);
        return ascending ? c < 0 : c > 0;
    });
    // The inverse of order: {2, 0, 1} becomes {1, 2, 0}. Texts are fetched by new row, but
    // settings and pictures are keyed by their old row and need to look up the new one.
    std::vector<int32_t> newRowOf(static_cast<size_t>(m_maxRows));
    for (int32_t r = 0; r < m_maxRows; ++r)
        newRowOf[size_t(order[size_t(r)])] = r;

    std::vector<QString> texts(static_cast<size_t>(m_maxRows));
    // A column is read whole before it is cleared, since writing in place would destroy texts
    // still to be read. The buffer is shared, so one column at a time is held twice. Writing back
    // from the top lets the store append instead of shifting bytes.
    for (SpreadTextStore& column : m_columns) {
        for (int32_t r = 0; r < m_maxRows; ++r)
            texts[size_t(r)] = column.Text(order[size_t(r)]);
        column.ClearRows(0, m_maxRows);
        for (int32_t r = 0; r < m_maxRows; ++r)
            if (!texts[size_t(r)].isEmpty())
                column.SetText(r, texts[size_t(r)]);
        column.Squeeze();
    }
    // Grid rows count from 1 in the settings' keys.
    const auto moved = [&newRowOf](int32_t row) { return newRowOf[size_t(row - 1)] + 1; };
    QHash<int32_t, SpreadCellStyle> rowStyles;
    for (auto it = m_rowStyles.cbegin(); it != m_rowStyles.cend(); ++it)
        rowStyles.insert(it.key() >= 1 && it.key() <= m_maxRows ? moved(it.key()) : it.key(), *it);
    m_rowStyles.swap(rowStyles);
    // Builds a second hash because a changed key could collide with an entry not yet moved. The
    // generic parameter lets it serve both the style and the picture hash.
    const auto remapCells = [&](auto& cells) {
        std::remove_reference_t<decltype(cells)> result;
        for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
            const int32_t c = int32_t(it.key() >> 32);
            const int32_t r = int32_t(it.key() & 0xFFFFFFFFu);
            result.insert(r >= 1 && r <= m_maxRows ? Key(c, moved(r)) : it.key(), *it);
        }
        cells.swap(result);
    };
    remapCells(m_cellStyles);
    remapCells(m_pictures);
    NotifyCells(1, 1, MaxCols(), m_maxRows);
}

// Counts up to the last row with text in any column, so empty rows in between are included; 0
// means no cell has text. Settings and pictures do not count.
int32_t SpreadModel::DataRowCount() const
{
    int32_t last = -1;
    for (const auto& column : m_columns)
        last = std::max(last, column.LastUsedRow());
    return last + 1;
}

// Takes only the named field from value. If that field is not given there, the setting is removed
// at this level and wider settings show through again.
void SpreadModel::SetStyle(int32_t col, int32_t row, SpreadStyleField field, const SpreadCellStyle& value)
{
    // A setting for a wider range replaces the narrower ones it covers.
    if (col < 0 && row < 0) {
        CopyField(m_gridStyle, value, field);
        for (auto& s : m_columnStyles)
            CopyField(s, {}, field);
        for (auto& s : m_rowStyles)
            CopyField(s, {}, field);
        for (auto& s : m_cellStyles)
            CopyField(s, {}, field);
        NotifyCells(1, 1, MaxCols(), m_maxRows);
    } else if (row < 0) {
        if (col < 1 || col > MaxCols())
            return;
        // Row settings are left alone here, and Style() applies them after the column's, so a row
        // that has this field still wins in its cells.
        CopyField(m_columnStyles[size_t(col - 1)], value, field);
        for (auto it = m_cellStyles.begin(); it != m_cellStyles.end(); ++it)
            if (int32_t(it.key() >> 32) == col)
                CopyField(*it, {}, field);
        NotifyCells(col, 1, col, m_maxRows);
    } else if (col < 0) {
        if (row < 1 || row > m_maxRows)
            return;
        CopyField(m_rowStyles[row], value, field);
        for (auto it = m_cellStyles.begin(); it != m_cellStyles.end(); ++it)
            if (int32_t(it.key() & 0xFFFFFFFFu) == row)
                CopyField(*it, {}, field);
        NotifyCells(1, row, MaxCols(), row);
    } else {
        if (col < 1 || col > MaxCols() || row < 1 || row > m_maxRows)
            return;
        CopyField(m_cellStyles[Key(col, row)], value, field);
        NotifyCells(col, row, col, row);
    }
}

// Lays the levels over each other from widest to narrowest, field by field: a column that is
// yellow and bold crossed by a red row gives red and bold. Views cause this for most roles of each
// cell they paint, so empty hashes are skipped before a lookup.
SpreadCellStyle SpreadModel::Style(int32_t col, int32_t row) const
{
    SpreadCellStyle style = m_gridStyle;
    if (col >= 1 && col <= MaxCols())
        Overlay(style, m_columnStyles[size_t(col - 1)]);
    if (!m_rowStyles.isEmpty()) {
        const auto it = m_rowStyles.constFind(row);
        if (it != m_rowStyles.cend())
            Overlay(style, *it);
    }
    if (!m_cellStyles.isEmpty()) {
        const auto it = m_cellStyles.constFind(Key(col, row));
        if (it != m_cellStyles.cend())
            Overlay(style, *it);
    }
    return style;
}

void SpreadModel::SetLockBackColor(const QColor& color)
{
    m_lockBackColor = color;
    NotifyCells(1, 1, MaxCols(), m_maxRows);
}

// A plain switch, not a counter: one call with true ends any number of calls with false. m_notify
// must be set before NotifyCells() runs, or the refresh itself would be dropped.
void SpreadModel::SetNotify(bool on)
{
    if (on == m_notify)
        return;
    m_notify = on;
    if (on) {
        for (auto& column : m_columns)
            column.Squeeze();
        NotifyCells(1, 1, MaxCols(), m_maxRows);
        if (MaxCols() > 0)
            emit headerDataChanged(Qt::Horizontal, 0, MaxCols() - 1);
        // Only the row headers written meanwhile: a header walks every section
        // of the range it is told of, and the grid may have millions of rows.
        const int32_t last = std::min(m_rowHeadersChanged.last, m_maxRows - 1);
        // With no header written, first is INT32_MAX and last is -1, so nothing is sent. The same
        // holds if the rows written have been removed since.
        if (m_rowHeadersChanged.first <= last)
            emit headerDataChanged(Qt::Vertical, m_rowHeadersChanged.first, last);
        m_rowHeadersChanged = {};
    }
}

// Callers may pass the whole grid even when it has no rows or columns: 1 to 0 is an empty range
// and sends nothing.
void SpreadModel::NotifyCells(int32_t col, int32_t row, int32_t col2, int32_t row2)
{
    if (m_notify && col <= col2 && row <= row2 && col >= 1 && row >= 1)
        emit dataChanged(index(row - 1, col - 1), index(row2 - 1, col2 - 1));
}

size_t SpreadModel::StorageBytes() const
{
    size_t bytes = 0;
    for (const auto& column : m_columns)
        bytes += sizeof(SpreadTextStore) + column.StorageBytes();
    return bytes;
}

int SpreadModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_maxRows;
}

int SpreadModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : MaxCols();
}

QVariant SpreadModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int32_t col = index.column() + 1;
    const int32_t row = index.row() + 1;
    switch (role) {
    case Qt::DisplayRole: {
        const SpreadCellStyle style = Style(col, row);
        // The text of a check box is its state and would otherwise be drawn as a 1 or 0 beside the
        // tick. EditRole still returns it.
        if (style.type && (style.type->kind == SpreadCellType::CheckBox || style.type->kind == SpreadCellType::Button))
            return {};
        return m_columns[size_t(col - 1)].Text(row - 1);
    }
    case Qt::EditRole:
        return m_columns[size_t(col - 1)].Text(row - 1);
    case Qt::CheckStateRole: {
        const SpreadCellStyle style = Style(col, row);
        if (!style.type || style.type->kind != SpreadCellType::CheckBox)
            return {};
        // Only the exact text "1" is ticked; an empty cell or any other text shows as not ticked.
        return m_columns[size_t(col - 1)].Text(row - 1) == u"1" ? Qt::Checked : Qt::Unchecked;
    }
    case Qt::BackgroundRole: {
        const SpreadCellStyle style = Style(col, row);
        if (style.backColor.isValid())
            return style.backColor;
        // The lock colour is a fallback: a colour given at any level, even for the whole grid,
        // comes first.
        if (style.locked.value_or(false) && m_lockBackColor.isValid())
            return m_lockBackColor;
        return {};
    }
    case Qt::ForegroundRole: {
        const QColor fore = Style(col, row).foreColor;
        return fore.isValid() ? QVariant(fore) : QVariant();
    }
    case Qt::FontRole: {
        if (!Style(col, row).bold.value_or(false))
            return {};
        QFont font;
        font.setBold(true);
        return font;
    }
    case Qt::DecorationRole: {
        const auto it = m_pictures.constFind(Key(col, row));
        return it == m_pictures.constEnd() ? QVariant() : QVariant(*it);
    }
    case Qt::TextAlignmentRole: {
        const SpreadCellStyle style = Style(col, row);
        if (style.alignment != 0)
            return style.alignment;
        if (style.type && style.type->kind == SpreadCellType::Number)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    default:
        return {};
    }
}

// Returns false and writes nothing when the input is refused, so the cell keeps its text.
bool SpreadModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // flags() grants neither flag to locked cells and buttons, so both are refused here whatever
    // the role.
    if (!index.isValid() || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    const int32_t col = index.column() + 1;
    const int32_t row = index.row() + 1;
    const SpreadCellType type = Style(col, row).type.value_or(SpreadCellType{});
    QString text;
    if (role == Qt::CheckStateRole) {
        if (type.kind != SpreadCellType::CheckBox)
            return false;
        text = value.toInt() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0");
    } else if (role == Qt::EditRole) {
        text = value.toString();
        // A number is stored in a fixed form: "3.14159" with two decimals becomes "3.14". Blank
        // input skips the check, which lets the user empty the cell.
        if (type.kind == SpreadCellType::Number && !text.trimmed().isEmpty()) {
            bool ok = false;
            const double v = QLocale::c().toDouble(text.trimmed(), &ok);
            if (!ok || v < type.minimum || v > type.maximum)
                return false; // the cell keeps its previous value
            text = QString::number(v, 'f', std::clamp(type.decimals, 0, 15));
        } else if (type.kind == SpreadCellType::ComboBox && !text.isEmpty() && !type.items.contains(text)) {
            return false;
        } else if (type.kind == SpreadCellType::Edit && type.maxLength > 0) {
            // Too long a text is shortened, not refused.
            text.truncate(type.maxLength);
        }
    } else {
        return false;
    }
    // Compared before the write, since afterwards Text() would return the new text. Confirming an
    // unchanged value thus succeeds without CellEdited, which is not held back by m_notify.
    const bool changed = text != Text(col, row);
    SetText(col, row, text);
    if (changed)
        emit CellEdited(col, row);
    return true;
}

// Locked cells can still be selected. A cell without a type counts as a text box, and a button
// gets no extra flag, so views open no editor on it. setData() relies on these flags.
Qt::ItemFlags SpreadModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const SpreadCellStyle style = Style(index.column() + 1, index.row() + 1);
    if (style.locked.value_or(false))
        return f;
    const SpreadCellType::Kind kind = style.type ? style.type->kind : SpreadCellType::Edit;
    if (kind == SpreadCellType::CheckBox)
        f |= Qt::ItemIsUserCheckable;
    else if (kind == SpreadCellType::Edit || kind == SpreadCellType::Number || kind == SpreadCellType::ComboBox)
        f |= Qt::ItemIsEditable;
    return f;
}

// Any name set for a column, even an empty one, replaces its letters. Row headers fall back to the
// row number, counted from 1.
QVariant SpreadModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || section < 0)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal) {
        if (section >= MaxCols())
            return {};
        const std::optional<QString>& text = m_columnHeaders[size_t(section)];
        return text ? *text : ColumnLetters(section + 1);
    }
    const auto it = m_rowHeaders.constFind(section + 1);
    return it != m_rowHeaders.cend() ? *it : QString::number(section + 1);
}
