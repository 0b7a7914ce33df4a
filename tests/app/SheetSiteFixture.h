#pragma once

// The composed program on a site of one water level and graph sheets, all
// written by the program's own save, with the main window open on it; and the
// user's ways into a sheet: its leaf in the site tree and the buttons of its
// window.

#include "SaveFrameFixture.h"
#include "SheetBytes.h"
#include "WindowDriving.h"

#include "app/mainframe/MainMenus.h"
#include "app/mainframe/PicExplorer.h"
#include "common/TypeModule.h"
#include "common/forms/DocumentHost.h"
#include "document/CDrawInfo.h"
#include "document/ColDrawInfo.h"
#include "document/ProgramSheets.h"
#include "document/sheetwindow/PaperForm.h"
#include "document/templates/SelectTempForm.h"
#include "document/templates/TempWizardForm.h"
#include "drawing/CViewInfo.h"
#include "platform/RecordingSurface.h"
#include "site/entry/EntryForm.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <functional>
#include <memory>

// The sheet drawn on a printer page, the whole paper at full scale.
inline void DrawSheetOnPage(CDrawInfo& sheet, RecordingSurface& surface)
{
    CViewInfo view;
    view.SetHdc(&surface);
    view.SetMode(10);
    view.Zoom = 1.0;
    view.Left = -sheet.PaperInfo().Length_X() / 2.0;
    view.Top = sheet.PaperInfo().Length_Y() / 2.0;
    sheet.DrawSheetInto(view, &surface);
}

class SheetSiteFixture : public SaveFrameFixture {
protected:
    // Writes the site with the water level "W-1" and a sheet of each caption,
    // `shape` setting each sheet up before the save.
    void MakeSiteWithSheets(const QStringList& captions, const std::function<void(CDrawInfo&)>& shape = {})
    {
        MakeSite({QStringLiteral("W-1")}, [&] {
            for (const QString& caption : captions) {
                CDrawInfo* sheet = ProgramSheets::Current().Add(std::make_shared<CDrawInfo>());
                sheet->Caption = caption;
                if (shape)
                    shape(*sheet);
            }
            GenbaModule::SetGraphNameList();
        });
    }

    static MainFrame& Frame() { return *MainFrame::Current(); }
    static PicExplorer& Tree() { return Frame().Tree(); }
    static QList<QMdiSubWindow*> Documents() { return Frame().MdiArea().subWindowList(); }

    static QTreeWidgetItem* SheetLeaf(const QString& caption)
    {
        return Tree().Node(Tree().SearthTreeNodes(KindGraph, caption));
    }

    // The texts of the kind's leaves, top down.
    static QStringList Leaves(int16_t kind)
    {
        QStringList leaves;
        if (QTreeWidgetItem* folder = Tree().FolderNode(kind))
            for (int i = 0; i < folder->childCount(); ++i)
                leaves << folder->child(i)->text(0);
        return leaves;
    }

    static QStringList GraphLeaves() { return Leaves(KindGraph); }

    // The date of a text as the program reads it.
    static double DateOfText(const char* text) { return TypeModule::TextToDateOr(QString::fromUtf8(text), NoDate); }

    // Selects the leaf and double-clicks it, as the user opens an item.
    static void DoubleClick(QTreeWidgetItem* node)
    {
        ASSERT_NE(node, nullptr);
        QTreeWidget& view = *Tree().GenbaTreeView;
        view.scrollToItem(node);
        const QPoint at = view.visualItemRect(node).center();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, at);
    }

    // A left click to select, then a right click for the tree pop-up.
    static QMenu& PopUpOn(QTreeWidgetItem* node)
    {
        QTreeWidget& view = *Tree().GenbaTreeView;
        view.scrollToItem(node);
        const QPoint at = view.visualItemRect(node).center();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseClick(view.viewport(), Qt::RightButton, {}, at);
        QMenu* popup = Frame().Menus().PopupTree();
        EXPECT_TRUE(popup->isVisible());
        return *popup;
    }

    // The menu's item of that name; a failure without one.
    static QAction* ItemOf(QMenu& menu, const QString& name)
    {
        for (QAction* action : menu.actions())
            if (action->objectName() == name)
                return action;
        ADD_FAILURE() << name.toStdString();
        return nullptr;
    }

    // Clicks the shown and enabled item of the open menu.
    static void Click(QMenu& menu, QAction* item)
    {
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isVisible() && item->isEnabled()) << item->objectName().toStdString();
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(item).center());
    }

    // Opens the instrument's entry window from its leaf in the site tree; the
    // depth gauges have windows of their own.
    template <class Form = EntryForm>
    static Form* OpenEntryWindow(int16_t kind, const QString& name)
    {
        DoubleClick(Tree().Node(Tree().SearthTreeNodes(kind, name)));
        Settle();
        for (QMdiSubWindow* sub : Documents())
            if (auto* form = qobject_cast<Form*>(DocumentHost::FormOf(sub)))
                // "<kind> - <name>", "<kind> - <name>  (<period>)" for the depth
                // gauges, or "<name> - <kind>" for the other series.
                if (const QString title = form->windowTitle(); title.endsWith(name)
                    || title.contains(QStringLiteral(" - ") + name + QStringLiteral("  ("))
                    || title.startsWith(name + QStringLiteral(" - ")))
                    return form;
        ADD_FAILURE() << "no window for " << name.toStdString();
        return nullptr;
    }

    // Clicks the item of the Data menu's import submenu, as the user does.
    static void ClickDataImportItem(const QString& name) { ClickSubmenuItem(QStringLiteral("mnuDataImport"), name); }

    // Clicks the item `name` of the main menu's submenu `submenuName` in the
    // popped-up submenu, as the user does.
    static void ClickSubmenuItem(const QString& submenuName, const QString& name)
    {
        QMenu* submenu = Frame().Menus().Item(submenuName)->menu();
        ASSERT_NE(submenu, nullptr);
        submenu->popup(Frame().mapToGlobal(QPoint(40, 40)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(submenu));
        QAction* item = Frame().Menus().Item(name);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isEnabled()) << name.toStdString();
        QTest::mouseClick(submenu, Qt::LeftButton, {}, submenu->actionGeometry(item).center());
        Settle();
    }

    // Clicks the button of the toolbar action, as the user does.
    static void ClickButton(QToolBar& toolbar, QAction* action)
    {
        ASSERT_NE(action, nullptr);
        QWidget* button = toolbar.widgetForAction(action);
        ASSERT_NE(button, nullptr) << action->text().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Clicks the main toolbar's button `index`, captioned `caption`, of an
    // analysis graph whose template is picked in the chooser `Chooser`:
    // `choice` acts in the chooser and must close it, `settings` in the
    // settings of the new sheet. Without `settings` those settings may not open.
    template <class Chooser>
    static void ClickChooserButton(int index, const QString& caption, std::function<void(Chooser&)> choice,
                                   std::function<void(TempWizardForm&)> settings = {})
    {
        QAction* button = Frame().Menus().Toolbar1Button(index);
        ASSERT_NE(button, nullptr);
        ASSERT_EQ(button->text(), caption);
        ASSERT_TRUE(button->isEnabled());
        bool chosen = false;
        OnNextModal<Chooser>([&chosen, choice](Chooser& form) {
            chosen = true;
            choice(form);
        });
        bool settled = false;
        if (settings) {
            OnModalOnceShown<TempWizardForm>([&settled, settings](TempWizardForm& wizard) {
                settled = true;
                settings(wizard);
            });
        }
        ClickButton(*Frame().Menus().Toolbar1(), button);
        Settle();
        EXPECT_TRUE(chosen) << "the template chooser did not open";
        if (settings) {
            EXPECT_TRUE(settled) << "the sheet settings did not open";
        }
    }

    // Clicks the main toolbar's button `index`, captioned `caption`, of an
    // analysis graph read from its fixed template: `settings` acts in the
    // settings of the new sheet and must close them. Without `settings` no
    // dialog may open. Nothing waits beyond the click: a later test meets no
    // stray hook.
    static void ClickTemplateButton(int index, const QString& caption,
                                    std::function<void(TempWizardForm&)> settings = {})
    {
        QAction* button = Frame().Menus().Toolbar1Button(index);
        ASSERT_NE(button, nullptr);
        ASSERT_EQ(button->text(), caption);
        ASSERT_TRUE(button->isEnabled());
        bool shown = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&shown, &settings] {
            auto* dialog = qobject_cast<TempWizardForm*>(QApplication::activeModalWidget());
            if (shown || !dialog || !dialog->isVisible())
                return;
            shown = true;
            if (settings) {
                ActOnModal(*dialog, settings);
            } else {
                ADD_FAILURE() << "the sheet settings opened";
                dialog->reject();
            }
        });
        watch.start(10);
        ClickButton(*Frame().Menus().Toolbar1(), button);
        watch.stop();
        if (settings && !shown)
            ADD_FAILURE() << "the sheet settings did not open";
        Settle();
    }

    // Clicks the chooser's option button `option` on its caption, where its
    // mark and text are, then presses `ok`.
    static void ChooseAndPress(QWidget& form, const QString& option, const QString& ok)
    {
        auto* button = Child<QRadioButton>(form, option);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->height() / 2, button->height() / 2));
        Press(form, ok);
    }

    // A command that made no sheet left the site, its tree and the windows as they were.
    static void ExpectNoSheetMade()
    {
        EXPECT_EQ(ProgramSheets::Current().count(), 0);
        EXPECT_TRUE(GraphLeaves().isEmpty());
        EXPECT_EQ(Tree().FolderNode(KindGraph), nullptr);
        EXPECT_EQ(OpenGenba.Count(KindGraph), 0);
        EXPECT_TRUE(Documents().isEmpty());
        EXPECT_FALSE(OpenGenba.Changed);
    }

    // Runs the command of the main window's menu item, as its click does; the
    // template choice is answered with OK on "テンプレートを使用しない" and
    // `settings` acts in the sheet settings dialog that follows.
    static void NewGraph(std::function<void(TempWizardForm&)> settings)
    {
        QAction* item = Frame().Menus().Item(QStringLiteral("mnuDataNewGraph"));
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isEnabled());
        OnNextModal<SelectTempForm>([](SelectTempForm& choice) {
            auto* list = Child<QListWidget>(choice, QStringLiteral("List1"));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
            Press(choice, QStringLiteral("ComOK"));
        });
        OnModalOnceShown<TempWizardForm>(std::move(settings));
        item->trigger();
        Settle();
    }

    static CDrawInfo* Sheet(const QString& caption)
    {
        const int32_t i = ProgramSheets::Current().GetIdFromName(caption, true);
        return i < 0 ? nullptr : ProgramSheets::Current().Item(i);
    }

    // Saves the site from the main window and opens it again, the sheet of
    // `caption` opened from its leaf when `fromLeaf`, as the user does: the
    // sheet as opened, which must save the bytes `saved`; null, with a
    // failure, when the site did not save or the sheet is not there.
    CDrawInfo* SavedAndOpenedAgain(const QString& caption, const QByteArray& saved, bool fromLeaf = false)
    {
        if (!Frame().SaveGenba()) {
            ADD_FAILURE() << "the site did not save";
            return nullptr;
        }
        Open();
        if (fromLeaf) {
            DoubleClick(SheetLeaf(caption));
            Settle();
        }
        CDrawInfo* reopened = Sheet(caption);
        if (reopened == nullptr) {
            ADD_FAILURE() << "no sheet " << caption.toStdString() << " after opening the site again";
            return nullptr;
        }
        EXPECT_EQ(SheetBytes(*reopened), saved) << "the sheet as opened saves the same bytes";
        return reopened;
    }

    static void DrawOnPage(CDrawInfo& sheet, RecordingSurface& surface) { DrawSheetOnPage(sheet, surface); }

    // What the sheet draws on a printer page: every text, joined, and the
    // number of strokes.
    static QString DrawnTexts(CDrawInfo& sheet, int* strokes = nullptr)
    {
        RecordingSurface surface(420, 420);
        DrawOnPage(sheet, surface);
        if (strokes)
            *strokes = surface.Count(QStringLiteral("LineTo"));
        QString all;
        for (const SurfaceCall& call : surface.Calls()) {
            if (call.name == QLatin1String("TextOut") || call.name == QLatin1String("DrawTextInCell"))
                all += QString(call.text).remove(QLatin1Char('"'));
        }
        return all;
    }

    // Lets the event loop turn: activation news first, then the deferred deletions.
    static void Settle()
    {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
};
