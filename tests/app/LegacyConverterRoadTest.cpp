// The older edition's files through the composed program: a water level's
// window reads one at its active row with "テキスト操作..." then
// "データファイル読込..."; the chooser of a pipe strain gauge and of a
// multi-layer gauge opens their converters, and an inclinometer's buttons of
// the older edition stay disabled until its converter exists.

#include "GridTyping.h"
#include "SheetSiteFixture.h"

#include "common/TypeModule.h"
#include "common/forms/DocumentHost.h"
#include "exchange/InstTextFolderPanel.h"
#include "exchange/TextFileForm.h"
#include "exchange/TextReadFormOption.h"
#include "exchange/legacy/DistTXForm.h"
#include "exchange/legacy/StratumTXForm.h"
#include "exchange/legacy/WaterTXForm.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/pipestrain/DistModule.h"
#include "platform/Cp932.h"
#include "platform/grid/SpreadGrid.h"
#include "site/entry/EntryForm.h"
#include "site/entry/EntryFormHooks.h"

#include <QListWidget>
#include <QTemporaryDir>

namespace {

// Writes small files in the older edition's formats to a temporary folder and imports them through
// the text file chooser and its converter dialogs. The fixture makes a site with one gauge for
// each kind tested and points the conversion folder at the temporary one, which is where the
// converters then look. Handlers for the dialogs are registered before the click that opens them,
// outer dialog first. The results are read from the gauge modules' global records, not from the
// dialogs. A text that is no date gives NoDate here.
double LegacyRoadDate(const char* text)
{
    return TypeModule::TextToDateOr(QString::fromUtf8(text), NoDate);
}

class LegacyConverterRoadTest : public SheetSiteFixture {
protected:
    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(files.isValid());
        MakeSite({QStringLiteral("W-1")}, [] {
            const int32_t w = WaterModule::FindWaterGauge(QStringLiteral("W-1"), true);
            // The two readings leave April empty, so that imported April readings have a place
            // between them.
            WaterModule::WaterRecords[size_t(w)].Points = {
                ObservationPoint{LegacyRoadDate("1995/03/01"), 1.0, QString()},
                ObservationPoint{LegacyRoadDate("1995/05/01"), 3.0, QString()}};
            // Kept apart from the list, so it must be set to the same number by hand.
            WaterModule::WaterRecords[size_t(w)].PointCount = 2;
            DistModule::NewDistGauge(QStringLiteral("P-1"));
            StratumModule::NewStratumGauge(QStringLiteral("M-1"));
            InclinoModule::NewInclinoGauge(QStringLiteral("B-1"));
        });
        ASSERT_NE(Open(), nullptr);
        // Has to be set before a converter opens: the water level test expects the dialog's panel
        // to start in this folder.
        ProgramSettings.ConversionFolder = files.path();
    }

    // The lines are encoded as CP932, not UTF-8. A failed open ends this helper alone, not the
    // test that called it. The file is closed when the helper returns, so its content is on disk
    // before a converter reads it.
    void Write(const QString& name, const QStringList& lines)
    {
        QFile file(files.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Cp932::EncodeLines(lines));
    }

    // The chooser as the entry windows open it, through the composition's hook.
    bool ShowChooser(int16_t kind, const QString& name, const std::function<void(TextFileForm&)>& user)
    {
        // `user` is captured by reference, which holds because the handler is meant to run during
        // the ShowTextFile call below. The tests expect true after a conversion and false when the
        // chooser or a converter is left by reject().
        OnModalOnceShown<TextFileForm>([&](TextFileForm& chooser) { user(chooser); });
        return EntryFormHooks::ShowTextFile(MainFrame::Current(), name, kind, 0, false);
    }

    // The fixture is built anew for each test, so files written by one test are not seen by the
    // other.
    QTemporaryDir files;
};

TEST_F(LegacyConverterRoadTest, AWaterLevelWindowReadsAnOlderEditionFileAtItsActiveRow)
{
    // Months and days are written without leading zeros, unlike the dates of the stored readings.
    Write(QStringLiteral("w.gwl"), {QStringLiteral("1995/4/1 12.34"), QStringLiteral("1995/4/2 12.50")});
    DoubleClick(Tree().Node(Tree().SearthTreeNodes(KindWater, QStringLiteral("W-1"))));
    // Lets the entry window come up before the open documents are searched for it.
    QApplication::processEvents();
    EntryForm* form = nullptr;
    for (QMdiSubWindow* sub : Documents())
        if (auto* entry = qobject_cast<EntryForm*>(DocumentHost::FormOf(sub)))
            form = entry;
    ASSERT_NE(form, nullptr);
    // Sets the active row, which decides where the readings go in.
    GridTyping::Activate(form->Grid(), 2, 1);
    bool converted = false;
    OnModalOnceShown<TextFileForm>([&](TextFileForm& chooser) {
        EXPECT_TRUE(chooser.CommandInputDos->isEnabled());
        // A water level has a single converter, so the second button stays disabled.
        EXPECT_FALSE(chooser.CommandOutputDos->isEnabled());
        OnModalOnceShown<WaterTXForm>([&](WaterTXForm& dialog) {
            converted = true;
            EXPECT_EQ(dialog.Panel()->Folder(), files.path());
            dialog.Panel()->SelectFile(QStringLiteral("w.gwl"));
            QTest::mouseClick(dialog.ConvertButton(), Qt::LeftButton);
        });
        QTest::mouseClick(chooser.CommandInputDos, Qt::LeftButton);
    });
    QTest::mouseClick(Child<QPushButton>(*form, QStringLiteral("ComLoad")), Qt::LeftButton);
    EXPECT_TRUE(converted);
    const WaterGaugeRecord& record = WaterModule::WaterRecords[0];
    // The file's two readings join the two stored: 2 + 2 = 4. They are expected between the old
    // ones, 1995/04/01 at index 1 and 1995/04/02 at index 2. The count is asserted first because
    // the lines below use those subscripts.
    ASSERT_EQ(record.PointCount, 4);
    EXPECT_EQ(record.Points[1].date, LegacyRoadDate("1995/04/01"));
    // 12.5 is exact in binary, so plain equality works; 12.34 is not, and is checked through the
    // grid's text instead.
    EXPECT_EQ(record.Points[2].value, 12.5);
    EXPECT_TRUE(record.Unsaved);
    // The window shows the readings read.
    EXPECT_EQ(GridTyping::CellText(form->Grid(), 2, 6), QStringLiteral("12.3400"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(LegacyConverterRoadTest, TheChooserOpensThePipeStrainAndMultiLayerConverters)
{
    Write(QStringLiteral("a.str"), {QStringLiteral("95 4 1"), QStringLiteral("0.5 12")});
    // The list names a.str in its last line, so only the list is picked in the dialog and the
    // survey file has to lie in the same folder.
    Write(QStringLiteral("list.stf"), {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("\"a.str\"")});
    Write(QStringLiteral("a.mlm"), {QStringLiteral("95 4 1 1.5")});
    // Works like the pipe gauge's list: f.mlf is picked and leads to a.mlm.
    Write(QStringLiteral("f.mlf"), {QStringLiteral("x y 1.0 1.0 1.0"), QStringLiteral("\"a.mlm\"")});

    EXPECT_TRUE(ShowChooser(KindDist, QStringLiteral("P-1"), [&](TextFileForm& chooser) {
        EXPECT_TRUE(chooser.CommandOutputDos->isEnabled());
        // Despite its name, CommandOutputDos leads to another importing dialog here, the one that
        // takes a list file; CommandInputDos opens DistTXForm further down.
        OnModalOnceShown<DistTXSForm>([&](DistTXSForm& dialog) {
            dialog.Panel()->SelectFile(QStringLiteral("list.stf"));
            Press(dialog, QStringLiteral("ComRead"));
            // Converting brings up one more dialog with options, so its handler must be in place
            // before the convert button is clicked.
            OnModalOnceShown<TextReadFormOption>([](TextReadFormOption& option) {
                QTest::mouseClick(Child<QPushButton>(option, QStringLiteral("OKButton")), Qt::LeftButton);
            });
            QTest::mouseClick(dialog.ConvertButton(), Qt::LeftButton);
        });
        QTest::mouseClick(chooser.CommandOutputDos, Qt::LeftButton);
    }));
    const DistGaugeRecord& pipe = DistModule::DistGauges[size_t(DistModule::FindDistGauge(QStringLiteral("P-1"), true))];
    // Asserted before the first survey is used by subscript.
    ASSERT_EQ(pipe.SurveyCount, 1);
    // The 12 in a.str is stored with its sign turned, as -12.
    EXPECT_EQ(pipe.Surveys[0].XR[0], -12);

    EXPECT_TRUE(ShowChooser(KindStratum, QStringLiteral("M-1"), [&](TextFileForm& chooser) {
        OnModalOnceShown<StratumTXSForm>([&](StratumTXSForm& dialog) {
            dialog.Panel()->SelectFile(QStringLiteral("f.mlf"));
            Press(dialog, QStringLiteral("ComRead"));
            QTest::mouseClick(dialog.ConvertButton(), Qt::LeftButton);
        });
        QTest::mouseClick(chooser.CommandOutputDos, Qt::LeftButton);
    }));
    EXPECT_TRUE(ShowChooser(KindDist, QStringLiteral("P-1"), [&](TextFileForm& chooser) {
        // Leaving the converter without converting must make the whole call report false.
        OnModalOnceShown<DistTXForm>([&](DistTXForm& dialog) { dialog.reject(); });
        QTest::mouseClick(chooser.CommandInputDos, Qt::LeftButton);
    }) == false);
    EXPECT_FALSE(ShowChooser(KindStratum, QStringLiteral("M-1"), [&](TextFileForm& chooser) {
        OnModalOnceShown<StratumTXForm>([&](StratumTXForm& dialog) { dialog.reject(); });
        QTest::mouseClick(chooser.CommandInputDos, Qt::LeftButton);
    }));
    const StratumGaugeRecord& layers =
        StratumModule::StratumRecords[size_t(StratumModule::FindStratumGauge(QStringLiteral("M-1"), true))];
    // Checked after the rejected run above, so a count of one also shows that the rejected dialog
    // added no survey.
    ASSERT_EQ(layers.SurveyCount, 1);
    EXPECT_EQ(layers.Surveys[0].Value[0], 1.5);

    // The inclinometer's converters are registered beside the others.
    EXPECT_FALSE(ShowChooser(KindInclino, QStringLiteral("B-1"), [&](TextFileForm& chooser) {
        // Both buttons are expected to be enabled for an inclinometer too. The chooser is then
        // left without opening either converter, so the call reports false.
        EXPECT_TRUE(chooser.CommandInputDos->isEnabled());
        EXPECT_TRUE(chooser.CommandOutputDos->isEnabled());
        chooser.reject();
    }));
}

} // namespace
