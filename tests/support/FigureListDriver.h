#pragma once

// Driving a sheet's list editor as the user does: the editor shown modally over
// one of the sheet's lists with the user's actions played inside its loop, its
// grid's cells clicked, typed and emptied, its buttons pressed.

#include "WindowDriving.h"

#include "document/CDrawInfo.h"
#include "document/ColFigure.h"
#include "document/elements/FigureListForm.h"
#include "platform/grid/SpreadGrid.h"

#include <QAbstractButton>
#include <QTableView>

#include <functional>

class FigureListDriver {
public:
    // Opens a new editor on the list; `user` acts inside it and must close it.
    template <typename Editor>
    int16_t Run(ColFigure& list, CDrawInfo& sheet, const std::function<void()>& user)
    {
        Editor editor;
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
    bool Locked(int32_t col, int32_t row) const
    {
        Grid()->SetCol(col);
        Grid()->SetRow(row);
        return Grid()->Lock();
    }
    void ClickCell(int32_t col, int32_t row) const
    {
        const QModelIndex index = View()->model()->index(row - 1, col - 1);
        View()->scrollTo(index);
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, View()->visualRect(index).center());
    }
    // Types into a cell and ends the entry with Enter.
    void TypeCell(int32_t col, int32_t row, const QString& text) const
    {
        ClickCell(col, row);
        for (QChar c : text)
            TypeText(QApplication::focusWidget(), QString(c));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }
    // Empties a cell as its editor does when the text is deleted.
    void EmptyCell(int32_t col, int32_t row) const
    {
        ClickCell(col, row);
        View()->model()->setData(View()->model()->index(row - 1, col - 1), QString(), Qt::EditRole);
        QApplication::processEvents();
    }
    void Click(const char* name) const
    {
        QTest::mouseClick(Child<QAbstractButton>(*form, QString::fromLatin1(name)), Qt::LeftButton);
    }

    FigureListForm* form = nullptr;
};
