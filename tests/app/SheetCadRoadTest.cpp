// Sheets written as CAD files through the composed program: the graph menu
// that the sheet window pops up saves the active sheet where the user says in
// the real save dialog, and the site tree's batch CAD output writes the ticked
// sheets into a folder, leaving each window as it was.

#include "GridTyping.h"
#include "IndependentReaders.h"
#include "ReadOnlyFolder.h"
#include "SheetSiteFixture.h"

#include "document/CPaperInfo.h"
#include "document/elements/CFigTitle.h"
#include "document/frmBunchCad.h"
#include "platform/grid/SpreadGrid.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

const QStringList RoadSheets = {QStringLiteral("経時変化図"), QStringLiteral("分布図"), QStringLiteral("降雨図")};

class SheetCadRoadTest : public SheetSiteFixture {
protected:
    static constexpr int16_t A4 = 5;
    static constexpr int16_t Landscape = 2;

    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        if (HasFatalFailure())
            return;
        MakeSiteWithSheets(RoadSheets, [](CDrawInfo& sheet) {
            sheet.PaperInfo().SetPaperSize(A4);
            sheet.PaperInfo().PaperView = Landscape;
            auto title = std::make_unique<CFigTitle>();
            title->Title = sheet.Caption + QStringLiteral(" 北山地区");
            title->SetHeight(15.0);
            sheet.LstFigure.Add(std::move(title));
            sheet.LstFigure.SetGraphWidth(sheet.GraphInfo().WidthTotal());
            sheet.LstFigure.SetGraphsHeight();
        });
        ASSERT_NE(Open(), nullptr);
    }

    static CDrawInfo* SheetNamed(const QString& caption)
    {
        ColDrawInfo& sheets = ProgramSheets::Current();
        const int32_t i = sheets.GetIdFromName(caption, true);
        return i < 0 ? nullptr : sheets.Item(i);
    }

    // Clicks the item in a menu that is up, as the user does.
    static void ClickMenuItem(QMenu& menu, const QString& name)
    {
        QAction* item = nullptr;
        for (QAction* action : menu.actions())
            if (action->objectName() == name)
                item = action;
        ASSERT_NE(item, nullptr) << name.toStdString();
        ASSERT_TRUE(item->isEnabled()) << name.toStdString();
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(item).center());
    }

    static QStringList FilesIn(const QString& folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
};

// The combo box of the dialog's filters, as the user sees them.
QStringList ShownFilters(QFileDialog& dialog)
{
    QStringList shown;
    if (auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
        for (int i = 0; i < types->count(); ++i)
            shown << types->itemText(i);
    return shown;
}

// The graph menu of the sheet window: its CAD item asks for the file in the real save dialog, which starts at the sheet's caption.
// A name typed with .dxf and Enter writes a drawing another reader opens with
// the sheet's title; a cancelled dialog writes nothing.
TEST_F(SheetCadRoadTest, TheGraphMenusCadItemSavesTheActiveSheetWhereTheUserSays)
{
    DoubleClick(SheetLeaf(RoadSheets[0]));
    CDrawInfo* sheet = SheetNamed(RoadSheets[0]);
    ASSERT_NE(sheet, nullptr);
    auto* form = dynamic_cast<PaperForm*>(sheet->PaperView());
    ASSERT_NE(form, nullptr);
    Settle();
    sheet->IsChanged = false;
    OpenGenba.Changed = false;
    QMenu* graphMenu = Frame().Menus().GraphMenu();
    ASSERT_NE(graphMenu, nullptr);

    QTemporaryDir folder;
    const auto saveThroughTheMenu = [&](const std::function<void(QFileDialog&, QLineEdit&)>& answer) {
        // The menu the window's right click pops up (the sheet command walk
        // clicks it there); popped here without a press that the menu would
        // swallow the release of.
        graphMenu->popup(form->Picture().mapToGlobal(form->Picture().rect().center()));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(graphMenu));
        OnModalOnceShown<QFileDialog>([&answer](QFileDialog& dialog) {
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            answer(dialog, *name);
        });
        ClickMenuItem(*graphMenu, QStringLiteral("mnuGraphDXF"));
        Settle();
    };

    saveThroughTheMenu([&folder](QFileDialog& dialog, QLineEdit& name) {
        dialog.setDirectory(folder.path());
        EXPECT_EQ(name.text(), RoadSheets[0]) << "the sheet's caption as the name";
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(FilesIn(folder.path()), QStringList());
    EXPECT_EQ(messages, QStringList());

    const QString target = folder.filePath(QStringLiteral("経時変化図-cad.dxf"));
    saveThroughTheMenu([&target](QFileDialog& dialog, QLineEdit& name) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("CAD File として保存"));
        EXPECT_EQ(ShownFilters(dialog),
                  (QStringList{QStringLiteral("CAD Files (*.tlv, *.dxf, *.sfc, *.p21)"),
                               QStringLiteral("TOLVA5 Files (*.tlv)"), QStringLiteral("DXF Files (*.dxf)"),
                               QStringLiteral("SXF Files (*.sfc)"), QStringLiteral("STEP AP202 Files (*.p21)")}));
        EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("tlv"));
        SaveShot(dialog, QStringLiteral("CadFileDialogFromGraphMenu"));
        name.setFocus();
        name.selectAll();
        TypeText(&name, target);
        QTest::keyClick(&name, Qt::Key_Return);
    });
    ASSERT_TRUE(QFileInfo::exists(target));
    EXPECT_EQ(FilesIn(folder.path()), QStringList{QFileInfo(target).fileName()});
    EXPECT_EQ(messages, QStringList());
    EXPECT_FALSE(sheet->IsChanged) << "an export changes nothing of the sheet";
    EXPECT_FALSE(OpenGenba.Changed);
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "ezdxf is not installed";
    const IndependentReaders::DxfSummary read = IndependentReaders::ReadDxf(target);
    EXPECT_EQ(read.errors, 0) << read.failure.toStdString();
    EXPECT_EQ(read.fixes, 0) << "the file reads as it stands, with nothing to repair";
    EXPECT_TRUE(read.texts.join(QString()).contains(QStringLiteral("北山地区")))
        << read.texts.join(QLatin1Char(' ')).toStdString();
}

// A file the user may not write is refused in the dialog, which stays open
// for another name; the file stays as it was.
TEST_F(SheetCadRoadTest, TheSaveDialogRefusesAReadOnlyFile)
{
    DoubleClick(SheetLeaf(RoadSheets[0]));
    QTemporaryDir folder;
    const QString kept = folder.filePath(QStringLiteral("kept.dxf"));
    {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("KEPT");
    }
    ReadOnlyFile readOnly(kept);
    if (!readOnly.Held())
        GTEST_SKIP() << "this user writes read-only files";
    bool stayedOpen = false;
    OnModalOnceShown<QFileDialog>([&](QFileDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setFocus();
        name->selectAll();
        TypeText(name, kept);
        QTest::keyClick(name, Qt::Key_Return);
        stayedOpen = dialog.isVisible();
        dialog.reject();
    });
    ASSERT_TRUE(Frame().Menus().Run(QStringLiteral("mnuGraphDXF")));
    Settle();
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("kept.dxf は読み取り専用です。")));
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("KEPT"));
}

// The site tree's batch CAD output on the graph folder: two of the three
// sheets ticked, written as DXF into the chosen folder without a save dialog;
// the sheet whose window was open stays open, the one that was closed is
// closed again.
TEST_F(SheetCadRoadTest, TheTreesBatchCadOutputWritesTheTickedSheetsAndLeavesTheWindowsAsTheyWere)
{
    DoubleClick(SheetLeaf(RoadSheets[0]));
    Settle();
    ASSERT_EQ(Documents().size(), 1);
    for (const QString& caption : RoadSheets)
        SheetNamed(caption)->IsChanged = false;
    OpenGenba.Changed = false;

    QTemporaryDir out;
    // Only watched: a named export must never come here.
    int asked = 0;
    const auto realAsk = CDrawInfo::AskCadFileName;
    CDrawInfo::AskCadFileName = [&asked](const QString&) {
        ++asked;
        return QString();
    };
    OnModalOnceShown<frmBunchCad>([&out](frmBunchCad& dialog) {
        auto* path = dialog.findChild<QLineEdit*>(QStringLiteral("TextPath"));
        ASSERT_NE(path, nullptr);
        TypeInto(path, out.path());
        QTest::mouseClick(dialog.findChild<QRadioButton*>(QStringLiteral("OptionExt_1")), Qt::LeftButton);
        auto* grid = dialog.findChild<SpreadGrid*>(QStringLiteral("sprGraphList"));
        ASSERT_NE(grid, nullptr);
        for (int32_t row : {1, 3}) {
            GridTyping::Activate(*grid, row, frmBunchCad::OutputColumn);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        }
        SaveShot(dialog, QStringLiteral("frmBunchCad"));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("commandOutput")), Qt::LeftButton);
    });

    QTreeWidget& view = *Tree().GenbaTreeView;
    QTreeWidgetItem* graphs = Tree().FolderNode(KindGraph);
    ASSERT_NE(graphs, nullptr);
    view.scrollToItem(graphs);
    const QPoint at = view.visualItemRect(graphs).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, at);
    QMenu* popup = Frame().Menus().PopupTree();
    ASSERT_TRUE(popup->isVisible());
    ClickMenuItem(*popup, QStringLiteral("mnuPopup_BunchCAD"));
    Settle();
    CDrawInfo::AskCadFileName = realAsk;

    EXPECT_EQ(asked, 0) << "a named export opens no dialog";
    EXPECT_EQ(FilesIn(out.path()), (QStringList{QStringLiteral("経時変化図.dxf"), QStringLiteral("降雨図.dxf")}));
    EXPECT_EQ(messages, QStringList{QStringLiteral("2枚のグラフを一括出力しました。")});
    EXPECT_TRUE(SheetNamed(RoadSheets[0])->IsShown) << "open before, open after";
    EXPECT_FALSE(SheetNamed(RoadSheets[2])->IsShown) << "closed before, closed after";
    EXPECT_EQ(Documents().size(), 1);
    for (const QString& caption : RoadSheets)
        EXPECT_FALSE(SheetNamed(caption)->IsChanged) << caption.toStdString();
    EXPECT_FALSE(OpenGenba.Changed);
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "ezdxf is not installed";
    const IndependentReaders::DxfSummary read = IndependentReaders::ReadDxf(out.filePath(QStringLiteral("降雨図.dxf")));
    EXPECT_EQ(read.errors, 0) << read.failure.toStdString();
    EXPECT_TRUE(read.texts.join(QString()).contains(QStringLiteral("降雨図")));
}

} // namespace
