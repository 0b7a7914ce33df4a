/*
 * Checks a toolbar arrangement from its settings file through the customise dialog to the bars on
 * the frame. The settings tests save, read and damage files directly, while the composed tests
 * start a whole viewer over temporary folders and drive it with menu picks, keys and clicks. Two
 * starts over the same settings folder share nothing but the file, which is how keeping is proved.
 * The dialog tests work without a composed viewer and replace name entry or the frame's hooks with
 * lambdas. Steps for a modal dialog are registered before the click that opens it.
 */
#include "mapviewer/app/CMainFrame.h"
#include "mapviewer/app/CTervMapViewerApp.h"
#include "mapviewer/app/CToolbarCustomizeDlg.h"
#include "mapviewer/app/PlanViewConnection.h"
#include "mapviewer/app/ToolbarSettings.h"
#include "mapviewer/engine/CCase.h"
#include "mapviewer/engine/CKindDisplayDlg.h"
#include "ClosedServicePlaces.h"
#include "FrameMenuDriving.h"
#include "RecordedMessageBoxes.h"
#include "RequestFiles.h"
#include "WindowDriving.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>
#include <set>

namespace {

// The commands of the frame's own toolbars, the CAD output and a background kind.
bool AnyFrameCommand(int command)
{
    // The commands ArrangedLayout uses (57603, 32791, 32804 and 32780) have to be in this set, or
    // its round trip would be refused as a damaged file. 40000 is left out, and the damaged-file
    // cases rely on that.
    static const std::set<int> known{57603, 32791, 32792, 32781, 57664, 32795, 32797, 32796, 32799, 32804, 32780};
    return known.count(command) > 0;
}

// A toolbar of the user's own beside the frame's two, one of them changed.
ToolbarLayout ArrangedLayout()
{
    // bars[0] is 標準 and bars[1] is 表示; a toolbar of the user's own comes after them, here at index
    // 2. The tests below address the bars by these positions.
    ToolbarLayout layout = ToolbarLayout::Defaults();
    layout.bars[1].shown = false;
    layout.bars[0].labels = Qt::ToolButtonTextUnderIcon;
    // A 0 is a separator. It is not in AnyFrameCommand's set and stands here twice in a row, so
    // the round trip also shows that separators escape both the known-command check and the rule
    // against holding a command twice.
    layout.bars[0].buttons = {57603, 0, 0, 32791};
    layout.bars.push_back({QStringLiteral("私の道具"), true, true, Qt::ToolButtonTextBesideIcon, {32804, 0, 32780}});
    return layout;
}

// The ASSERT leaves this helper, not the test that called it, so a file that cannot be opened
// shows up as a failure here and again in the caller's expectations. The file is closed on return,
// which puts the bytes on disk before the caller reads them.
void WriteSettings(const QString& folder, const QByteArray& bytes)
{
    QDir().mkpath(folder);
    QFile file(ToolbarSettings::FilePath(folder));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(ToolbarSettingsTest, AnArrangementIsKeptWholeAndAMissingFileGivesTheFrameToolbars)
{
    QTemporaryDir own;
    const QString folder = own.filePath(QStringLiteral("settings"));
    // The folder itself does not exist yet, only its temporary parent. That counts as a first
    // start rather than as damage, so the problem text stays empty.
    const ToolbarSettings::Reading none = ToolbarSettings::Read(folder, AnyFrameCommand);
    EXPECT_EQ(none.layout, ToolbarLayout::Defaults());
    EXPECT_TRUE(none.problem.isEmpty());

    // The folder is made on the first save.
    ASSERT_TRUE(ToolbarSettings::Save(folder, ArrangedLayout()).ok);
    const ToolbarSettings::Reading read = ToolbarSettings::Read(folder, AnyFrameCommand);
    EXPECT_TRUE(read.problem.isEmpty()) << read.problem.toStdString();
    EXPECT_EQ(read.layout, ArrangedLayout());
    // Nothing is left beside it.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Toolbars.json")});

    // A save that cannot be made leaves the old file as it was and says so.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // With the write permission taken from the folder, no new file can be created in it.
    const ToolbarSettings::SaveResult refused = ToolbarSettings::Save(folder, ToolbarLayout::Defaults());
    // Given back before anything is checked, so that the temporary folder can be removed even when
    // an expectation below fails.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!refused.ok) {  // root writes anyway
        EXPECT_FALSE(refused.reason.isEmpty());
        // The refused save carried the defaults, so reading the arranged layout here shows that
        // nothing of it reached the file.
        EXPECT_EQ(ToolbarSettings::Read(folder, AnyFrameCommand).layout, ArrangedLayout());
    }
}

TEST(ToolbarSettingsTest, ADamagedFileGivesTheFrameToolbarsAndIsToldOnce)
{
    const QByteArray whole = ToolbarSettings::Encode(ArrangedLayout());
    // Works on a copy, so each case starts from the same intact text. A fragment that does not
    // occur leaves the text whole, and the case then fails because the arrangement reads back
    // undamaged. The fragments therefore have to follow what Encode writes, down to the
    // indentation in the "too many buttons" case.
    const auto replaced = [&whole](const char* from, const char* to) {
        return QByteArray(whole).replace(QByteArray(from), QByteArray(to));
    };
    // `told` is a part of the expected message in UTF-8, enough to tell one reason from another
    // without repeating the whole sentence.
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* told;
    };
    // The damage is chosen so that a lax reader would be caught. 32804.5 cut to an int would be
    // the known 32804. Replacing 32780 by 32804 gives 32804, 0, 32804, a command held twice.
    // Putting 65 zeros before the three entries makes 68, past the limit of 64 although separators
    // may repeat. Trailing spaces leave the JSON valid, so "too large" can be refused for its size
    // alone. The signature bytes are given with their length because they contain zeros, which
    // would end a plain string.
    const Case cases[] = {
        {"truncated", whole.left(whole.size() / 2), "読めません"},
        {"wrong signature", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10), "読めません"},
        {"garbage", QByteArray(300, '\x93'), "読めません"},
        {"no list", "{\"Toolbars\": 3}", "読めません"},
        {"unknown command", replaced("32804", "40000"), "使えないボタン"},
        {"fractional command", replaced("32804", "32804.5"), "使えないボタン"},
        {"half", replaced("32804", "1.5"), "使えないボタン"},
        // Numbers past an int's range are refused before any conversion.
        {"command past an int", replaced("32804", "3e12"), "使えないボタン"},
        {"command below an int", replaced("32804", "-3e12"), "使えないボタン"},
        {"one past an int", replaced("32804", "2147483648"), "使えないボタン"},
        {"infinite command", replaced("32804", "1e400"), "読めません"},
        {"not a number", replaced("32804", "NaN"), "読めません"},
        {"command as text", replaced("32804", "\"32804\""), "使えないボタン"},
        {"command twice", replaced("32780", "32804"), "使えないボタン"},
        {"unknown labels", replaced("TextBesideIcon", "Sideways"), "ボタンの表示"},
        {"own name taken", replaced("私の道具", "表示"), "既にあります"},
        {"empty name", replaced("私の道具", ""), "名前を入力"},
        {"frame bar twice", replaced("\"表示\"", "\"標準\""), "2 度あります"},
        {"frame bar missing", replaced("\"User\": false", "\"User\": true").replace("\"標準\"", "\"自分\"").replace("\"表示\"", "\"自分2\""),
         "がありません"},
        {"field missing", replaced("\"Shown\"", "\"Seen\""), "欠けています"},
        {"too many buttons", replaced("[\n                32804", QByteArray("[") + QByteArray("0,").repeated(65) + "32804"),
         "64 個を超えて"},
        {"too large", whole + QByteArray(300 * 1024, ' '), "読み込めません"},
    };
    for (const Case& c : cases) {
        QTemporaryDir own;
        WriteSettings(own.path(), c.bytes);
        // One bad entry costs the whole arrangement: the 標準 and 表示 changes are dropped too, even
        // where the damage is in the user's own toolbar alone. The message names the file first
        // and ends with the fallback, with the reason in between.
        const ToolbarSettings::Reading reading = ToolbarSettings::Read(own.path(), AnyFrameCommand);
        EXPECT_EQ(reading.layout, ToolbarLayout::Defaults()) << c.name;
        EXPECT_TRUE(reading.problem.contains(QString::fromUtf8(c.told))) << c.name << ": " << reading.problem.toStdString();
        EXPECT_TRUE(reading.problem.startsWith(QDir::toNativeSeparators(ToolbarSettings::FilePath(own.path()))))
            << c.name;
        EXPECT_TRUE(reading.problem.endsWith(QStringLiteral("既定のツール バーを使います。"))) << c.name;

        // Read hands the problem back, while Load writes it to stderr. Comparing the whole
        // captured text, not just looking for a part, shows that it is written once and with
        // nothing else.
        testing::internal::CaptureStderr();
        ToolbarSettings::Load(own.path(), AnyFrameCommand);
        EXPECT_EQ(QString::fromStdString(testing::internal::GetCapturedStderr()),
                  QStringLiteral("TervMapViewer: ") + reading.problem + QLatin1Char('\n'))
            << c.name;
    }
}

namespace {

// A viewer composed as the program composes it over a one-point request, its
// settings in `own` so that a later viewer over the same folder finds them.
class ToolbarRun {
public:
    // The request files are written before the viewer is composed over their folder, which is why
    // `viewer` is a pointer filled in the body and not in an initialiser.
    ToolbarRun(const QString& exchange, const QString& own)
    {
        WriteRequestXml(exchange,
                        QStringLiteral("<param><hostApp name=\"Tervix\" mode=\"Map\"/>"
                                       "<centerPos latY=\"35.5\" lonX=\"139.75\" scaleRate=\"0.8129\" level=\"12\" "
                                       "gsiClass=\"0\" jpRectNo=\"0\" baseJpProjNo=\"9\"/>"
                                       "<parts name=\"地盤傾斜計\" id=\"地盤傾斜計表1\" shape=\"4\" color=\"32BE32\">"
                                       "<points><point name=\"表1\" latY=\"35.5\" lonX=\"139.75\" jpRectNo=\"0\" "
                                       "referType=\"1\" visible=\"1\"/></points></parts></param>"));
        WriteRequestText(exchange, {QStringLiteral("平面1"), QStringLiteral("現場Ａ"), QStringLiteral("[INCLINO]"),
                                    QStringLiteral("[DIST]"), QStringLiteral("[TILT]"), QStringLiteral("[GPS]"),
                                    QStringLiteral("[EXPAND]")});
        viewer = std::make_unique<ComposedViewer>(ClosedServicePlaces(exchange, own));
    }

    // Returns false when the start fails, so that callers can stop with ASSERT_TRUE. Waiting for
    // exposure matters because the tests then send real mouse and key events to the window.
    bool Show()
    {
        if (!viewer->Start())
            return false;
        Frame().resize(1000, 700);
        return QTest::qWaitForWindowExposed(&Frame());
    }

    // Dereferences the main frame without a check, so it is for use after Show has succeeded.
    CMainFrame& Frame() { return *viewer->app.MainFrame(); }
    QString SettingsFile() const { return ToolbarSettings::FilePath(viewer->settingsFolder); }

    // Declared before `viewer` and so destroyed after it: the recorder is still in place while the
    // viewer is torn down.
    RecordedMessageBoxes boxes;
    std::unique_ptr<ComposedViewer> viewer;
};

// Gives a bar as one text per action, so order, separators and stray widgets can be compared in a
// single expectation. A separator becomes "-" and a widget that is no tool button becomes "?".
QStringList BarTexts(const QToolBar* bar)
{
    QStringList texts;
    for (QAction* action : bar->actions()) {
        const auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
        texts << (action->isSeparator() ? QStringLiteral("-") : button ? button->text() : QStringLiteral("?"));
    }
    return texts;
}

// Demands exactly one match, so it cannot be used for separators once a list holds two of them. A
// failed ASSERT returns from this helper alone; the caller goes on with the old row selected.
void ChooseRow(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    list->setCurrentItem(found[0]);
}

// A mouse click on a disabled button is silently lost, so the state is checked first and the
// failure names the button instead of appearing later as a wrong result.
void Click(CToolbarCustomizeDlg& dialog, const char* button)
{
    QPushButton* pressed = dialog.Button(QString::fromLatin1(button));
    ASSERT_NE(pressed, nullptr) << button;
    ASSERT_TRUE(pressed->isEnabled()) << button;
    QTest::mouseClick(pressed, Qt::LeftButton);
}

// Does nothing unless TERVIX_PICTURE_DIR is set. The result of saving is ignored, so a picture
// that cannot be written fails no test.
void SavePicture(QWidget& widget, const QString& name)
{
    if (const QString dir = qEnvironmentVariable("TERVIX_PICTURE_DIR"); !dir.isEmpty())
        widget.grab().save(QDir(dir).filePath(name));
}

// The default row is 適用, -, 拡大, 縮小, 地図上に全体表示, -, バージョン情報. Taking off the last and moving 拡大 up one
// place gives this order; the separator left at the end is kept.
const QStringList ArrangedStandard{"適用", "拡大", "-", "縮小", "地図上に全体表示", "-"};
// The first three entries are what the dialog adds. The second "-" and the customise button are
// put there by the frame and are not part of the stored arrangement, which has three entries.
const QStringList ArrangedOwn{"航空写真", "CAD出力", "-", "-", "カスタマイズ..."};

// What the arrangement of the first run shows.
void ExpectArranged(CMainFrame& frame)
{
    // isHidden tells whether the bar itself was hidden, whereas isVisible would also depend on the
    // window around it.
    EXPECT_TRUE(frame.DisplayToolBar()->isHidden());
    EXPECT_FALSE(frame.StandardToolBar()->isHidden());
    EXPECT_EQ(BarTexts(frame.StandardToolBar()), ArrangedStandard);
    EXPECT_EQ(frame.StandardToolBar()->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QToolBar* own = frame.ToolBarNamed(QStringLiteral("私の道具"));
    // Stops here when the bar is missing, since the lines below would go through a null pointer.
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->isHidden());
    EXPECT_EQ(BarTexts(own), ArrangedOwn);
    EXPECT_EQ(own->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(frame.toolBarArea(own), Qt::TopToolBarArea);
}

} // namespace

TEST(ComposedToolbarsTest, TheCustomisationFromTheMenuIsKeptAcrossStartsAndCancelChangesNothing)
{
    QTemporaryDir exchange;
    QTemporaryDir own;
    QByteArray kept;
    {
        ToolbarRun run(exchange.path(), own.path());
        ASSERT_TRUE(run.Show());
        CMainFrame& frame = run.Frame();
        // The closed service is told first; nothing else is to be said.
        ASSERT_TRUE(QTest::qWaitFor([&] { return run.boxes.Texts().contains(QStringLiteral("国土地理院 OffLine")); },
                                    20000));
        // Forgets the notice about the closed service, so the check for no boxes after customising
        // counts just what the dialog caused.
        run.boxes.boxes.clear();
        bool opened = false;
        // The lambda runs while the menu click further down is still in progress, because the
        // modal dialog holds that call until it closes. `opened` then tells whether the steps ran
        // at all; without it a dialog that never came up would skip every expectation inside.
        OnModalOnceShown<CToolbarCustomizeDlg>([&opened](CToolbarCustomizeDlg& dialog) {
            opened = true;
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("カスタマイズ"));
            EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
            // The frame's toolbars, both shown, and every command of the menus.
            ASSERT_EQ(dialog.BarList()->count(), 2);
            EXPECT_EQ(dialog.BarList()->item(0)->text(), QStringLiteral("標準"));
            EXPECT_EQ(dialog.BarList()->item(1)->checkState(), Qt::Checked);
            EXPECT_EQ(dialog.CommandList()->count(), 23);
            // The first row is current at the start, and that is one of the frame's own toolbars,
            // which cannot be deleted.
            EXPECT_FALSE(dialog.Button(QStringLiteral("deleteButton"))->isEnabled());
            SavePicture(dialog, QStringLiteral("toolbar-customize-opened.png"));

            // 表示 hidden with the space key, as on its check box.
            dialog.BarList()->setCurrentRow(1);
            QTest::keyClick(dialog.BarList(), Qt::Key_Space);
            // 標準: バージョン情報 taken off, 拡大 first after 適用, texts under the icons.
            dialog.BarList()->setCurrentRow(0);
            ChooseRow(dialog.ButtonList(), QStringLiteral("バージョン情報"));
            Click(dialog, "removeButton");
            // The row is chosen anew because the removal changed the selection. 拡大 stands third,
            // behind the separator, so a single step up exchanges the two.
            ChooseRow(dialog.ButtonList(), QStringLiteral("拡大"));
            Click(dialog, "upButton");
            dialog.LabelsBox()->setCurrentIndex(dialog.LabelsBox()->findText(QStringLiteral("アイコンの下にテキスト")));

            // A toolbar of the user's own with a background kind and the CAD output.
            OnModalOnceShown<QInputDialog>([](QInputDialog& input) {
                EXPECT_EQ(input.textValue(), QStringLiteral("ユーザー定義 1"));
                input.setTextValue(QStringLiteral("私の道具"));
                input.accept();
            });
            // The input dialog is nested in this click: its steps are registered above, and by the
            // time the click returns the name is accepted and the third row exists.
            Click(dialog, "newButton");
            ASSERT_EQ(dialog.BarList()->count(), 3);
            // The new toolbar becomes the current one, so the label, category and add steps that
            // follow change it and leave 標準 as it was.
            EXPECT_EQ(dialog.BarList()->currentItem()->text(), QStringLiteral("私の道具"));
            EXPECT_TRUE(dialog.Button(QStringLiteral("deleteButton"))->isEnabled());
            dialog.LabelsBox()->setCurrentIndex(dialog.LabelsBox()->findText(QStringLiteral("アイコンの横にテキスト")));
            dialog.CategoryBox()->setCurrentIndex(dialog.CategoryBox()->findText(QStringLiteral("背景地図")));
            EXPECT_EQ(dialog.CommandList()->count(), 7);
            ChooseRow(dialog.CommandList(), QStringLiteral("航空写真"));
            Click(dialog, "addButton");
            dialog.CategoryBox()->setCurrentIndex(dialog.CategoryBox()->findText(QStringLiteral("ファイル")));
            ChooseRow(dialog.CommandList(), QStringLiteral("CAD出力"));
            Click(dialog, "addButton");
            // A toolbar holds a command once.
            EXPECT_FALSE(dialog.Button(QStringLiteral("addButton"))->isEnabled());
            Click(dialog, "separatorButton");
            // Two commands and one separator.
            EXPECT_EQ(dialog.ButtonList()->count(), 3);
            dialog.resize(dialog.sizeHint());
            SavePicture(dialog, QStringLiteral("toolbar-customize.png"));
            Click(dialog, "okButton");
        });
        ClickMenuItem(frame, QStringLiteral("表示(&V)"), QStringLiteral("カスタマイズ..."));
        ASSERT_TRUE(opened);
        EXPECT_TRUE(run.boxes.boxes.empty()) << run.boxes.Texts().join('|').toStdString();
        ExpectArranged(frame);
        // Lets pending layout and paint events run, so the picture and the click below meet the
        // buttons at their final places.
        QApplication::processEvents();
        SavePicture(frame, QStringLiteral("toolbar-customized-frame.png"));

        // The user's own buttons act as the menu's do.
        QToolBar* mine = frame.ToolBarNamed(QStringLiteral("私の道具"));
        // Looking the button up by the frame's own action works because the user's toolbar carries
        // that same action object, not a copy. Its enabled state and effect are therefore the
        // menu's.
        QTest::mouseClick(mine->widgetForAction(frame.Action(FrameCommand::AerialPhoto)), Qt::LeftButton);
        EXPECT_EQ(frame.BackgroundKind(), 3);

        QFile file(run.SettingsFile());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Kept byte for byte, so that the cancelled dialog can be shown to leave the file exactly
        // as it is.
        kept = file.readAll();

        // Its customise button opens the dialog again; キャンセル changes nothing.
        bool again = false;
        OnModalOnceShown<CToolbarCustomizeDlg>([&again](CToolbarCustomizeDlg& dialog) {
            again = true;
            ASSERT_EQ(dialog.BarList()->count(), 3);
            EXPECT_EQ(dialog.BarList()->item(1)->checkState(), Qt::Unchecked);
            // Row 2 is deleted and 標準 is reset before cancelling, so an edit that reached the
            // frame or the file too early would be seen in either check below.
            dialog.BarList()->setCurrentRow(2);
            Click(dialog, "deleteButton");
            dialog.BarList()->setCurrentRow(0);
            Click(dialog, "resetButton");
            Click(dialog, "cancelButton");
        });
        // The customise button is found by object name among the bar's children; unlike the other
        // buttons it is not looked up through the frame's actions.
        QAction* customize = mine->findChild<QAction*>(QStringLiteral("customizeButton"));
        ASSERT_NE(customize, nullptr);
        QTest::mouseClick(mine->widgetForAction(customize), Qt::LeftButton);
        ASSERT_TRUE(again);
        ExpectArranged(frame);
        QFile after(run.SettingsFile());
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), kept);
    }

    // The next start over the same settings shows the toolbars as they were left.
    ToolbarRun next(exchange.path(), own.path());
    // The first viewer was destroyed at the end of its block, so whatever this one shows has come
    // from the settings file.
    ASSERT_TRUE(next.Show());
    ExpectArranged(next.Frame());
    // ツールバーの表示 brings the frame's own back, for the starts after too.
    ClickMenuItem(next.Frame(), QStringLiteral("表示(&V)"), QStringLiteral("ツールバーの表示"));
    EXPECT_FALSE(next.Frame().DisplayToolBar()->isHidden());
    // Read straight from disk while the viewer is still running, which shows that the menu item
    // saves at once and not at exit. Every command is accepted here because only the bars are of
    // interest.
    const ToolbarSettings::Reading shown =
        ToolbarSettings::Read(next.viewer->settingsFolder, [](int) { return true; });
    ASSERT_EQ(shown.layout.bars.size(), 3u);
    EXPECT_TRUE(shown.layout.bars[1].shown);
    EXPECT_EQ(shown.layout.bars[2].name, QStringLiteral("私の道具"));
}

TEST(ComposedToolbarsTest, ADamagedSettingsFileStartsWithTheFrameToolbarsAndSaysSo)
{
    QTemporaryDir exchange;
    QTemporaryDir own;
    // The folder has to be known before a viewer exists, so it is taken from the same places that
    // the run is composed with.
    const QString settings = ClosedServicePlaces(exchange.path(), own.path()).proxyFolder;
    WriteSettings(settings, "{\"Toolbars\": [{\"Name\": \"標準\"");
    ToolbarRun run(exchange.path(), own.path());
    // Capturing starts after the run is constructed and still catches the message, so the settings
    // are read during Show.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(run.Show());
    const QString told = QString::fromStdString(testing::internal::GetCapturedStderr());
    // Looks for the message within the captured text, so other output during the start does not
    // matter.
    EXPECT_TRUE(told.contains(QStringLiteral("TervMapViewer: ") + QDir::toNativeSeparators(run.SettingsFile()) +
                              QStringLiteral(": ツール バーの設定として読めません。既定のツール バーを使います。")))
        << told.toStdString();
    CMainFrame& frame = run.Frame();
    // The defaults written out as literal texts, so a change to ToolbarLayout::Defaults() that
    // alters the visible buttons is noticed here.
    EXPECT_EQ(BarTexts(frame.StandardToolBar()),
              (QStringList{"適用", "-", "拡大", "縮小", "地図上に全体表示", "-", "バージョン情報"}));
    EXPECT_EQ(BarTexts(frame.DisplayToolBar()), (QStringList{"方位", "縮尺", "凡例", "単位長さ"}));
    EXPECT_EQ(frame.StandardToolBar()->toolButtonStyle(), Qt::ToolButtonTextOnly);
    EXPECT_FALSE(frame.DisplayToolBar()->isHidden());
}

// While a kind's dialog edits the plan, a toolbar of the user's own stays
// up: its display toggle acts, its other commands and its customise button
// wait for the dialog as the menus do.
TEST(ComposedToolbarsTest, WhileThePlanIsEditedTheDisplayToggleOnTheUsersOwnToolbarActs)
{
    QTemporaryDir exchange;
    QTemporaryDir own;
    ToolbarLayout layout = ToolbarLayout::Defaults();
    layout.bars.push_back({QStringLiteral("私の道具"), true, true, Qt::ToolButtonTextOnly,
                           {int(FrameCommand::AerialPhoto), int(FrameCommand::NorthArrow)}});
    // Saved before the viewer is composed, so it starts with the toolbar in place and the dialog
    // need not be driven.
    ASSERT_TRUE(ToolbarSettings::Save(ClosedServicePlaces(exchange.path(), own.path()).proxyFolder, layout).ok);
    ToolbarRun run(exchange.path(), own.path());
    ASSERT_TRUE(run.Show());
    CMainFrame& frame = run.Frame();
    QToolBar* mine = frame.ToolBarNamed(QStringLiteral("私の道具"));
    ASSERT_NE(mine, nullptr);
    // The same button pointers are used before, during and after the editing, so the bars must not
    // be rebuilt in that time.
    QWidget* aerial = mine->widgetForAction(frame.Action(FrameCommand::AerialPhoto));
    QWidget* northArrow = mine->widgetForAction(frame.Action(FrameCommand::NorthArrow));
    QWidget* customize = mine->widgetForAction(mine->findChild<QAction*>(QStringLiteral("customizeButton")));
    ASSERT_TRUE(aerial && northArrow && customize);

    // One tilt instrument is marked as selected in the active case before the message that opens
    // the dialog for that kind.
    run.viewer->core.GetActiveCase()->selectedCount[size_t(EngineKind::Tilt)] = 1;
    frame.OnMessage(FrameMessage::TiltOpen);
    // This dialog is not modal: the message returns while it is still open, so it is looked up as
    // a child of the frame and the test goes on beside it.
    auto* dialog = frame.findChild<CKindDisplayDlg*>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_FALSE(frame.menuBar()->isEnabled()) << "the plan is being edited";
    EXPECT_TRUE(northArrow->isEnabled());
    EXPECT_FALSE(aerial->isEnabled());
    EXPECT_FALSE(customize->isEnabled());
    const bool shown = frame.Renderer().showNorthArrow;
    QTest::mouseClick(northArrow, Qt::LeftButton);
    EXPECT_EQ(frame.Renderer().showNorthArrow, !shown);
    const int kind = frame.BackgroundKind();
    // If the aerial photo were already the background, the unchanged kind after the click would
    // prove nothing.
    ASSERT_NE(kind, 3);
    QTest::mouseClick(aerial, Qt::LeftButton);
    EXPECT_EQ(frame.BackgroundKind(), kind);

    // Ends the editing, after which the same click on the aerial button does take effect.
    dialog->reject();
    QApplication::processEvents();
    EXPECT_TRUE(frame.menuBar()->isEnabled());
    EXPECT_TRUE(aerial->isEnabled());
    EXPECT_TRUE(customize->isEnabled());
    QTest::mouseClick(aerial, Qt::LeftButton);
    EXPECT_EQ(frame.BackgroundKind(), 3);
}

TEST(ToolbarCustomizeDialogTest, ANameInUseOrEmptyIsAskedAgainAndOnlyTheUsersToolbarsAreRenamedOrDeleted)
{
    ToolbarLayout layout = ArrangedLayout();
    CToolbarCustomizeDlg dialog(layout, {{QStringLiteral("ファイル"), 57603, QStringLiteral("適用"), {}}});
    RecordedMessageBoxes boxes;
    // The first rename uses up four answers: a name in use, an empty one, one with spaces around
    // it, and finally the toolbar's present name, which is accepted. The second rename takes the
    // fifth. When the new button asks, the list is empty and the lambda answers as if cancelled.
    QStringList answers{QStringLiteral("表示"), QStringLiteral(""), QStringLiteral(" 余白 "), QStringLiteral("私の道具"),
                        QStringLiteral("新しい道具")};
    QStringList offered;
    // Stands in for the name prompt, so no nested modal dialog has to be driven. `offered` records
    // what each prompt started with: first the current name, then the refused text.
    dialog.askName = [&](const QString&, const QString& initial) -> std::optional<QString> {
        offered << initial;
        if (answers.isEmpty())
            return std::nullopt;
        return answers.takeFirst();
    };
    dialog.BarList()->setCurrentRow(2);
    Click(dialog, "renameButton");
    // Each refusal says why and offers what was typed again; the same name stays allowed.
    EXPECT_EQ(boxes.Texts(), (QStringList{"「表示」という名前のツール バーは既にあります。", "ツール バーの名前を入力してください。",
                                          "ツール バーの名前の前後に空白は使えません。"}));
    EXPECT_EQ(offered, (QStringList{"私の道具", "表示", "", " 余白 "}));
    EXPECT_EQ(dialog.Layout().bars[2].name, QStringLiteral("私の道具"));
    Click(dialog, "renameButton");
    EXPECT_EQ(dialog.Layout().bars[2].name, QStringLiteral("新しい道具"));
    // Cancelled: no toolbar is made.
    Click(dialog, "newButton");
    EXPECT_EQ(dialog.Layout().bars.size(), 3u);

    // The frame's own can be reset, never renamed or deleted.
    dialog.BarList()->setCurrentRow(0);
    EXPECT_FALSE(dialog.Button(QStringLiteral("renameButton"))->isEnabled());
    EXPECT_FALSE(dialog.Button(QStringLiteral("deleteButton"))->isEnabled());
    // ArrangedLayout gave this bar texts under the icons and four other entries. Reset has to undo
    // both, as the whole bar is compared.
    Click(dialog, "resetButton");
    EXPECT_EQ(dialog.Layout().bars[0], ToolbarLayout::Defaults().bars[0]);
    dialog.BarList()->setCurrentRow(2);
    // A toolbar of the user's own has no default arrangement to go back to.
    EXPECT_FALSE(dialog.Button(QStringLiteral("resetButton"))->isEnabled());
    Click(dialog, "deleteButton");
    EXPECT_EQ(dialog.Layout().bars.size(), 2u);
    EXPECT_EQ(dialog.BarList()->count(), 2);
}

TEST(ToolbarCustomizeDialogTest, WhileThePlanIsEditedOnlyTheDisplayTogglesActFromAnyToolbar)
{
    QTemporaryDir folder;
    WriteRequestXml(folder.path(), QStringLiteral("<param><hostApp name=\"Tervix\" mode=\"Map\"/>"
                                                  "<centerPos latY=\"35.5\" lonX=\"139.75\" level=\"12\"/></param>"));
    CTervMapViewerApp app(folder.path());
    // "表示" arranged to carry the apply and customise commands beside a toggle, and one of the user's own.
    ToolbarLayout layout = ToolbarLayout::Defaults();
    layout.bars[1].buttons = {int(FrameCommand::Legend), int(FrameCommand::Apply), int(FrameCommand::Customize)};
    layout.bars.push_back({QStringLiteral("私の道具"), true, true, Qt::ToolButtonTextOnly, {int(FrameCommand::ZoomIn)}});
    // The hooks are set before InitInstance, which builds the frame with its toolbars. The lambda
    // refers to `layout`, so that has to outlive the call.
    app.frameHooks.loadToolbars = [&layout](const std::function<bool(int)>&) { return layout; };
    app.frameHooks.selectedInstrumentCount = [](StageCommand) { return 1; };
    // Opens nothing, so the plan counts as being edited from the GpsOpen message until GpsClose is
    // sent by hand.
    app.frameHooks.openStageCommand = [](StageCommand, QWidget*) {};
    const QString plan = folder.filePath(QStringLiteral("plan.hei"));
    // Apply writes the plan to this path, so whether the file exists shows whether the command
    // acted.
    app.frameHooks.planFilePath = [&plan] { return plan; };
    RecordedMessageBoxes boxes;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame& frame = *app.MainFrame();
    QToolBar* mine = frame.ToolBarNamed(QStringLiteral("私の道具"));
    ASSERT_NE(mine, nullptr);
    const auto buttonOf = [&frame](QToolBar* bar, FrameCommand command) {
        return bar->widgetForAction(frame.Action(command));
    };

    frame.OnMessage(FrameMessage::GpsOpen);
    EXPECT_FALSE(buttonOf(frame.DisplayToolBar(), FrameCommand::Apply)->isEnabled());
    EXPECT_FALSE(buttonOf(frame.DisplayToolBar(), FrameCommand::Customize)->isEnabled());
    EXPECT_TRUE(buttonOf(frame.DisplayToolBar(), FrameCommand::Legend)->isEnabled());
    EXPECT_FALSE(buttonOf(mine, FrameCommand::ZoomIn)->isEnabled());
    // A click on the legend still acts; apply does nothing.
    QTest::mouseClick(buttonOf(frame.DisplayToolBar(), FrameCommand::Legend), Qt::LeftButton);
    // The legend is shown at the start, so a toggle that acts turns it off.
    EXPECT_FALSE(frame.Renderer().showLegend);
    // Sent straight to the frame, past the disabled button: the command itself has to be refused
    // during editing, not just its button greyed.
    frame.OnCommand(FrameCommand::Apply);
    EXPECT_FALSE(QFile::exists(plan));

    frame.OnMessage(FrameMessage::GpsClose, 1);
    EXPECT_TRUE(buttonOf(frame.DisplayToolBar(), FrameCommand::Apply)->isEnabled());
    EXPECT_TRUE(buttonOf(mine, FrameCommand::ZoomIn)->isEnabled());
    frame.OnCommand(FrameCommand::Apply);
    EXPECT_TRUE(QFile::exists(plan));
}
