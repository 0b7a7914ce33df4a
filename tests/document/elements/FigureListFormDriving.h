#pragma once

#include "WindowDriving.h"

#include "document/CDrawInfo.h"
#include "document/ColFigure.h"
#include "document/elements/FigureListForm.h"
#include "platform/grid/SpreadGrid.h"

#include <QAbstractButton>
#include <QTableView>

#include <functional>

// Drives a figure list editor of a sheet as a user does: opens it on a list,
// clicks and types in its grid and clicks its buttons.
class FigureListFormDriving {
protected:
    // Opens an editor of type Form on `list`; `user` acts inside it and closes it.
    template <typename Form>
    int16_t RunForm(ColFigure& list, CDrawInfo& sheet, const std::function<void()>& user)
    {
        Form editor;
        form = &editor;
        QTimer::singleShot(0, &editor, [&editor, user] {
            QApplication::setActiveWindow(&editor);
            user();
            QApplication::processEvents();
            if (editor.isVisible()) {
                ADD_FAILURE() << "the editor stayed open";
                static_cast<QDialog&>(editor).done(-1);
            }
        });
        const int16_t result = editor.ShowForm(list, sheet);
        form = nullptr;
        return result;
    }

    SpreadGrid* Grid() const { return Child<SpreadGrid>(*form, QStringLiteral("figSpread")); }
    QTableView* View() const { return Grid()->findChild<QTableView*>(); }
    QString Cell(int32_t col, int32_t row) const
    {
        QString value;
        Grid()->GetText(col, row, value);
        return value;
    }
    void ClickCell(int32_t col, int32_t row) const
    {
        // A dialog the test closed may have taken the focus with it.
        QApplication::setActiveWindow(form);
        const QModelIndex cell = View()->model()->index(row - 1, col - 1);
        View()->scrollTo(cell);
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, View()->visualRect(cell).center());
    }
    // Types into a cell as a user does and ends the entry with Enter.
    void TypeCell(int32_t col, int32_t row, const QString& text) const
    {
        ClickCell(col, row);
        for (QChar c : text)
            TypeText(QApplication::focusWidget(), QString(c));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }
    void Click(const char* name) const
    {
        QTest::mouseClick(Child<QAbstractButton>(*form, QString::fromLatin1(name)), Qt::LeftButton);
    }

    FigureListForm* form = nullptr;
};
