// The sheet window's "大きいアイコン" box in the composed program: it switches
// the captions under the toolbar's icons, and the choice is written to the view
// settings at the program's end and taken by the sheet windows of the next start.

#include "SaveFrameFixture.h"

#include "app/mainframe/PicExplorer.h"
#include "common/PrivateProfile.h"
#include "common/ViewSettings.h"
#include "document/CDrawInfo.h"
#include "document/ProgramSheets.h"
#include "document/sheetwindow/PaperForm.h"
#include "files/ViewSettingsFile.h"

#include <QAction>
#include <QCheckBox>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

namespace {

const QString SheetCaption = QStringLiteral("経時変化図");

class SheetToolbarCaptionsTest : public SaveFrameFixture {
protected:
    void TearDown() override
    {
        MainModule::EndProgram();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ViewSettings = ViewSettingsRecord{0, {}};
        SaveFrameFixture::TearDown();
    }

    // The program started, the site opened in the main window and the sheet
    // opened from the site tree with Enter on its leaf.
    PaperForm* StartAndOpenSheet()
    {
        EXPECT_EQ(MainModule::Main(), MainModule::StartOutcome::Running);
        MainFrame* frame = Open();
        if (frame == nullptr)
            return nullptr;
        PicExplorer& tree = frame->Tree();
        const int32_t leaf = tree.SearthTreeNodes(KindGraph, SheetCaption);
        EXPECT_GT(leaf, 0);
        if (leaf <= 0)
            return nullptr;
        QTreeWidget* view = tree.GenbaTreeView;
        view->scrollToItem(tree.Node(leaf));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(tree.Node(leaf)).center());
        QTest::keyClick(view, Qt::Key_Return);
        QCoreApplication::processEvents();
        CDrawInfo* sheet = ProgramSheets::Current().Item(ProgramSheets::Current().GetIdFromName(SheetCaption, true));
        EXPECT_NE(sheet, nullptr);
        auto* form = sheet ? dynamic_cast<PaperForm*>(sheet->PaperView()) : nullptr;
        EXPECT_NE(form, nullptr) << "the sheet window did not open";
        if (form) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
        }
        return form;
    }

    static QStringList Captions(const PaperForm& form)
    {
        QStringList captions;
        for (const char* key : {"GR_PROPERTY", "GR_ZOOMIN", "GR_TEXT", "GR_SETBAR", "GR_DXFSAVE", "GR_PRINT"})
            captions << form.ToolbarAction(QString::fromLatin1(key))->text();
        return captions;
    }

    // The toolbar row with its box as the user sees it, saved for looking at.
    static void SaveToolbarShot(PaperForm& form, const QString& name)
    {
        QCoreApplication::processEvents();
        form.Toolbar().parentWidget()->grab().save(QDir::currentPath() + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    static void ClickBox(PaperForm& form)
    {
        QCheckBox& box = form.DspTitle();
        ASSERT_TRUE(box.isVisible()) << "the box is hidden in the toolbar's overflow";
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, box.height() / 2));
        QCoreApplication::processEvents();
    }

    QString StoredCheck() const
    {
        const PrivateProfile profile = PrivateProfile::FromBytes(ReadFile(SystemModule::ViewSettingsPath()));
        return profile.GetString(QStringLiteral("アイコン"), QStringLiteral("チェック"));
    }
};

TEST_F(SheetToolbarCaptionsTest, TheBoxSwitchesTheCaptionsAndTheChoiceComesBackAfterARestart)
{
    MakeSite({}, [] {
        ProgramSheets::Current().Add(std::make_shared<CDrawInfo>())->Caption = SheetCaption;
        GenbaModule::SetGraphNameList();
    });
    if (HasFatalFailure())
        return;
    const QStringList shown{"設定", "拡大", "追加", "一覧", "CAD", "印刷"};
    const QStringList hidden(shown.size(), QString());

    // A first start keeps the default: captions under the icons.
    PaperForm* form = StartAndOpenSheet();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->DspTitle().isChecked());
    EXPECT_EQ(Captions(*form), shown);
    EXPECT_EQ(form->Toolbar().toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    SaveToolbarShot(*form, QStringLiteral("SheetToolbar-captions"));
    const int tallToolbar = form->Toolbar().height();

    ClickBox(*form);
    EXPECT_FALSE(form->DspTitle().isChecked());
    EXPECT_EQ(Captions(*form), hidden);
    EXPECT_EQ(form->Toolbar().toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_LT(form->Toolbar().height(), tallToolbar);
    SaveToolbarShot(*form, QStringLiteral("SheetToolbar-icons"));

    // The end writes the choice; the next start reads it into the new window.
    MainModule::EndProgram();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(StoredCheck(), QStringLiteral("0"));
    ViewSettings.IconCheck = 1;
    form = StartAndOpenSheet();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->DspTitle().isChecked());
    EXPECT_EQ(Captions(*form), hidden);

    ClickBox(*form);
    EXPECT_EQ(Captions(*form), shown);
    MainModule::EndProgram();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(StoredCheck(), QStringLiteral("1"));
}

} // namespace
