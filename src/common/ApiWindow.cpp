#include "common/ApiWindow.h"

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace ApiWindow {

int SetComboDropHeight(QComboBox* box, int count)
{
    if (!box)
        return count;
    if (count == -1)
        count = box->count();
    // The list always shows at least one row.
    box->setMaxVisibleItems(std::max(count, 1));
    // Styles whose lists pop up over the box (Fusion for a fixed list) ignore
    // the row count unless told to drop the list down.
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    const QString dropDown = QStringLiteral("QComboBox { combobox-popup: 0; }");
    if (box->style()->styleHint(QStyle::SH_ComboBox_Popup, &option, box) && !box->styleSheet().contains(dropDown))
        box->setStyleSheet(box->styleSheet() + QLatin1Char('\n') + dropDown);
    return count;
}

} // namespace ApiWindow
