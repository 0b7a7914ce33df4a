// Items carried between two sites of the composed program through the main
// menu's bulk commands: one site writes its instruments to a folder of
// exchange files, the other takes them in; its open entry window, its tree
// and its unsaved mark follow at once, and a cancelled import changes nothing.

#include "GridTyping.h"
#include "SheetSiteFixture.h"
#include "SiteTreeRows.h"

#include "exchange/BulkFolderRow.h"
#include "exchange/frmTextFileInput.h"
#include "exchange/frmTextFileOutput.h"
#include "instruments/timeseries/TiltModule.h"
#include "instruments/weather/WeatherModule.h"
#include "site/entry/EntryForm.h"

#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>

namespace {

class BulkExchangeRoadTest : public SheetSiteFixture {
protected:
    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(exchange.isValid());
        // The site that gives: a tiltmeter and a rain gauge.
        MakeSite({QStringLiteral("W-1")}, [] {
            const int32_t t = TiltModule::NewTiltGauge(QStringLiteral("T-1"));
            TiltGauges[size_t(t)].Points = {
                TiltObservationPoint{DateOfText("2024/05/10"), 1.5, -2.0, QStringLiteral("北")}, {}};
            TiltGauges[size_t(t)].PointCount = 1;
            const int32_t r = WeatherModule::NewRainGauge(QStringLiteral("R-1"));
            WeatherGaugeRecord& rain = WeatherModule::WeatherRecords[size_t(r)];
            rain.Points = {ObservationPoint{DateOfText("2024/06/01"), 5.0, QString()}};
            rain.PointCount = 1;
        });
        // The site that takes: a tiltmeter of the same name with an older reading.
        const QString giver = siteName;
        siteName = takerName;
        ASSERT_TRUE(QDir().mkpath(SiteFolder()));
        MakeSite({QStringLiteral("W-9")}, [] {
            const int32_t t = TiltModule::NewTiltGauge(QStringLiteral("T-1"));
            TiltGauges[size_t(t)].Points = {
                TiltObservationPoint{DateOfText("2024/05/01"), 0.5, 0.5, QStringLiteral("南")}, {}};
            TiltGauges[size_t(t)].PointCount = 1;
        });
        siteName = giver;
        answer = QMessageBox::Yes;
    }

    static void TypeFolder(BulkFolderRow& row, const QString& path)
    {
        TypeInto(row.PathBox(), path);
        QTest::keyClick(row.PathBox(), Qt::Key_Return);
        QApplication::processEvents();
    }

    // The date of each row, from its year, month and day columns.
    static QStringList GridRows(const SpreadGrid& grid, int32_t rows)
    {
        QStringList shown;
        for (int32_t row = 1; row <= rows; ++row) {
            QStringList cells;
            for (int32_t col = 1; col <= 3; ++col)
                cells << GridTyping::CellText(grid, row, col);
            shown << cells.join(u'/');
        }
        return shown;
    }

    // The giver's items written to the exchange folder through the main menu.
    void ExportGiver()
    {
        ASSERT_NE(Open(), nullptr);
        OnModalOnceShown<frmTextFileOutput>([&](frmTextFileOutput& form) {
            TypeFolder(*form.Folder(), exchange.path());
            Press(form, QStringLiteral("cmdCheck_0"));
            Press(form, QStringLiteral("cmdOK"));
        });
        ClickDataImportItem(QStringLiteral("mnuDataAllOutput"));
    }

    // Everything in `folder` taken into the taker's site through the main menu.
    void ImportAll(const QString& folder)
    {
        ASSERT_NE(Open(takerName), nullptr);
        messages.clear();
        bool shown = false;
        OnModalOnceShown<frmTextFileInput>([&](frmTextFileInput& form) {
            shown = true;
            TypeFolder(*form.Folder(), folder);
            Press(form, QStringLiteral("cmdAllOn"));
            Press(form, QStringLiteral("cmdOK"));
        });
        ClickDataImportItem(QStringLiteral("mnuDataAllInput"));
        EXPECT_TRUE(shown);
    }

    QByteArray Exported(const QString& file) const
    {
        QFile f(QDir(exchange.path()).filePath(file));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir exchange;
    const QString takerName = QStringLiteral("南斜面");
};

TEST_F(BulkExchangeRoadTest, TheMainMenuCarriesItemsFromOneSiteIntoAnother)
{
    ASSERT_NE(Open(), nullptr);
    bool shown = false;
    OnModalOnceShown<frmTextFileOutput>([&](frmTextFileOutput& form) {
        shown = true;
        TypeFolder(*form.Folder(), exchange.path());
        Press(form, QStringLiteral("cmdCheck_0"));
        SaveShot(form, QStringLiteral("BulkRoadOutput"));
        Press(form, QStringLiteral("cmdOK"));
    });
    ClickDataImportItem(QStringLiteral("mnuDataAllOutput"));
    EXPECT_TRUE(shown);
    // The water level without readings leaves no file.
    EXPECT_EQ(QDir(exchange.path()).entryList(QDir::Files, QDir::Name), (QStringList{"R-1.eri", "T-1.etl"}));
    // An export leaves the site as it was.
    EXPECT_FALSE(OpenGenba.Changed);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();

    ASSERT_NE(Open(takerName), nullptr);
    EntryForm* tilt = OpenEntryWindow(KindTilt, QStringLiteral("T-1"));
    ASSERT_NE(tilt, nullptr);
    const QStringList treeBefore = SiteTreeRows(Tree());
    shown = false;
    OnModalOnceShown<frmTextFileInput>([&](frmTextFileInput& form) {
        shown = true;
        TypeFolder(*form.Folder(), exchange.path());
        EXPECT_EQ(form.Grid()->MaxRows(), 2);
        Press(form, QStringLiteral("cmdAllOn"));
        SaveShot(form, QStringLiteral("BulkRoadInput"));
        Press(form, QStringLiteral("cmdOK"));
    });
    ClickDataImportItem(QStringLiteral("mnuDataAllInput"));
    EXPECT_TRUE(shown);
    EXPECT_EQ(messages, (QStringList{QStringLiteral("データの取り込みを開始しますか？"),
                                     QStringLiteral("データの取り込みが完了しました。")}));
    EXPECT_TRUE(OpenGenba.Changed);
    // The tree shows the new items beside the old.
    const QStringList treeAfter = SiteTreeRows(Tree());
    EXPECT_NE(treeAfter, treeBefore);
    EXPECT_GE(Tree().SearthTreeNodes(KindRain, QStringLiteral("R-1")), 1);
    EXPECT_GE(Tree().SearthTreeNodes(KindWater, QStringLiteral("W-9")), 1);
    // The open window shows the added reading after its own, at once.
    const QStringList rows = GridRows(tilt->Grid(), 2);
    EXPECT_TRUE(rows.value(0).contains(QStringLiteral("2024/05/01"))) << rows.join(u'\n').toStdString();
    EXPECT_TRUE(rows.value(1).contains(QStringLiteral("2024/05/10"))) << rows.join(u'\n').toStdString();
    const int32_t t = TiltModule::FindTiltGauge(QStringLiteral("T-1"), true);
    ASSERT_GE(t, 0);
    EXPECT_EQ(TiltGauges[size_t(t)].PointCount, 2);
}

TEST_F(BulkExchangeRoadTest, ACancelledImportFromTheTreeMenuChangesAndTellsNothing)
{
    ASSERT_NE(Open(takerName), nullptr);
    OpenGenba.Changed = false;
    const QStringList treeBefore = SiteTreeRows(Tree());
    QTreeWidget& view = *Tree().GenbaTreeView;
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualItemRect(Tree().Node(1)).center());
    QMenu* popup = Frame().Menus().PopupTree();
    popup->popup(view.mapToGlobal(QPoint(20, 20)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    QAction* item = Frame().Menus().Item(QStringLiteral("mnuPopupINPUT"));
    ASSERT_TRUE(item->isVisible() && item->isEnabled());
    bool shown = false;
    OnModalOnceShown<frmTextFileInput>([&](frmTextFileInput& form) {
        shown = true;
        Press(form, QStringLiteral("cmdCancel"));
    });
    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(item).center());
    Settle();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(OpenGenba.Changed);
    EXPECT_EQ(SiteTreeRows(Tree()), treeBefore);
}

TEST_F(BulkExchangeRoadTest, DamagedFilesAndNamesATypedNameCouldNotHaveAreRefusedByName)
{
    ExportGiver();
    const QByteArray tilt = Exported(QStringLiteral("T-1.etl"));
    const QByteArray rain = Exported(QStringLiteral("R-1.eri"));
    ASSERT_FALSE(tilt.isEmpty());
    ASSERT_FALSE(rain.isEmpty());
    QTemporaryDir folder;
    // The name "T-1" stands at bytes 12 to 16, after the marker.
    auto named = [&](const QByteArray& name) {
        return QByteArray(tilt).replace(12, 5, QByteArray(1, char(name.size())) + QByteArray(1, '\0') + name);
    };
    Write(folder.filePath(QStringLiteral("a.etl")), named(" T-1"));
    Write(folder.filePath(QStringLiteral("b.etl")), named("t-1"));
    Write(folder.filePath(QStringLiteral("c.etl")), named("T-2 "));
    Write(folder.filePath(QStringLiteral("d.etl")), named(QByteArray(200, 'T')));
    // The rain gauge's one reading ends in its empty remark; its count says 500 bytes follow.
    QByteArray cut = rain;
    cut[cut.size() - 2] = char(0xF4);
    cut[cut.size() - 1] = char(0x01);
    Write(folder.filePath(QStringLiteral("e.eri")), cut);

    ImportAll(folder.path());
    ASSERT_EQ(messages.size(), 3) << messages.join(u'\n').toStdString();
    EXPECT_EQ(messages[0], QStringLiteral("データの取り込みを開始しますか？"));
    const QString refused = messages[1];
    EXPECT_TRUE(refused.startsWith(QStringLiteral("次のファイルを取り込めませんでした。"))) << refused.toStdString();
    EXPECT_TRUE(refused.contains(QStringLiteral("「b.etl」の計器名「t-1」は「T-1」と大文字・小文字だけが異なるため使用できません。")))
        << refused.toStdString();
    EXPECT_TRUE(refused.contains(QStringLiteral("「d.etl」の計器名"))) << refused.toStdString();
    EXPECT_TRUE(refused.contains(QStringLiteral("「e.eri」の観測データを読み取れません。"))) << refused.toStdString();
    EXPECT_FALSE(refused.contains(QStringLiteral("a.etl")));
    EXPECT_FALSE(refused.contains(QStringLiteral("c.etl")));
    EXPECT_EQ(messages[2], QStringLiteral("データの取り込みが完了しました。"));

    // " T-1" joined T-1, "T-2 " came in as T-2, and nothing else came in.
    EXPECT_EQ(OpenGenba.NameList[KindTilt], (QStringList{"T-1", "T-2"}));
    EXPECT_TRUE(OpenGenba.NameList[KindRain].isEmpty());
    EXPECT_LT(Tree().SearthTreeNodes(KindRain, QStringLiteral("R-1")), 1);
    const int32_t t1 = TiltModule::FindTiltGauge(QStringLiteral("T-1"), true);
    ASSERT_GE(t1, 0);
    EXPECT_EQ(TiltGauges[size_t(t1)].PointCount, 2);
    const int32_t t2 = TiltModule::FindTiltGauge(QStringLiteral("T-2"), true);
    ASSERT_GE(t2, 0);
    EXPECT_EQ(TiltGauges[size_t(t2)].Header.Name, QStringLiteral("T-2"));
    EXPECT_GE(Tree().SearthTreeNodes(KindTilt, QStringLiteral("T-2")), 1);
}

} // namespace
