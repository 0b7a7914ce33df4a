// A site whose sheet file B.grf is a copy of A.grf, as a user makes one by
// copying a file in the site folder: both leaves open their own sheet, each
// sheet's settings are edited in its window, and the save writes each sheet
// to its own file, read back here.

#include "SheetSiteFixture.h"

#include "common/BinaryReader.h"
#include "common/DataFileHeader.h"
#include "files/FileModule.h"

#include <QRadioButton>
#include <QTabWidget>

namespace {

class CopiedSheetFileTest : public SheetSiteFixture {
protected:
    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        if (HasFatalFailure())
            return;
        MakeSiteWithSheets({QStringLiteral("A"), QStringLiteral("B")});
        const QByteArray a = ReadFile(SheetPath(QStringLiteral("A")));
        ASSERT_FALSE(a.isEmpty());
        WriteFile(SheetPath(QStringLiteral("B")), a);
        ASSERT_NE(Open(), nullptr);
    }

    QString SheetPath(const QString& caption) const
    {
        return SiteFolder() + QLatin1Char('/') + caption + QStringLiteral(".grf");
    }

    // The sheet as its file holds it.
    std::unique_ptr<CDrawInfo> ReadBack(const QString& caption) const
    {
        BinaryReader reader(ReadFile(SheetPath(caption)));
        QString version;
        FileModule::ReadFileHeader(reader, QString::fromLatin1(DataFileSignature::Draw), version);
        auto sheet = std::make_unique<CDrawInfo>();
        sheet->FileLoad(reader, 0, version, QString());
        return sheet;
    }

    // Opens the sheet from its leaf and sets the paper orientation in the
    // settings of its window (1 縦, 2 横), then OK.
    void EditInItsWindow(const QString& caption, int16_t orientation)
    {
        DoubleClick(SheetLeaf(caption));
        Settle();
        CDrawInfo* sheet = Sheet(caption);
        ASSERT_NE(sheet, nullptr) << caption.toStdString();
        auto* window = dynamic_cast<PaperForm*>(sheet->PaperView());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), caption);
        bool opened = false;
        OnNextModal<TempWizardForm>([&](TempWizardForm& settings) {
            opened = true;
            EXPECT_EQ(settings.GraphName, caption);
            Child<QTabWidget>(settings, QStringLiteral("TabStrip1"))->setCurrentIndex(1);
            QTest::mouseClick(Child<QRadioButton>(settings, QStringLiteral("optOrientation%1").arg(orientation)),
                              Qt::LeftButton);
            Press(settings, QStringLiteral("Command3"));
        });
        ClickButton(window->Toolbar(), window->ToolbarAction(QStringLiteral("GR_PROPERTY")));
        Settle();
        EXPECT_TRUE(opened);
        EXPECT_EQ(sheet->PaperInfo().PaperView, orientation);
    }
};

TEST_F(CopiedSheetFileTest, EachListedSheetOpensAndIsSavedToItsOwnFile)
{
    EXPECT_EQ(GraphLeaves(), QStringList({"A", "B"}));
    EditInItsWindow(QStringLiteral("A"), 1);
    EditInItsWindow(QStringLiteral("B"), 2);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(Documents().size(), 2);
    EXPECT_EQ(OpenGenba.NameList[KindGraph], QStringList({"A", "B"}));

    ASSERT_TRUE(Frame().SaveGenba());
    const std::unique_ptr<CDrawInfo> a = ReadBack(QStringLiteral("A"));
    const std::unique_ptr<CDrawInfo> b = ReadBack(QStringLiteral("B"));
    EXPECT_EQ(a->Caption, QStringLiteral("A"));
    EXPECT_EQ(a->PaperInfo().PaperView, 1) << "A's edit is kept";
    EXPECT_EQ(b->Caption, QStringLiteral("B"));
    EXPECT_EQ(b->PaperInfo().PaperView, 2);

    // Opened again: both sheets as they were saved.
    Open();
    EXPECT_EQ(GraphLeaves(), QStringList({"A", "B"}));
    ASSERT_NE(Sheet(QStringLiteral("A")), nullptr);
    ASSERT_NE(Sheet(QStringLiteral("B")), nullptr);
    EXPECT_EQ(Sheet(QStringLiteral("A"))->PaperInfo().PaperView, 1);
    EXPECT_EQ(Sheet(QStringLiteral("B"))->PaperInfo().PaperView, 2);
}

} // namespace
