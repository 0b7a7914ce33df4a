// "排水" on the main window's toolbar in the composed program: the shipped
// template of the drainage-boring scatter diagram opens as a new sheet in its
// window, its settings follow, and OK adds it to the site, its name list and
// the tree; a template that is missing, of another kind or unreadable is
// refused with the command's message and makes nothing.

#include "DrainageScatterRoadFixture.h"

#include "analysis/scatter/CFigScatterSpan.h"
#include "common/BinaryWriter.h"
#include "common/DataFileHeader.h"
#include "common/forms/DocumentHost.h"
#include "document/CPaperInfo.h"
#include "document/elements/CFigTitle.h"

#include <QMdiSubWindow>

namespace {

class DrainageScatterRoadTest : public DrainageScatterRoadFixture {
protected:
    static void PutTemplate(const QByteArray& bytes)
    {
        QFile::remove(TemplatePath());
        QFile file(TemplatePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A sheet file of the header's signature and version, the body written
    // for `bodyVersion`: A3 landscape with one title row.
    static QByteArray SheetFile(const char* signature, const QString& version, const QString& bodyVersion)
    {
        CDrawInfo sheet;
        sheet.PaperInfo().SetPaperSize(4);
        sheet.PaperInfo().PaperView = 2;
        auto title = std::make_unique<CFigTitle>();
        title->Title = QStringLiteral("排水ボーリングの効果");
        sheet.LstFigure.Add(std::move(title));
        BinaryWriter out;
        FileModule::WriteFileHeader(out, version, QString::fromLatin1(signature));
        sheet.FileSave(out, 1, bodyVersion);
        return out.TakeData();
    }

    void ExpectNothingMade() const
    {
        EXPECT_TRUE(SheetCaptions().isEmpty());
        EXPECT_TRUE(GraphLeaves().isEmpty());
        EXPECT_EQ(Tree().FolderNode(KindGraph), nullptr);
        EXPECT_EQ(OpenGenba.Count(KindGraph), 0);
        EXPECT_TRUE(Documents().isEmpty());
        EXPECT_FALSE(OpenGenba.Changed);
    }
};

TEST_F(DrainageScatterRoadTest, TheShippedTemplateOpensAsANewSheetThatOkAddsToTheSite)
{
    QAction* button = Frame().Menus().Toolbar1Button(DrainageButton);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), QStringLiteral("散布図（排水ボーリング機能低下）を作成します。"));
    EXPECT_TRUE(Frame().Menus().Item(QStringLiteral("mnuScatterSpan"))->isEnabled());

    // The template is seen in its maximised window while its settings are open.
    QString offered;
    bool maximised = false;
    QString windowTitle;
    ClickDrainage([&](TempWizardForm& settings) {
        offered = OfferedName(settings);
        EXPECT_EQ(settings.showmode, 0);
        if (Documents().size() == 1) {
            maximised = Documents()[0]->isMaximized();
            windowTitle = Documents()[0]->windowTitle();
        }
        Press(settings, QStringLiteral("Command3"));
    });
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(offered, QStringLiteral("無題1"));
    EXPECT_TRUE(maximised);
    EXPECT_EQ(windowTitle, QStringLiteral("無題1"));

    // The site's first sheet: the graph folder is made for it.
    ASSERT_EQ(SheetCaptions(), QStringList({"無題1"}));
    EXPECT_EQ(GraphLeaves(), QStringList({"無題1"}));
    EXPECT_EQ(OpenGenba.NameList[KindGraph], QStringList({"無題1"}));
    EXPECT_EQ(Tree().GenbaTreeView->currentItem(), SheetLeaf(QStringLiteral("無題1")));
    EXPECT_TRUE(OpenGenba.Changed);
    CDrawInfo* sheet = ProgramSheets::Current().Item(1);
    EXPECT_TRUE(sheet->IsChanged);
    EXPECT_EQ(sheet->PaperInfo().Length_X(), 420.0);
    EXPECT_EQ(sheet->PaperInfo().Length_Y(), 297.0);
    ASSERT_EQ(sheet->LstFigure.count(), 2);
    auto* scatter = dynamic_cast<CFigScatterSpan*>(sheet->LstFigure.Item(1));
    ASSERT_NE(scatter, nullptr);
    EXPECT_EQ(scatter->mColSpan.size(), 2u) << "the template's periods";
    EXPECT_EQ(sheet->LstFigure.Item(2)->FigType(), CFigTitle::TypeCode);
    ASSERT_EQ(Documents().size(), 1);
    EXPECT_EQ(DocumentHost::FormOf(Documents()[0]), dynamic_cast<QWidget*>(sheet->PaperView()));
    SaveShot(*DocumentHost::FormOf(Documents()[0]), QStringLiteral("DrainageScatterSheet"));

    // The next one is offered the next name, beside the first.
    ClickDrainage([&offered](TempWizardForm& settings) {
        offered = OfferedName(settings);
        Press(settings, QStringLiteral("Command3"));
    });
    EXPECT_EQ(offered, QStringLiteral("無題2"));
    EXPECT_EQ(GraphLeaves(), QStringList({"無題1", "無題2"}));

    // Saved with the site, the sheet comes back as it was made.
    const QByteArray made = SheetBytes(*sheet);
    CDrawInfo* reopened = SavedAndOpenedAgain(QStringLiteral("無題1"), made, true);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(GraphLeaves(), QStringList({"無題1", "無題2"}));
}

TEST_F(DrainageScatterRoadTest, CancelledSettingsLeaveTheSiteAsItWasAndNoWindowBehind)
{
    QPointer<QWidget> window;
    ClickDrainage([&window](TempWizardForm& settings) {
        if (!Documents().isEmpty())
            window = DocumentHost::FormOf(Documents()[0]);
        Press(settings, QStringLiteral("Command4"));
    });
    EXPECT_FALSE(window) << "the sheet's window opened and went";
    ExpectNothingMade();
    EXPECT_TRUE(messages.isEmpty());
}

// Missing, foreign, unreadable: the same refusal, and nothing is made.
TEST_F(DrainageScatterRoadTest, ATemplateThatCannotMakeTheSheetIsRefused)
{
    const QByteArray whole = SheetFile(DataFileSignature::Template, QStringLiteral("7.03.000"),
                                       QStringLiteral("7.03.000"));
    const struct {
        const char* what;
        std::function<void()> put;
    } cases[] = {
        {"missing", [] { ASSERT_TRUE(QFile::remove(TemplatePath())); }},
        {"a folder of the name", [] { QFile::remove(TemplatePath()); ASSERT_TRUE(QDir().mkpath(TemplatePath())); }},
        {"a sheet file", [] { PutTemplate(SheetFile(DataFileSignature::Draw, "7.03.000", "7.03.000")); }},
        {"shorter than its header", [] { PutTemplate("Korva_Development_Corp.__Tervix__Templ"); }},
        {"garbage", [] { PutTemplate(QByteArray(300, 'x')); }},
        {"a body cut short", [&whole] { PutTemplate(whole.left(whole.size() - 7)); }},
        {"a body of a newer program",
         [&whole] {
             QByteArray newer = whole;
             newer[FileModule::HeaderLength] = 9; // the sheet record's version
             PutTemplate(newer);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(TemplatePath()).removeRecursively();
        c.put();
        messages.clear();
        boxes.clear();
        ClickDrainage();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, QStringLiteral("散布図(排水ボーリング機能低下)が生成できません。\r\n"
                                                "「グラフの新規登録」コマンドからグラフを作成してください。"));
        EXPECT_EQ(boxes[0].title, QStringLiteral("散布図(排水ボーリング機能低下) - 新規登録"));
        EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Warning);
        ExpectNothingMade();
    }
}

// The fixed template is read whatever version its header names, an old one or
// one the version table does not know.
TEST_F(DrainageScatterRoadTest, ATemplateOfAnyVersionIsRead)
{
    PutTemplate(SheetFile(DataFileSignature::Template, "1.10.000", "1.10.000"));
    ASSERT_NE(NewDrainageSheet(), nullptr);
    PutTemplate(SheetFile(DataFileSignature::Template, "9.99.999", "7.03.000"));
    ASSERT_NE(NewDrainageSheet(), nullptr);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    ASSERT_EQ(SheetCaptions(), QStringList({"無題1", "無題2"}));
    for (int32_t i = 1; i <= 2; ++i) {
        CDrawInfo* sheet = ProgramSheets::Current().Item(i);
        EXPECT_EQ(sheet->PaperInfo().Length_X(), 420.0);
        ASSERT_EQ(sheet->LstFigure.count(), 1);
        EXPECT_EQ(static_cast<CFigTitle*>(sheet->LstFigure.Item(1))->Title, QStringLiteral("排水ボーリングの効果"));
    }
}

} // namespace
