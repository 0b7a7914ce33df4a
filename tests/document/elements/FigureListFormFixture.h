#pragma once

#include "ElementFonts.h"
#include "RecordedMessageBoxes.h"
#include "SheetTestSupport.h"
#include "WindowDriving.h"

#include "common/ProgramSettings.h"
#include "document/CDrawInfo.h"
#include "document/elements/FigureListForm.h"
#include "platform/grid/SpreadGrid.h"

#include <QAbstractButton>
#include <QTableView>

#include <functional>
#include <memory>

// The colour code of a highlighted figure.
inline constexpr int16_t HighlightColour = 16;

// A sheet window that freezes and releases its picture as the real one does.
class FreezingSheetWindow : public FakeSheetWindow {
public:
    void FixedScreen() override
    {
        calls << QStringLiteral("FixedScreen");
        ProgramSettings.SheetScreenFixed = -1;
        if (sheet != nullptr)
            sheet->FixedScreen = true;
    }
    void ReleaseFixedScreen() override
    {
        calls << QStringLiteral("ReleaseFixedScreen");
        ProgramSettings.SheetScreenFixed = 0;
        if (sheet != nullptr)
            sheet->FixedScreen = false;
    }
    CDrawInfo* sheet = nullptr;
};

// A sheet over a ten-day axis (2024-01-01 to 01-11, x 20 to 220 mm) and a list
// editor of type Form on one of its lists, driven as a user drives it.
template <typename Form>
class FigureListFormFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseElementFonts();
        CDrawInfo::WindowFactory = [this](CDrawInfo&) {
            window = std::make_shared<FreezingSheetWindow>();
            return window;
        };
        CDrawInfo::SetGenbaChanged = [this] { ++siteChanged; };
        ProgramSettings.SheetScreenFixed = 0;
        sheet = std::make_unique<CDrawInfo>();
        CGraphInfo& frame = sheet->GraphInfo();
        frame.SetWidthTitle(20);
        frame.SetWidthLegend(30);
        frame.SetWidthTotal(250);
        frame.DateStart = Day(2024, 1, 1);
        frame.DateEnd = Day(2024, 1, 11);
    }
    void TearDown() override
    {
        CDrawInfo::WindowFactory = nullptr;
        CDrawInfo::SetGenbaChanged = nullptr;
        ProgramSettings.SheetScreenFixed = 0;
    }

    // The sheet's list the editor works on.
    virtual ColFigure& List() const = 0;

    // Opens the editor on the list; `user` acts inside it and closes it.
    int16_t Run(const std::function<void()>& user)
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
        const int16_t result = editor.ShowForm(List(), *sheet);
        form = nullptr;
        return result;
    }

    // The caption, the grid's size and its header and locked-cell colours.
    void ExpectGridOf(const QString& caption, int32_t rows, int32_t cols) const
    {
        EXPECT_EQ(form->windowTitle(), caption);
        SpreadGrid* grid = Grid();
        EXPECT_EQ(grid->MaxRows(), rows);
        EXPECT_EQ(grid->MaxCols(), cols);
        EXPECT_EQ(grid->ShadowColor(), QColor(200, 255, 160));
        EXPECT_EQ(grid->LockBackColor(), QColor(225, 255, 255));
    }

    SpreadGrid* Grid() const { return Child<SpreadGrid>(*form, QStringLiteral("figSpread")); }
    QTableView* View() const { return Grid()->template findChild<QTableView*>(); }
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
    // Scrolls the cell into view as a user does on a narrow screen, then clicks it.
    void ClickCell(int32_t col, int32_t row) const
    {
        const QModelIndex index = View()->model()->index(row - 1, col - 1);
        View()->scrollTo(index);
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, View()->visualRect(index).center());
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
    // Empties a cell as a user does: Delete, then Enter.
    void EmptyCell(int32_t col, int32_t row) const
    {
        ClickCell(col, row);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }
    void Click(const char* name) const
    {
        QTest::mouseClick(Child<QAbstractButton>(*form, QString::fromLatin1(name)), Qt::LeftButton);
    }
    // The colour each figure of the list shows.
    std::vector<int16_t> Colours() const
    {
        std::vector<int16_t> colours;
        for (int32_t i = 1; i <= List().count(); ++i)
            colours.push_back(List().Item(i)->Color());
        return colours;
    }

    std::shared_ptr<FreezingSheetWindow> window;
    std::unique_ptr<CDrawInfo> sheet;
    Form* form = nullptr;
    int siteChanged = 0;
    RecordedMessageBoxes messages;
};
