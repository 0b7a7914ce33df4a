// The 3D CAD export through the composed program: the graph menu popped up in
// a sheet window opens the export dialog on the sheet's inclinometer profile
// or on the site's clinopoles; a tick, a folder chosen with 参照 and 出力 run
// the drawer's stand-in, installed where the program looks for the drawer,
// on the request the row wrote.

#include "GraphMenuDriving.h"
#include "GridTyping.h"
#include "SheetSiteFixture.h"

#include "document/ProgramSheets.h"
#include "document/sheetwindow/PaperForm.h"
#include "exchange/planview/Cad3DDrawer.h"
#include "exchange/planview/OutsideProgramBridge.h"
#include "exchange/planview/frmDxfExport.h"
#include "files/KindRegistry.h"
#include "instruments/inclinometer/figure/CFigInclino.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/timeseries/ClinoPoleModule.h"
#include "platform/Cp932.h"
#include "platform/grid/SpreadGrid.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>

namespace {

// Held as UTF-8 bytes, so each use goes through QString::fromUtf8. The same caption names the
// sheet in SetUp and finds its leaf and its window in ClickGraphMenuItem.
constexpr const char* SheetCaption = "3D出力";

// Each test starts from a saved and opened site with one inclinometer, one clinopole and one sheet
// that holds only the inclinometer's profile. The tests differ in the menu command they click and
// in the request they then read back through FirstRun.
class Cad3DExportRoadTest : public SheetSiteFixture {
protected:
    void SetUp() override
    {
        // A fatal assertion in the base SetUp returns only from that function, so the failure flag
        // has to be asked for before going on.
        SheetSiteFixture::SetUp();
        if (HasFatalFailure())
            return;
        const QString install = temp.filePath(QStringLiteral("install"));
        ASSERT_TRUE(QDir().mkpath(install + QStringLiteral("/TXDxfDrawer")));
        // Installed under the name the program runs.
        ASSERT_TRUE(QFile::link(QStringLiteral(DRAWER_STANDIN), install + QStringLiteral("/TXDxfDrawer/TXDxfDrawer")));
        // This setting is static and outlives the fixture object, which is why TearDown clears it.
        OutsideProgramBridge::SetInstallFolder(install);
        // The blank in the folder name is deliberate: it shows whether the path reaches the drawer
        // as one argument.
        output = temp.filePath(QStringLiteral("3D 出力先"));
        ASSERT_TRUE(QDir().mkpath(output));
        MakeSite({QStringLiteral("W-1")}, [] {
            AddInclinometer();
            AddClinoPole();
            auto sheet = std::make_shared<CDrawInfo>();
            sheet->Caption = QString::fromUtf8(SheetCaption);
            sheet->LstFigure.Add(ProfileOfB1());
            ProgramSheets::Current().Add(sheet);
            GenbaModule::SetGraphNameList();
        });
        // The assertions in AddInclinometer and AddClinoPole leave only those functions; this
        // check keeps a half-built site from being opened.
        if (HasFatalFailure())
            return;
        ASSERT_NE(Open(), nullptr);
    }

    void TearDown() override
    {
        // Runs even when SetUp failed part way, so the next test never inherits a folder under
        // this test's temporary directory.
        OutsideProgramBridge::SetInstallFolder({});
        SheetSiteFixture::TearDown();
    }

    // B-1: three surveys ten days apart at 1 .. 5 m.
    static void AddInclinometer()
    {
        const int32_t index = KindRegistry::Find(KindInclino)->New(QStringLiteral("B-1"));
        ASSERT_GE(index, 0);
        InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
        record.Header.DrillDepth = 6;
        record.Header.DecimalDigits = 3;
        for (int s = 0; s < 3; ++s) {
            InclinoSurvey survey;
            // The surveys fall on 1, 11 and 21 April 2022; the first is also the base date that
            // ProfileOfB1 sets.
            survey.SurveyDate = Day(2022, 4, 1) + 10 * s;
            // The rows must exist before the loop below writes to them by index.
            InclinoModule::ResizeSurveyRows(survey, 5);
            for (int r = 0; r < 5; ++r) {
                survey.Depth[size_t(r)] = r + 1.0;
                // Survey 0 is zero throughout and later ones grow with depth: survey 2 reads 2 at
                // 1 m and 10 at 5 m. Y is the same at every depth: 0, -0.5 and -1 for the three
                // surveys.
                survey.X0[size_t(r)] = s * (r + 1.0);
                survey.X180[size_t(r)] = 0;
                survey.Y0[size_t(r)] = -s * 0.5;
                survey.Y180[size_t(r)] = 0;
            }
            record.Surveys.push_back(survey);
        }
        // The count is kept beside the vector and has to match the three surveys pushed above.
        record.SurveyCount = 3;
        record.Loaded = true;
    }

    // C-1: two readings, the first its reference date.
    static void AddClinoPole()
    {
        const int32_t index = ClinoPoleModule::NewClinoPoleGauge(QStringLiteral("C-1"));
        ASSERT_GE(index, 0);
        ClinoPoleGaugeRecord& record = ClinoPoleModule::Gauges()[size_t(index)];
        // One more element than there are readings: the last stays at its defaults and is not
        // counted in Count.
        record.Points.resize(3);
        for (int i = 0; i < 2; ++i) {
            ClinoPoleObservationPoint& p = record.Points[size_t(i)];
            p.date = Day(2023, 4, 5) + i;
            // X is 0.5 on 5 April and 1.0 on 6 April, so the two readings can be told apart in the
            // request.
            p.X = 0.5 * (i + 1);
            p.Y = -0.25;
            p.Temperature = 12;
        }
        record.Count = 2;
        record.RefDates->Add(Day(2023, 4, 5));
        record.Loaded = true;
    }

    // B-1's profile drawn as its shape (the pattern the drawer takes).
    static std::unique_ptr<CFigInclino> ProfileOfB1()
    {
        auto figure = std::make_unique<CFigInclino>();
        figure->SetHeight(20.0);
        figure->SiHeight = 10.0;
        figure->DrawDepth = 10.0;
        figure->MoveRate = 2.0;
        // The name ties the figure to the record made by AddInclinometer, so the two must stay the
        // same.
        figure->fileName = QStringLiteral("B-1");
        figure->KoName = QStringLiteral("B-1");
        figure->DrawPattern = 1;
        figure->DrawStyle = 2;
        figure->ListDateStandard.Add(Day(2022, 4, 1));
        return figure;
    }

    // The sheet opened from its leaf, the graph menu popped up in it and `item` clicked.
    void ClickGraphMenuItem(const char* item)
    {
        // The sheet's window has to be open before PaperView is asked for its form below.
        DoubleClick(SheetLeaf(QString::fromUtf8(SheetCaption)));
        CDrawInfo* sheet = Sheet(QString::fromUtf8(SheetCaption));
        ASSERT_NE(sheet, nullptr);
        auto* form = dynamic_cast<PaperForm*>(sheet->PaperView());
        ASSERT_NE(form, nullptr);
        QMenu& menu = *Frame().Menus().GraphMenu();
        QTest::mouseClick(&form->Picture(), Qt::RightButton, {}, form->Picture().rect().center());
        // The menu appears through the event loop, so the wait allows up to two seconds. If it
        // never comes, only this helper returns; the test then stops at its own check of `shown`.
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu.isVisible(); }, 2000)) << "no graph menu on a right click";
        ClickInMenu(menu, Frame().Menus().Item(QString::fromLatin1(item)));
    }

    // In the dialog: the first row ticked, the folder chosen with 参照, 出力 pressed, then キャンセル.
    void TickChooseAndExport(frmDxfExport& dialog, const QString& shot)
    {
        auto& grid = *Child<SpreadGrid>(dialog, QStringLiteral("sprItemList"));
        GridTyping::ClickCell(grid, 1, 1);
        EXPECT_EQ(GridTyping::CellText(grid, 1, 1), QStringLiteral("1"));
        // Registered before the button is pressed, because the press opens a modal dialog that
        // needs its handler waiting. The edit looked up by name belongs to Qt's own file dialog; a
        // native one has no such child.
        OnModalOnceShown<QFileDialog>([this](QFileDialog& folder) {
            auto* name = folder.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setFocus();
            // Selecting everything first makes the typed path replace whatever the box already
            // holds.
            name->selectAll();
            TypeText(name, output);
            QTest::keyClick(name, Qt::Key_Return);
        });
        Press(dialog, QStringLiteral("cmdSelectSaveFolder"));
        Settle();
        // Canonical paths make the comparison hold when the temporary folder is reached through a
        // link or written differently.
        EXPECT_EQ(QDir(Child<QLabel>(dialog, QStringLiteral("lblSavePath"))->text()).canonicalPath(),
                  QDir(output).canonicalPath());
        SaveShot(dialog, shot);
        // Cleared so that the comparison below sees only what the export itself reports.
        messages.clear();
        Press(dialog, QStringLiteral("cmdExportBtn"));
        Settle();
        EXPECT_EQ(messages, QStringList{QStringLiteral("選択された計器を出力しました。")});
        Press(dialog, QStringLiteral("cmdCancelBtn"));
    }

    // The stand-in's record of its first run: its arguments as the system
    // passed them, then the request as it found it, in the code page.
    static QStringList FirstRun()
    {
        const QString folder = QFileInfo(Cad3DDrawer::RequestPath()).absolutePath();
        QFile file(folder + QStringLiteral("/run-1.txt"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QByteArray bytes = file.readAll();
        // The bytes are split before decoding because the two halves use different encodings. For
        // "3\nincl\n(request)\n(folder)\n--\nB-1,..." the left part keeps the "--" as entry 4, and
        // the request starts at entry 5. A file that is missing or has no separator gives an empty
        // list, which the size checks in the tests catch.
        const qsizetype split = bytes.indexOf("--\n");
        if (split < 0)
            return {};
        QStringList lines = QString::fromLocal8Bit(bytes.left(split + 2)).split(u'\n');
        lines += Cp932::DecodeLines(bytes.mid(split + 3));
        return lines;
    }

    QString output;
};

} // namespace

TEST_F(Cad3DExportRoadTest, TheOtherCommandHandsTheSheetsProfileToTheDrawer)
{
    bool shown = false;
    // The handler must be in place before the menu click that opens the dialog; `shown` proves
    // that it ran, since its checks would otherwise be skipped silently.
    OnModalOnceShown<frmDxfExport>([&](frmDxfExport& dialog) {
        shown = true;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("3DCAD(DXF)出力"));
        auto& grid = *Child<SpreadGrid>(dialog, QStringLiteral("sprItemList"));
        ASSERT_EQ(grid.MaxRows(), 1);
        EXPECT_EQ(GridTyping::CellText(grid, 1, 2), QStringLiteral("孔内傾斜計(変位柱状図)"));
        TickChooseAndExport(dialog, QStringLiteral("Cad3DExportDepthRoad"));
    });
    ClickGraphMenuItem("mnu3DCadDXFExptOther");
    Settle();
    ASSERT_TRUE(shown);

    const QStringList run = FirstRun();
    // Guards the indexing of entries 5 and 6 below.
    ASSERT_GE(run.size(), 7) << run.join(u'|').toStdString();
    // The first entry is the argument count. Had the folder been broken at its blank, it would be
    // 4 and the fourth entry would end in "3D".
    EXPECT_EQ(run.mid(0, 5), (QStringList{QStringLiteral("3"), QStringLiteral("incl"), Cad3DDrawer::RequestPath(),
                                          output, QStringLiteral("--")}))
        << "three arguments, the folder with its blank one of them";
    EXPECT_TRUE(run[5].startsWith(QStringLiteral("B-1,"))) << run[5].toStdString();
    EXPECT_TRUE(run[5].endsWith(QStringLiteral(",3,0"))) << "X and Y, no layout: " << run[5].toStdString();
    EXPECT_EQ(run[6], QStringLiteral("10.0,1.0,10.0,20.0,2.5,0.0"));
    EXPECT_TRUE(run.contains(QStringLiteral("2022/04/01,5,1"))) << "the base date's line";
    EXPECT_TRUE(QFileInfo::exists(output + QStringLiteral("/drawn.txt"))) << "the drawer ran into the chosen folder";
}

TEST_F(Cad3DExportRoadTest, TheClinoPoleCommandHandsTheSitesClinoPolesToTheDrawer)
{
    bool shown = false;
    OnModalOnceShown<frmDxfExport>([&](frmDxfExport& dialog) {
        shown = true;
        auto& grid = *Child<SpreadGrid>(dialog, QStringLiteral("sprItemList"));
        // The sheet carries no clinopole, so this one row can only come from the site's own
        // gauges.
        ASSERT_EQ(grid.MaxRows(), 1);
        EXPECT_EQ(GridTyping::CellText(grid, 1, 2), QStringLiteral("C-1"));
        TickChooseAndExport(dialog, QStringLiteral("Cad3DExportClinoPoleRoad"));
    });
    ClickGraphMenuItem("mnu3DCadDXFExptClinoPole");
    Settle();
    ASSERT_TRUE(shown);

    const QStringList run = FirstRun();
    ASSERT_GE(run.size(), 6) << run.join(u'|').toStdString();
    EXPECT_EQ(run.mid(0, 5), (QStringList{QStringLiteral("3"), QStringLiteral("clino"), Cad3DDrawer::RequestPath(),
                                          output, QStringLiteral("--")}));
    EXPECT_EQ(run[5], QStringLiteral("C-1"));
    // The first reading from AddClinoPole: X is 0.5 * (0 + 1), Y is -0.25 and the temperature 12
    // is written with one decimal. Its place among the lines is left open.
    EXPECT_TRUE(run.contains(QStringLiteral("2023/04/05 0:00:00,0.5,-0.25,12.0"))) << run.join(u'|').toStdString();
}
