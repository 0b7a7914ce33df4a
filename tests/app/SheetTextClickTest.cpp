// Free texts placed by a click in the sheet window of the composed program: an
// A4 landscape sheet opened from the site tree at the whole-paper zoom, the
// add button pressed and the paper's middle clicked. The text, the texts made
// from the site notes and the text's date all take the clicked point, in whole
// graph millimetres.

#include "SheetSiteFixture.h"

#include "document/CGraphInfo.h"
#include "document/CPaperInfo.h"
#include "document/elements/CFigText.h"
#include "files/RecInfoModule.h"

#include <QCheckBox>
#include <QRadioButton>

#include <cmath>

namespace {

class SheetTextClickTest : public SheetSiteFixture {
protected:
    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        if (HasFatalFailure())
            return;
        MakeSiteWithSheets({QStringLiteral("変位図")}, [](CDrawInfo& sheet) {
            sheet.PaperInfo().SetPaperSize(A4);
            sheet.PaperInfo().PaperView = Landscape;
            sheet.GraphInfo().OrgX = 20.0;
            sheet.GraphInfo().OrgY = 30.0;
            sheet.GraphInfo().DateStart = Day(2024, 4, 1);
            sheet.GraphInfo().DateEnd = Day(2025, 3, 31);
        });
        ASSERT_NE(Open(), nullptr);
        DoubleClick(SheetLeaf(QStringLiteral("変位図")));
        ASSERT_EQ(Documents().size(), 1);
        sheet = ProgramSheets::Current().Item(1);
        form = dynamic_cast<PaperForm*>(sheet->PaperView());
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(Documents()[0]->isMaximized());
        QApplication::processEvents();
    }

    void TearDown() override
    {
        RecInfoModule::ClearRireki();
        SheetSiteFixture::TearDown();
    }

    // Presses the add button, then clicks the middle of the window's picture.
    // Answers where the click lies on the graph, as the window measures it.
    QPointF ClickMiddle(const char* addButton)
    {
        ClickButton(form->Toolbar(), form->ToolbarAction(QString::fromLatin1(addButton)));
        QWidget& picture = form->Picture();
        const QPoint middle(picture.width() / 2, picture.height() / 2);
        const QPointF mm(middle.x() * 25.4 / picture.logicalDpiX(), middle.y() * 25.4 / picture.logicalDpiY());
        const QPointF graph = sheet->WindowToGraph(form->ViewInfo, mm.x(), mm.y());
        QTest::mouseClick(&picture, Qt::LeftButton, {}, middle);
        return graph;
    }

    static constexpr int16_t A4 = 5;
    static constexpr int16_t Landscape = 2;
    CDrawInfo* sheet = nullptr;
    PaperForm* form = nullptr;
};

TEST_F(SheetTextClickTest, ATextClickedInThePapersMiddleLandsThereInWholeMillimetres)
{
    OnNextModal<QDialog>([](QDialog& dialog) {
        TypeInto(Child<QLineEdit>(dialog, QStringLiteral("Text_0")), QStringLiteral("地すべり活動期"));
        // Tied to the date the dialog proposes: the date under the click.
        auto* anchor = Child<QCheckBox>(dialog, QStringLiteral("SpecifyDateCheck"));
        QTest::mouseClick(anchor, Qt::LeftButton, {}, QPoint(anchor->height() / 2, anchor->height() / 2));
        EXPECT_TRUE(anchor->isChecked());
        QTest::mouseClick(Child<QPushButton>(dialog, QStringLiteral("Command2")), Qt::LeftButton);
    });
    const QPointF clicked = ClickMiddle("GR_TEXT");
    // The paper's middle is 148.5 mm right of its left edge and 105 mm above its
    // lower edge; the graph origin lies at (20, 30).
    EXPECT_NEAR(clicked.x(), 128.5, 1.0);
    EXPECT_NEAR(clicked.y(), 75.0, 1.0);

    ASSERT_EQ(sheet->LstText.count(), 1);
    const auto* text = dynamic_cast<const CFigText*>(sheet->LstText.Item(1));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->str(), QStringLiteral("地すべり活動期"));
    EXPECT_EQ(text->OrgX(), std::nearbyint(clicked.x()));
    EXPECT_EQ(text->OrgY(), std::nearbyint(clicked.y()));
    EXPECT_NEAR(text->mdate(), sheet->calcDate(clicked.x()), 1.0 / 86400) << "the date of the unrounded point";
    EXPECT_TRUE(text->SpecifyDate());
    EXPECT_TRUE(sheet->IsChanged);
    EXPECT_TRUE(OpenGenba.Changed);
}

TEST_F(SheetTextClickTest, TextsFromTheSiteNotesStartAtTheClickedPoint)
{
    RecInfoModule::RirekiItems = {{Day(2024, 3, 5), QStringLiteral("一般"), QStringLiteral("亀裂発見")},
                                  {Day(2024, 3, 9), QStringLiteral("観測"), QStringLiteral("変位増大")}};
    OnNextModal<QDialog>([](QDialog& dialog) {
        // Across, one note a line: the first line stands at the clicked height.
        QTest::mouseClick(Child<QRadioButton>(dialog, QStringLiteral("Option1_1")), Qt::LeftButton);
        for (const char* name : {"SpecifyDateCheck", "DelOutDateCheck", "DateCheck", "TimeCheck", "IndentCheck"}) {
            auto* box = Child<QCheckBox>(dialog, QString::fromLatin1(name));
            const bool wanted = QByteArray(name) == "IndentCheck";
            if (box->isChecked() != wanted)
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
            EXPECT_EQ(box->isChecked(), wanted) << name;
        }
        QTest::mouseClick(Child<QPushButton>(dialog, QStringLiteral("CommandOk")), Qt::LeftButton);
    });
    const QPointF clicked = ClickMiddle("GR_TEXT3");
    ASSERT_EQ(sheet->LstText.count(), 2);
    const auto* first = dynamic_cast<const CFigText*>(sheet->LstText.Item(1));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->str(), QStringLiteral("亀裂発見"));
    EXPECT_EQ(first->OrgY(), std::nearbyint(clicked.y()));
    EXPECT_NEAR(first->OrgY(), 75.0, 1.0);
    EXPECT_GT(first->OrgX(), std::nearbyint(clicked.x())) << "the line starts at the click";
    EXPECT_LT(first->OrgX(), std::nearbyint(clicked.x()) + 60.0);
}

} // namespace
