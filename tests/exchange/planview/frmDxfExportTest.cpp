/*
 * Drives the DXF export dialog by clicking its grid and buttons, with fake depth profiles and a
 * small made-up table of gauges behind it. SetUp registers sources that look names up in the
 * fixture's `gauges` map; a test then fills `sheet` or the clinopole list, and Run opens the
 * dialog and passes it to a lambda that plays the user. Inside that lambda Export presses the
 * output button and returns the messages it caused. The settings, sources, gauge list and data
 * root are shared by the whole process, so SetUp and TearDown both reset them.
 */
#include "exchange/planview/frmDxfExport.h"

#include "common/ViewSettings.h"
#include "document/CDrawInfo.h"
#include "document/dates/frmPlotDateClinoPole.h"
#include "exchange/planview/DepthProfileSources.h"
#include "files/SystemModule.h"
#include "files/ViewSettingsFile.h"
#include "document/depthprofile/CDepthProfileFigure.h"
#include "instruments/timeseries/ClinoPoleModule.h"
#include "platform/grid/SpreadGrid.h"
#include "site/FolderBrowserDialog.h"

#include "EmptySiteTest.h"
#include "GridTyping.h"
#include "WindowDriving.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <map>

#include <gtest/gtest.h>

using GridTyping::CellText;
using GridTyping::ClickCell;

namespace {

const QString InclinoName = QStringLiteral("孔内傾斜計(変位柱状図)");
const QString DistName = QStringLiteral("パイプ式歪計(歪柱状図)");
const QString WriteFailed = QStringLiteral("データファイル出力中にエラーが発生したため、処理を中断しました。");

// The first value is the figure type. It has to match a figureType registered in SetUp, 1 for
// INCLINO and 4 for DIST.
constexpr DepthProfileTraits InclinoTraits{1, u"", 1.0, u"mm", 0, u"", false, u"", false, false};
constexpr DepthProfileTraits DistTraits{4, u"", 1.0, u"μ", 0, u"", false, u"", false, false};

// A depth profile of an inclinometer or a pipe strain gauge as the dialog sees
// it: its type, gauge, pattern and undrawn dates. Its settings dialog answers
// with `Answer`, which may edit the figure.
class DxfProfile final : public CDepthProfileFigure {
public:
    explicit DxfProfile(const DepthProfileTraits& traits)
        : CDepthProfileFigure(traits)
        , traits_(traits)
    {
    }
    // Static because the dialog asks a copy of the figure, not the object the test added, so an
    // answer stored in one object would not reach it. While it is empty, ShowProperty returns
    // false, which counts as Cancel.
    static inline std::function<bool(DxfProfile&)> Answer;
    bool ShowProperty() override { return Answer && Answer(*this); }
    int32_t GetCacheNo() const override { return 0; }
    int32_t GetCacheDataNum(int32_t) const override { return 0; }

protected:
    int32_t DrawnGauge() const override { return -1; }
    int16_t GaugeInputInterval(int32_t) const override { return 0; }
    bool HasSurveyAt(double, int32_t) const override { return false; }
    std::vector<double> SurveyDatesOf(int32_t) const override { return {}; }
    void DrawWater(CViewInfo&, CGraphInfo&, double) override {}
    double DrawProfiles(CViewInfo&, CGraphInfo&, double, double, double, double, int32_t) override { return -100; }
    // Hands on the same traits, so a figure made from this one keeps its type.
    std::unique_ptr<CDepthProfileFigure> NewOfKind() const override { return std::make_unique<DxfProfile>(traits_); }

private:
    // Held by reference: the traits must outlive the figure, which the file's constants do.
    const DepthProfileTraits& traits_;
};

class frmDxfExportTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        ASSERT_TRUE(temp.isValid());
        // The folder setting is stored under the data root, so the temporary directory keeps one
        // test's choice away from the next.
        SystemModule::SetDataRoot(temp.path());
        ViewSettings = ViewSettingsRecord{0, {}};
        ClinoPoleModule::Gauges().clear();
        DepthProfileSources::Clear();
        // The site's gauges by name, with their survey counts; the calculation
        // sheets of this table give no values.
        for (auto [type, code, text] : {std::tuple{int16_t(1), 3, "INCLINO"}, std::tuple{int16_t(4), 2, "DIST"}}) {
            DepthProfileSource source;
            source.figureType = type;
            source.kindCode = code;
            source.kindText = QString::fromLatin1(text);
            // A name the map does not hold gives -1. That is how the figure for B-9 comes to be
            // left out of the rows.
            source.findGauge = [this](const QString& name) {
                auto found = gauges.find(name);
                return found == gauges.end() ? -1 : found->second.first;
            };
            source.surveyCount = [this](int32_t index) {
                for (const auto& [name, gauge] : gauges)
                    if (gauge.first == index)
                        return gauge.second;
                return 0;
            };
            // Returning false makes the writing step fail for depth rows. The test of the check
            // order relies on this to reach WriteFailed once the earlier checks have passed.
            source.calcSheet = [](int32_t, const CDepthProfileFigure&, DepthProfileExport&) { return false; };
            source.layoutCode = [](int32_t) { return QStringLiteral("0"); };
            DepthProfileSources::Register(std::move(source));
        }
        // Each pair is the index and then the survey count. B-1 and P-1 both have index 0, so the
        // index column reads 1, 0, 0 for the rows of B-2, P-1 and B-1.
        gauges = {{QStringLiteral("B-1"), {0, 3}}, {QStringLiteral("B-2"), {1, 2}}, {QStringLiteral("P-1"), {0, 4}}};
    }
    void TearDown() override
    {
        FolderBrowserDialog::SystemDialog = nullptr;
        DxfProfile::Answer = nullptr;
        // The registered lambdas capture `this`, so they must leave the table before the fixture
        // is destroyed.
        DepthProfileSources::Clear();
        ClinoPoleModule::Gauges().clear();
        ViewSettings = ViewSettingsRecord{0, {}};
        SystemModule::SetDataRoot({});
        EmptySiteTest::TearDown();
    }

    // The sheet owns the figure. The returned pointer is good only while the figure stays in the
    // list, and an accepted settings dialog replaces it.
    DxfProfile* AddFigure(const DepthProfileTraits& traits, const QString& gauge, int32_t pattern)
    {
        auto figure = std::make_unique<DxfProfile>(traits);
        figure->fileName = gauge;
        figure->DrawPattern = pattern;
        return static_cast<DxfProfile*>(sheet.LstFigure.Add(std::move(figure)));
    }

    // Positions 1 to 5: an inclinometer in pattern 0, B-1, the pipe strain
    // gauge P-1, a gauge the site does not hold, B-2.
    void FillSheet()
    {
        // Pattern 0 keeps this figure out of the grid although its gauge is known. With B-9
        // missing as well, positions 5, 3 and 2 are left to be listed.
        AddFigure(InclinoTraits, QStringLiteral("B-1"), 0);
        AddFigure(InclinoTraits, QStringLiteral("B-1"), 1);
        AddFigure(DistTraits, QStringLiteral("P-1"), 1);
        AddFigure(InclinoTraits, QStringLiteral("B-9"), 1);
        AddFigure(InclinoTraits, QStringLiteral("B-2"), 1);
    }

    // The reference points into the shared gauge list, and a later push_back can move the records,
    // so take it from the last gauge added.
    ClinoPoleGaugeRecord& AddClinoPole(const QString& name, std::initializer_list<double> dates = {})
    {
        ClinoPoleGaugeRecord record;
        record.Header.Name = name;
        // Marks the data as already in memory. The test of the lost clinopole clears this again so
        // that its file has to be looked for.
        record.Loaded = true;
        for (double date : dates) {
            ClinoPoleObservationPoint p;
            p.date = date;
            record.Points.push_back(p);
            ++record.Count;
        }
        // One blank point follows the counted ones: three dates give Count 3 but four Points, and
        // the date dialog shows three rows.
        record.Points.emplace_back();
        ClinoPoleModule::Gauges().push_back(record);
        return ClinoPoleModule::Gauges().back();
    }

    // Shows the dialog; `user` runs inside it and must close it.
    void Run(bool clinoPole, const std::function<void(frmDxfExport&, SpreadGrid&)>& user)
    {
        frmDxfExport form;
        // Queued before the dialog opens, so it fires inside the dialog's own event loop. Calling
        // `user` directly would run it before anything is shown.
        QTimer::singleShot(0, &form, [&form, user] {
            QApplication::setActiveWindow(&form);
            user(form, *Child<SpreadGrid>(form, QStringLiteral("sprItemList")));
            QApplication::processEvents();
            // A failed ASSERT inside `user` leaves only the lambda and skips its Cancel press.
            // Closing the dialog here turns that into a failed test instead of one that hangs.
            if (form.isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                form.done(-1);
            }
        });
        // Blocks until the dialog is closed, so what `user` captured by reference is still alive
        // while it runs, and code after Run sees the final state.
        form.FSUbShowProperty(clinoPole, sheet);
    }

    static QStringList Column(SpreadGrid& grid, int32_t col)
    {
        QStringList texts;
        // Grid rows count from 1; row 0 is the header, as the ColHeaderText calls show.
        for (int32_t row = 1; row <= grid.MaxRows(); ++row)
            texts.append(CellText(grid, row, col));
        return texts;
    }

    static void Press(frmDxfExport& form, const char* name)
    {
        Child<QPushButton>(form, QString::fromLatin1(name))->click();
        QApplication::processEvents();
    }

    // The messages that pressing "出力" gives.
    QStringList Export(frmDxfExport& form)
    {
        // Drops what earlier presses left, so the result belongs to this press alone. `boxes` is
        // not cleared here, which is why tests look at boxes.back().
        messages.clear();
        Press(form, "cmdExportBtn");
        return messages;
    }

    void ChooseFolder(const QString& folder)
    {
        // Takes the place of the system's folder chooser until TearDown resets it, and checks that
        // the dialog asks with the new folder flag set.
        FolderBrowserDialog::SystemDialog = [folder](QWidget*, const QString&, bool newFolder) {
            EXPECT_TRUE(newFolder);
            return QUrl::fromLocalFile(folder);
        };
    }

    QTemporaryDir temp;
    CDrawInfo sheet;
    // Name to index and survey count.
    std::map<QString, std::pair<int32_t, int32_t>> gauges;
};

TEST_F(frmDxfExportTest, DepthRowsListTheSheetsExportableProfilesLastFirst)
{
    FillSheet();
    Run(false, [&](frmDxfExport& form, SpreadGrid& grid) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("3DCAD(DXF)出力"));
        // The number in the label is the figure's position in the sheet, not the grid row: row 1
        // shows position 5. The pipe strain gauge, the only one of its kind here, carries no
        // number.
        EXPECT_EQ(Column(grid, 2), QStringList({InclinoName + QStringLiteral("(5段目)"), DistName,
                                                InclinoName + QStringLiteral("(2段目)")}));
        EXPECT_EQ(Column(grid, 1), QStringList({"0", "0", "0"}));
        EXPECT_EQ(Column(grid, 4), QStringList({"INCLINO", "DIST", "INCLINO"}));
        EXPECT_EQ(Column(grid, 5), QStringList({"1", "0", "0"}));
        EXPECT_EQ(Column(grid, 6), QStringList({"5", "3", "2"}));
        EXPECT_EQ(grid.ColHeaderText(2, 0), QStringLiteral("グラフ"));
        EXPECT_EQ(grid.ColHeaderText(3, 0), QStringLiteral("基準日"));
        // These columns hold the kind, the gauge index and the sheet position of a row. The user
        // does not see them, but the tests read them to tell which figure a row stands for.
        for (int32_t col : {4, 5, 6})
            EXPECT_TRUE(grid.ColHidden(col)) << col;
        EXPECT_FALSE(Child<QGroupBox>(form, QStringLiteral("fraOptionClinoPole0"))->isVisible());
        EXPECT_FALSE(Child<QWidget>(form, QStringLiteral("fraOptionClinoPole1"))->isVisible());
        SaveShot(form, QStringLiteral("frmDxfExport-depth"));
        Press(form, "cmdCancelBtn");
    });
}

// The checks come in their order, each only once the ones before it pass; a
// chosen folder is kept as the setting, also after キャンセル.
TEST_F(frmDxfExportTest, ExportChecksComeInOrderAndAChosenFolderStays)
{
    FillSheet();
    // Row 3 (B-1 at position 2, three surveys) draws none of them.
    auto* unticked = static_cast<DxfProfile*>(sheet.LstFigure.Item(2));
    // B-1 has three surveys, so the three undrawn dates 45001 to 45003 leave nothing to draw.
    for (int day = 1; day <= 3; ++day)
        unticked->LstDateUndraw.Add(45000 + day);
    // A path of blanks counts as no folder: the label stays empty and the later message says that
    // none is given.
    ViewSettings.Cad3DPath = QStringLiteral("   ");
    Run(false, [&](frmDxfExport& form, SpreadGrid& grid) {
        EXPECT_EQ(Child<QLabel>(form, QStringLiteral("lblSavePath"))->text(), QString());
        EXPECT_EQ(Export(form), QStringList{QStringLiteral("出力が未選択です。")});
        // Row 1 is ticked, yet the next message names the figure of row 3. The check for drawing
        // dates therefore covers rows that are not ticked too.
        ClickCell(grid, 1, 1);
        EXPECT_EQ(CellText(grid, 1, 1), QStringLiteral("1"));
        EXPECT_EQ(Export(form), QStringList{QStringLiteral("作図日を1つ以上選択してください。\r\n\r\n") + InclinoName +
                                            QStringLiteral("(2段目)\r\n")});
        EXPECT_EQ(boxes.back().icon, MessageBoxes::Icon::Warning);
        // Two undrawn dates against three surveys leave one to draw, so this check passes and the
        // next one, for the folder, speaks up.
        unticked->LstDateUndraw.RemoveDate(45001);
        EXPECT_EQ(Export(form), QStringList{QStringLiteral("保存先が指定されていません。")});
        Press(form, "cmdCancelBtn");
    });

    const QString missing = temp.filePath(QStringLiteral("なし"));
    // This folder is named but never created, which gets past the check for an empty path and
    // stops at the one for existence.
    ViewSettings.Cad3DPath = missing;
    const QString chosen = temp.filePath(QStringLiteral("出力 先"));
    ASSERT_TRUE(QDir().mkpath(chosen));
    Run(false, [&](frmDxfExport& form, SpreadGrid& grid) {
        ClickCell(grid, 2, 1);
        EXPECT_EQ(Export(form), QStringList{QStringLiteral("保存先が存在しません。")});
        ChooseFolder(chosen);
        Press(form, "cmdSelectSaveFolder");
        EXPECT_EQ(Child<QLabel>(form, QStringLiteral("lblSavePath"))->text(), QDir::toNativeSeparators(chosen));
        // The request cannot be made: told, and no closing message.
        const QStringList told = Export(form);
        ASSERT_EQ(told.size(), 1) << told.join('\n').toStdString();
        EXPECT_TRUE(told[0].startsWith(WriteFailed)) << told[0].toStdString();
        Press(form, "cmdCancelBtn");
    });
    // Emptying the value in memory first proves that the path comes back from storage, although
    // the dialog was left with Cancel.
    ViewSettings.Cad3DPath.clear();
    SystemModule::Load3DCadPath();
    EXPECT_EQ(ViewSettings.Cad3DPath, QDir::toNativeSeparators(chosen));
}

TEST_F(frmDxfExportTest, TheSettingButtonReplacesTheFigureAtItsPlaceAndClearsTheTicks)
{
    FillSheet();
    // Position 5 is the figure behind grid row 1, whose settings are opened below.
    CFigure* before = sheet.LstFigure.Item(5);
    Run(false, [&](frmDxfExport& form, SpreadGrid& grid) {
        ClickCell(grid, 1, 1);
        ClickCell(grid, 3, 1);
        // Cancel leaves sheet and ticks.
        DxfProfile::Answer = [](DxfProfile& copy) {
            copy.DrawStyle = 2;
            return false;
        };
        ClickCell(grid, 1, 3);
        QApplication::processEvents();
        EXPECT_EQ(sheet.LstFigure.Item(5), before);
        // The answer had set 2 on its copy before refusing, so a 0 here shows that the sheet's own
        // figure was not edited.
        EXPECT_EQ(static_cast<DxfProfile*>(before)->DrawStyle, 0);
        EXPECT_EQ(Column(grid, 1), QStringList({"1", "0", "1"}));
        EXPECT_FALSE(form.SheetChanged());

        DxfProfile::Answer = [](DxfProfile& copy) {
            copy.DrawStyle = 3;
            return true;
        };
        ClickCell(grid, 1, 3);
        QApplication::processEvents();
        // Accepting clears the tick of row 3 as well as that of the row whose settings changed.
        EXPECT_EQ(Column(grid, 1), QStringList({"0", "0", "0"}));
        EXPECT_EQ(Column(grid, 6), QStringList({"5", "3", "2"}));
        Press(form, "cmdCancelBtn");
    });
    // Still five figures: the new one takes the old one's place rather than being appended.
    ASSERT_EQ(sheet.LstFigure.count(), 5);
    auto* after = dynamic_cast<DxfProfile*>(sheet.LstFigure.Item(5));
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    // The gauge name was not touched by the answer, so it must have been carried over from the old
    // figure.
    EXPECT_EQ(after->fileName, QStringLiteral("B-2"));
    EXPECT_EQ(after->DrawStyle, 3);
    EXPECT_EQ(sheet.LstFigure.Item(4)->FigType(), 1);
    EXPECT_TRUE(sheet.IsChanged);
}

// Opened as the sheet's 3D export does, through its dialog table.
TEST_F(frmDxfExportTest, ClinoPoleModeWithoutClinoPolesShowsAnEmptyGrid)
{
    FillSheet(); // depth figures are not offered in this mode
    // This test goes through the sheet's dialog table instead of Run, so the static entry function
    // is covered too.
    CDrawInfo::RegisterDialog(CDrawInfo::SheetDialog::Export3D, &frmDxfExport::OpenExport3D);
    bool shown = false;
    // Must be set up before Export3DDXF is called, as that call does not return until the dialog
    // is closed.
    OnNextModal<frmDxfExport>([&](frmDxfExport& form) {
        shown = true;
        SpreadGrid& grid = *Child<SpreadGrid>(form, QStringLiteral("sprItemList"));
        EXPECT_EQ(grid.MaxRows(), 0);
        EXPECT_EQ(grid.ColHeaderText(2, 0), QStringLiteral("センサー名"));
        EXPECT_EQ(grid.ColHeaderText(3, 0), QStringLiteral("基準日時"));
        EXPECT_TRUE(Child<QGroupBox>(form, QStringLiteral("fraOptionClinoPole0"))->isVisible());
        EXPECT_EQ(Export(form), QStringList{QStringLiteral("出力が未選択です。")});
        Press(form, "cmdCancelBtn");
    });
    sheet.Export3DDXF(-1);
    // The table is static and outlives the test, so the entry is emptied again.
    CDrawInfo::RegisterDialog(CDrawInfo::SheetDialog::Export3D, {});
    // Without this flag the test would pass even if no dialog came up, since the checks inside the
    // lambda would never run.
    EXPECT_TRUE(shown);
    EXPECT_FALSE(sheet.IsChanged);
}

// A reference date chosen from a row replaces the clinopole's list, flags it
// unsaved and marks the site changed; Cancel changes nothing.
TEST_F(frmDxfExportTest, AReferenceDateEditMarksTheClinoPoleAndTheSite)
{
    AddClinoPole(QStringLiteral("CP-1"));
    AddClinoPole(QStringLiteral("CP-2 北"), {45001, 45002, 45003});
    Run(true, [&](frmDxfExport& form, SpreadGrid& grid) {
        // Clinopoles are listed in the order of the gauge list, unlike depth profiles, which come
        // last first.
        EXPECT_EQ(Column(grid, 2), QStringList({"CP-1", QStringLiteral("CP-2 北")}));
        EXPECT_EQ(Column(grid, 4), QStringList({"CLINOPOLE", "CLINOPOLE"}));
        EXPECT_EQ(Column(grid, 5), QStringList({"0", "1"}));
        // Clinopole rows have no figure in the sheet, so the position column stays 0.
        EXPECT_EQ(Column(grid, 6), QStringList({"0", "0"}));
        for (int32_t col : {4, 5, 6})
            EXPECT_TRUE(grid.ColHidden(col)) << col;
        SaveShot(form, QStringLiteral("frmDxfExport-clinopole"));

        // Set before the click because the date dialog is modal. It picks a date and then cancels,
        // so the checks that follow show that the pick was thrown away.
        OnNextModal<frmPlotDateClinoPole>([](frmPlotDateClinoPole& d) {
            ClickCell(*Child<SpreadGrid>(d, QStringLiteral("sprDrawData")), 2, 2);
            Child<QPushButton>(d, QStringLiteral("cmdCancelBtn"))->click();
        });
        ClickCell(grid, 2, 3);
        QApplication::processEvents();
        EXPECT_EQ(ClinoPoleModule::Gauges()[1].RefDates->count(), 0);
        EXPECT_FALSE(ClinoPoleModule::Gauges()[1].NeedSave);
        EXPECT_FALSE(OpenGenba.Changed);

        OnNextModal<frmPlotDateClinoPole>([](frmPlotDateClinoPole& d) {
            EXPECT_EQ(Child<SpreadGrid>(d, QStringLiteral("sprDrawData"))->MaxRows(), 3);
            ClickCell(*Child<SpreadGrid>(d, QStringLiteral("sprDrawData")), 2, 2);
            Child<QPushButton>(d, QStringLiteral("cmdOkBtn"))->click();
        });
        ClickCell(grid, 2, 3);
        QApplication::processEvents();
        Press(form, "cmdCancelBtn");
    });
    const ClinoPoleGaugeRecord& edited = ClinoPoleModule::Gauges()[1];
    ASSERT_EQ(edited.RefDates->count(), 1);
    // Row 2 of the date dialog is the second of 45001, 45002 and 45003. The list of dates counts
    // from 1.
    EXPECT_EQ(edited.RefDates->Item(1), 45002);
    EXPECT_TRUE(edited.NeedSave);
    EXPECT_TRUE(OpenGenba.Changed);
    EXPECT_FALSE(ClinoPoleModule::Gauges()[0].NeedSave);
}

// A clinopole that cannot be found keeps index -1 in its row: the export names
// it and goes on without handing the index to the writer.
TEST_F(frmDxfExportTest, AClinoPoleThatCannotBeFoundIsSkippedWithItsName)
{
    AddClinoPole(QStringLiteral("CP-1"));
    ClinoPoleGaugeRecord& lost = AddClinoPole(QStringLiteral("CP-消失"));
    // Not loaded and with a path to a file that does not exist, so the lookup fails and the row
    // gets index -1.
    lost.Loaded = false;
    lost.DynaPath = temp.filePath(QStringLiteral("none.cln"));
    FileModule::LoadDynaActive = true;
    // An existing folder lets the export pass its folder checks and reach the clinopoles
    // themselves.
    ViewSettings.Cad3DPath = temp.path();
    Run(true, [&](frmDxfExport& form, SpreadGrid& grid) {
        ASSERT_EQ(Column(grid, 5), QStringList({"0", "-1"}));
        ClickCell(grid, 2, 1);
        const QStringList told = Export(form);
        ASSERT_EQ(told.size(), 1) << told.join('\n').toStdString();
        EXPECT_TRUE(told[0].contains(QStringLiteral("CP-消失"))) << told[0].toStdString();
        EXPECT_EQ(boxes.back().icon, MessageBoxes::Icon::Warning);
        // The other row's writing goes on past the lost one and is told apart.
        ClickCell(grid, 1, 1);
        // With both rows ticked, the first message must not name the lost clinopole and the last
        // one must. A single message could not meet both, so at least two are needed.
        const QStringList both = Export(form);
        ASSERT_GE(both.size(), 1);
        EXPECT_FALSE(both[0].contains(QStringLiteral("CP-消失"))) << both[0].toStdString();
        EXPECT_TRUE(both.last().contains(QStringLiteral("CP-消失"))) << both.last().toStdString();
        Press(form, "cmdCancelBtn");
    });
}

} // namespace
