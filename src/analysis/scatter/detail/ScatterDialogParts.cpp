/*
 * Builds the labels, buttons, boxes and grids of the scatter settings dialogs, each new control
 * being created under the parent passed in. In both grids row 0 and column 0 carry the headings,
 * so data starts at column 1, row 1. Other code addresses the cells by these numbers, so moving a
 * row or column here means changing the readers too.
 */
#include "analysis/scatter/detail/ScatterDialogParts.h"

#include "common/SpreadConst.h"
#include "common/forms/NamedButton.h"
#include "platform/grid/SpreadGrid.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ScatterDialogParts {

QLabel* NewLabel(const QString& caption, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

QPushButton* NewButton(const QString& caption, const QString& name, QWidget* parent)
{
    // The character pointer comes from a temporary and is good only until this call returns. The
    // name has to be plain Latin-1 to survive the conversion.
    return FormModule::NamedButton(parent, caption, name.toLatin1().constData());
}

QLineEdit* NewBox(const QString& name, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

QString Indexed(const char* name, int16_t index)
{
    // "Combo1" and 0 give "Combo1_0". The name is put in first, so it must not contain a place
    // marker such as %2 itself.
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

void SetUpTermGrid(SpreadGrid& grid)
{
    grid.SetMaxCols(2);
    grid.SetMaxRows(1);
    grid.SetText(1, 0, QStringLiteral("開始"));
    grid.SetText(2, 0, QStringLiteral("終了"));
    grid.SetText(0, 1, QStringLiteral("観測期間"));
    grid.SetOperationMode(SpreadOperationMode::ReadOnly);
    grid.SetShadowColor(SpreadConst::HeadingColor);
    grid.SetLockBackColor(SpreadConst::LockedColor);
    const QFontMetrics metrics(grid.font());
    // Widths are measured in the grid's own font, so they follow the font size; the added pixels
    // are margin.
    grid.SetColWidth(0, metrics.horizontalAdvance(QStringLiteral("観測期間")) + 16);
    // The pattern stands for the widest date with time, so either end of the period fits.
    for (int32_t c = 1; c <= 2; ++c)
        grid.SetColWidth(c, metrics.horizontalAdvance(QStringLiteral("8888/88/88 88:88")) + 12);
    grid.SetFillCol(2);
    // The heading and the one row whole, without a scroll bar.
    grid.setFixedHeight(2 * (metrics.height() + 8) + 10);
}

SpreadGrid* NewScaleGrid(QWidget* parent, const std::array<double, 2>& limits, const std::array<int, 2>& decimals)
{
    auto* made = new SpreadGrid(parent);
    SpreadGrid& grid = *made;
    grid.setObjectName(QStringLiteral("vaSpreadAxisText"));
    grid.SetMaxCols(4);
    grid.SetMaxRows(5);
    grid.SetBlockSelection(false);
    grid.SetShadowColor(SpreadConst::HeadingColor);
    grid.SetLockBackColor(SpreadConst::LockedColor);
    const QString heads[] = {QStringLiteral("自動"), QStringLiteral("X 軸"), QStringLiteral("自動"),
                             QStringLiteral("Y 軸")};
    for (int32_t c = 1; c <= 4; ++c)
        grid.SetText(c, 0, heads[c - 1]);
    // The order of these headings must match ScaleRow in the dialog's scale code, which finds the
    // values by row number.
    const QString rows[] = {QStringLiteral("原点"), QStringLiteral("最大値"), QStringLiteral("最小値"),
                            QStringLiteral("目盛間隔"), QStringLiteral("補助目盛間隔")};
    for (int32_t r = 1; r <= 5; ++r)
        grid.SetText(0, r, rows[r - 1]);
    SpreadCellType check;
    check.kind = SpreadCellType::CheckBox;
    // Axis 0 sets columns 1 and 2, axis 1 columns 3 and 4. Row -1 addresses the whole column, so
    // all five rows get the type at once. The limits are symmetric: a limit of 500 allows -500 to
    // 500.
    for (size_t a = 0; a < 2; ++a) {
        SpreadCellType number;
        number.kind = SpreadCellType::Number;
        number.minimum = -limits[a];
        number.maximum = limits[a];
        number.decimals = decimals[a];
        grid.SetRow(-1);
        grid.SetCol(int32_t(2 * a + 1));
        grid.SetCellType(check);
        grid.SetCol(int32_t(2 * a + 2));
        grid.SetCellType(number);
    }
    const QFontMetrics metrics(grid.font());
    grid.SetColWidth(0, metrics.horizontalAdvance(QStringLiteral("補助目盛間隔")) + 16);
    // Odd columns hold checks and need only their heading's width; even ones are sized for a long
    // negative number.
    for (int32_t c = 1; c <= 4; ++c)
        grid.SetColWidth(c, metrics.horizontalAdvance(c % 2 == 1 ? QStringLiteral("自動") : QStringLiteral("-99999.999"))
                                + 16);
    // Six lines: the heading and the five scale rows.
    grid.setFixedHeight(6 * (metrics.height() + 6) + 10);
    return made;
}

} // namespace ScatterDialogParts
