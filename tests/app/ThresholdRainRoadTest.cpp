// "しきい" on the main window's toolbar in the composed program: the chooser
// offers the two analyses, the chosen one's shipped template opens as a new
// sheet in its window, the sheet settings follow, and OK adds the sheet with
// its threshold effective-rainfall figure to the site, its name list and the
// tree; the sheet saves and opens again as it was. Cancel, or a template the
// program cannot read whole, makes nothing. 変更... of the sheet's threshold
// row and the row's 詳細設定... open the figure's own settings dialog, where a
// judgement made reaches the sheet and comes back with it.

#include "SheetSiteFixture.h"
#include "WeatherChartReadings.h"

#include "analysis/drainage/CFigWaterExclusion.h"
#include "analysis/drainage/SelectFluctuationDefault.h"
#include "analysis/drainage/SelectWaterExclusionClass.h"
#include "analysis/drainage/WaterExclusionForm.h"
#include "common/BinaryWriter.h"
#include "common/DataFileHeader.h"
#include "common/forms/DocumentHost.h"
#include "document/elements/CFigTitle.h"
#include "document/templates/TempItemForm.h"
#include "files/InstrumentKind.h"
#include "files/SystemModule.h"
#include "platform/grid/SpreadGrid.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>

namespace {

class ThresholdRainRoadTest : public SheetSiteFixture, protected WeatherChartReadings {
protected:
    static constexpr int ThresholdButton = 17;

    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(SystemModule::SeedGraphTemplates());
        MakeSite({QStringLiteral("W-1")},
                 [] { AddWeather(KindRain, QStringLiteral("R-1"), {{0, 12.0}, {1, 0.0}, {2, 40.0}, {3, 5.0}}); });
        ASSERT_NE(Open(), nullptr);
    }

    static QString TemplatePath(int32_t index)
    {
        return QDir(SystemModule::GraphTemplateFolder())
            .filePath(SelectWaterExclusionClass::WaterExclusionTemplateName(index) + QStringLiteral(".tpl"));
    }

    // Clicks "しきい" on the main toolbar; `choice` acts in the chooser and
    // must close it, `settings` in the settings of the new sheet. Without
    // `settings` those settings may not open.
    static void ClickThreshold(std::function<void(SelectWaterExclusionClass&)> choice,
                               std::function<void(TempWizardForm&)> settings = {})
    {
        ClickChooserButton<SelectWaterExclusionClass>(ThresholdButton, QStringLiteral("しきい"), std::move(choice),
                                                      std::move(settings));
    }

    // Clicks the option (0 or 1) on its caption and presses OK.
    static std::function<void(SelectWaterExclusionClass&)> Choose(int option)
    {
        return [option](SelectWaterExclusionClass& form) {
            ChooseAndPress(form, QStringLiteral("optCalcClass_%1").arg(option), QStringLiteral("cmdOk"));
        };
    }

    // The settings' offered name into `offered`, then OK.
    static std::function<void(TempWizardForm&)> AcceptOffering(QString& offered)
    {
        return [&offered](TempWizardForm& settings) {
            offered = Child<QLineEdit>(settings, QStringLiteral("Text15"))->text();
            Press(settings, QStringLiteral("Command3"));
        };
    }

    static CFigWaterExclusion* ThresholdFigureOf(CDrawInfo& sheet)
    {
        for (int32_t i = 1; i <= sheet.LstFigure.count(); ++i)
            if (auto* figure = dynamic_cast<CFigWaterExclusion*>(sheet.LstFigure.Item(i)))
                return figure;
        return nullptr;
    }

    static void SelectThresholdRow(TempWizardForm& settings)
    {
        auto* rows = Child<QTableWidget>(settings, QStringLiteral("vaSpread1"));
        for (int r = 0; r < rows->rowCount(); ++r) {
            if (rows->item(r, 1) && rows->item(r, 1)->text() == QStringLiteral("しきい実効雨量")) {
                rows->setCurrentCell(r, 0);
                return;
            }
        }
        ADD_FAILURE() << "no row of the threshold figure";
    }

    // A new water-level sheet whose threshold row's 詳細設定... chooses the
    // rain "R-1" and closes with `button`; true once the dialog opened.
    static bool MakeSheetThroughTheFigureSettings(const QString& button)
    {
        bool reached = false;
        ClickThreshold(Choose(1), [&](TempWizardForm& settings) {
            SelectThresholdRow(settings);
            OnNextModal<TempItemForm>([&](TempItemForm& row) {
                OnNextModal<WaterExclusionForm>([&](WaterExclusionForm& dialog) {
                    reached = true;
                    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("しきい実効雨量グラフの詳細設定"));
                    ChooseText(Child<QComboBox>(dialog, QStringLiteral("cmbRainDataName")), QStringLiteral("R-1"));
                    SaveShot(dialog, QStringLiteral("ThresholdRainFigureSettings"));
                    Press(dialog, button);
                });
                Press(row, QStringLiteral("Command4"));
                QApplication::setActiveWindow(&row);
                Press(row, QStringLiteral("Command1"));
            });
            Press(settings, QStringLiteral("CommandItemChange"));
            Press(settings, QStringLiteral("Command3"));
        });
        return reached;
    }

    static QString TitleRowOf(CDrawInfo& sheet)
    {
        for (int32_t i = 1; i <= sheet.LstFigure.count(); ++i)
            if (auto* title = dynamic_cast<CFigTitle*>(sheet.LstFigure.Item(i)))
                return title->Title;
        return {};
    }
};

TEST_F(ThresholdRainRoadTest, TheChosenAnalysisTemplateOpensAsANewSheetThatOkAddsToTheSite)
{
    QAction* button = Frame().Menus().Toolbar1Button(ThresholdButton);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), QStringLiteral("しきい実効雨量を作成します。"));
    EXPECT_TRUE(Frame().Menus().Item(QStringLiteral("mnuThresholdEffectRain"))->isEnabled());

    // OK with the options untouched: the ground-displacement analysis.
    bool firstChosen = false;
    QString offered;
    bool maximised = false;
    ClickThreshold(
        [&firstChosen](SelectWaterExclusionClass& form) {
            firstChosen = Child<QRadioButton>(form, QStringLiteral("optCalcClass_0"))->isChecked();
            SaveShot(form, QStringLiteral("ThresholdRainChoice"));
            Press(form, QStringLiteral("cmdOk"));
        },
        [&](TempWizardForm& settings) {
            offered = Child<QLineEdit>(settings, QStringLiteral("Text15"))->text();
            maximised = Documents().size() == 1 && Documents()[0]->isMaximized();
            SaveShot(settings, QStringLiteral("ThresholdRainSettings"));
            Press(settings, QStringLiteral("Command3"));
        });
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_TRUE(firstChosen);
    EXPECT_EQ(offered, QStringLiteral("無題1"));
    EXPECT_TRUE(maximised);
    ASSERT_EQ(GraphLeaves(), QStringList({"無題1"}));
    EXPECT_EQ(OpenGenba.NameList[KindGraph], QStringList({"無題1"}));
    EXPECT_EQ(Tree().GenbaTreeView->currentItem(), SheetLeaf(QStringLiteral("無題1")));
    EXPECT_TRUE(OpenGenba.Changed);

    CDrawInfo* sheet = Sheet(QStringLiteral("無題1"));
    ASSERT_NE(sheet, nullptr);
    CFigWaterExclusion* figure = ThresholdFigureOf(*sheet);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->FigType(), 25);
    EXPECT_EQ(figure->FluctuationDataType, 1) << "an extensometer is judged";
    EXPECT_EQ(TitleRowOf(*sheet), QStringLiteral("しきい実効雨量（降水量－地盤変位）"));
    ASSERT_EQ(Documents().size(), 1);
    SaveShot(*DocumentHost::FormOf(Documents()[0]), QStringLiteral("ThresholdRainSheet"));

    // The other analysis: the water-level rise, offered the next name.
    ClickThreshold(Choose(1), AcceptOffering(offered));
    EXPECT_EQ(offered, QStringLiteral("無題2"));
    EXPECT_EQ(GraphLeaves(), QStringList({"無題1", "無題2"}));
    CDrawInfo* second = Sheet(QStringLiteral("無題2"));
    ASSERT_NE(second, nullptr);
    ASSERT_NE(ThresholdFigureOf(*second), nullptr);
    EXPECT_EQ(ThresholdFigureOf(*second)->FluctuationDataType, 0) << "a water-level gauge is judged";
    EXPECT_EQ(TitleRowOf(*second), QStringLiteral("しきい実効雨量（降水量－水位上昇）"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();

    // Saved with the site, both sheets come back as they were made.
    const QByteArray made = SheetBytes(*sheet);
    const QByteArray madeSecond = SheetBytes(*second);
    CDrawInfo* reopened = SavedAndOpenedAgain(QStringLiteral("無題1"), made, true);
    ASSERT_NE(reopened, nullptr);
    ASSERT_NE(ThresholdFigureOf(*reopened), nullptr);
    EXPECT_EQ(ThresholdFigureOf(*reopened)->FluctuationDataType, 1);
    DoubleClick(SheetLeaf(QStringLiteral("無題2")));
    Settle();
    CDrawInfo* reopenedSecond = Sheet(QStringLiteral("無題2"));
    ASSERT_NE(reopenedSecond, nullptr);
    EXPECT_EQ(SheetBytes(*reopenedSecond), madeSecond);
    EXPECT_EQ(GraphLeaves(), QStringList({"無題1", "無題2"}));
}

TEST_F(ThresholdRainRoadTest, CancelInEitherDialogLeavesTheSiteAsItWas)
{
    ClickThreshold([](SelectWaterExclusionClass& form) { Press(form, QStringLiteral("cmdCancel")); });
    ExpectNoSheetMade();
    // The menu item opens the same chooser.
    bool chosen = false;
    OnModalOnceShown<SelectWaterExclusionClass>([&chosen](SelectWaterExclusionClass& form) {
        chosen = true;
        Press(form, QStringLiteral("cmdCancel"));
    });
    ClickSubmenuItem(QStringLiteral("mnuDataNew"), QStringLiteral("mnuThresholdEffectRain"));
    EXPECT_TRUE(chosen) << "しきい実効雨量(&E)... opens the chooser";
    ExpectNoSheetMade();
    ClickThreshold(Choose(1), [](TempWizardForm& settings) { Press(settings, QStringLiteral("Command4")); });
    ExpectNoSheetMade();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

// A template that is missing, cut short, damaged, of another kind or of a
// newer program gives the chooser's warning, and nothing is made.
TEST_F(ThresholdRainRoadTest, ATemplateItCannotReadWholeIsRefused)
{
    QFile shipped(TemplatePath(0));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray whole = shipped.readAll();
    shipped.close();
    const QByteArray body = whole.mid(FileModule::HeaderLength);
    const auto withHeader = [&body](const char* signature, const char* version) {
        BinaryWriter header;
        FileModule::WriteFileHeader(header, QString::fromLatin1(version), QString::fromLatin1(signature));
        return header.TakeData() + body;
    };
    QByteArray garbled = whole;
    for (qsizetype i = FileModule::HeaderLength; i < garbled.size(); i += 3)
        garbled[i] = char(0xA5);
    const struct {
        const char* what;
        std::optional<QByteArray> bytes;
    } cases[] = {
        {"no file", std::nullopt},
        {"cut short", whole.left(whole.size() / 2)},
        {"cut before its last byte", whole.left(whole.size() - 1)},
        {"garbled", garbled},
        {"a graph-sheet file", withHeader(DataFileSignature::Draw, "7.03.000")},
        {"a newer program's", withHeader(DataFileSignature::Template, "7.04.000")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(TemplatePath(0));
        if (c.bytes) {
            QFile file(TemplatePath(0));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(*c.bytes);
        }
        messages.clear();
        boxes.clear();
        ClickThreshold(Choose(0));
        EXPECT_EQ(messages, QStringList({"指定した分析図のグラフが生成できません。\r\n"
                                         "「グラフの新規登録」コマンドからグラフを作成してください。"}));
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back().title, QStringLiteral("しきい実効雨量 - 新規登録"));
        ExpectNoSheetMade();
    }
}

TEST_F(ThresholdRainRoadTest, TheFigureRowsSettingsOpenTheJudgementDialogOnTheFigure)
{
    ASSERT_TRUE(MakeSheetThroughTheFigureSettings(QStringLiteral("cmdOKButton")))
        << "変更... and 詳細設定... reach the figure's own dialog";
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    CDrawInfo* sheet = Sheet(QStringLiteral("無題1"));
    ASSERT_NE(sheet, nullptr);
    CFigWaterExclusion* figure = ThresholdFigureOf(*sheet);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->RainDataName, QStringLiteral("R-1"));
    EXPECT_EQ(figure->fileName, QStringLiteral("R-1"));
    EXPECT_EQ(figure->MaxData, 40.0);
    EXPECT_EQ(figure->MinData, 0.0);

    ASSERT_TRUE(MakeSheetThroughTheFigureSettings(QStringLiteral("cmdCANCELButton")));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    CDrawInfo* second = Sheet(QStringLiteral("無題2"));
    ASSERT_NE(second, nullptr);
    ASSERT_NE(ThresholdFigureOf(*second), nullptr);
    EXPECT_TRUE(ThresholdFigureOf(*second)->RainDataName.isEmpty()) << "Cancel leaves the figure as it was";
}

// The judgement made in the figure's dialog as a user makes it: the rain and
// water gauges chosen, 簡易設定 answered Yes, the standard threshold from the
// chooser, 計算, a case adopted in the trial grid and a KS level; OK hands it
// all to the sheet, which draws both threshold lines, saves, opens again and
// reopens the dialog on the adopted case. A table's title copies its text.
class ThresholdRainJudgementRoadTest : public ThresholdRainRoadTest {
protected:
    // A daily rain "R-1" of 40 mm every tenth day over 2007 to 2009 and the
    // daily water level "W-1" (a depth) over the same days that rises 0.6 m
    // the day after each rain, so both periods have rises.
    void SetUp() override
    {
        // The site of this road, not the one of the other cases.
        SheetSiteFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(SystemModule::SeedGraphTemplates());
        MakeSite({QStringLiteral("W-1")}, [] {
            const double first = Day(2007, 1, 1);
            const double last = Day(2009, 12, 31);
            std::vector<std::pair<double, double>> rain;
            for (double day = first; day <= last; day += 1)
                rain.push_back({day - ChartRecordingView::Day0, int(day) % 10 == 0 ? 40.0 : 0.0});
            AddWeather(KindRain, QStringLiteral("R-1"), rain);
            for (WaterGaugeRecord& gauge : WaterModule::WaterRecords) {
                if (gauge.Header.Name != QStringLiteral("W-1"))
                    continue;
                gauge.InputInterval = 0;
                for (double day = first; day <= last; day += 1)
                    gauge.Points.push_back({day, int(day - 1) % 10 == 0 ? 4.4 : 5.0, {}});
                gauge.PointCount = int32_t(gauge.Points.size());
                gauge.Loaded = true;
            }
        });
        ASSERT_NE(Open(), nullptr);
    }

    // In the sheet settings: the threshold row's 変更..., its 詳細設定...,
    // `dialog` in the figure's dialog, then OK of the row.
    static void ThroughTheFigureRow(TempWizardForm& settings, std::function<void(WaterExclusionForm&)> dialog)
    {
        SelectThresholdRow(settings);
        OnNextModal<TempItemForm>([dialog](TempItemForm& row) {
            OnNextModal<WaterExclusionForm>(dialog);
            Press(row, QStringLiteral("Command4"));
            QApplication::setActiveWindow(&row);
            Press(row, QStringLiteral("Command1"));
        });
        Press(settings, QStringLiteral("CommandItemChange"));
    }

    static void ClickTab(QTabBar& tabs, int index)
    {
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(index).center());
        QApplication::processEvents();
    }

    // A click on the cell (1-based column and row) of the grid's table.
    static void ClickCell(SpreadGrid& grid, int32_t col, int32_t row)
    {
        auto* view = grid.findChild<QTableView*>();
        ASSERT_NE(view, nullptr);
        const QModelIndex index = view->model()->index(row - 1, col - 1);
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        QApplication::processEvents();
    }

    static QString CellText(const SpreadGrid& grid, int32_t col, int32_t row)
    {
        QString text;
        grid.GetText(col, row, text);
        return text;
    }

    static QStringList RowTexts(const SpreadGrid& grid, int32_t row)
    {
        QStringList texts;
        for (int32_t col = 1; col <= grid.MaxCols(); ++col)
            texts << CellText(grid, col, row);
        return texts;
    }

    // What the dialog showed of its adopted case.
    struct Adopted {
        int32_t row = -1;
        QStringList cells;
        QString alpha, n, before, after, level;
    };

    static Adopted AdoptedOf(WaterExclusionForm& dialog)
    {
        Adopted a;
        a.row = dialog.AdoptedTrialRow;
        if (a.row >= 1)
            a.cells = RowTexts(*Child<SpreadGrid>(dialog, QStringLiteral("sprTrialResult")), a.row);
        a.alpha = Child<QLabel>(dialog, QStringLiteral("lblTrialSelectedAlpha"))->text();
        a.n = Child<QLabel>(dialog, QStringLiteral("lblTrialSelectedN"))->text();
        a.before = Child<QLabel>(dialog, QStringLiteral("lblTrialSelectedBeforeRain"))->text();
        a.after = Child<QLabel>(dialog, QStringLiteral("lblTrialSelectedAfterRain"))->text();
        a.level = Child<QComboBox>(dialog, QStringLiteral("cmbSignificanceLevel"))->currentText();
        return a;
    }
};

TEST_F(ThresholdRainJudgementRoadTest, AJudgementMadeInTheDialogIsDrawnSavedAndReopened)
{
    Adopted made;
    QString clip;
    QStringList clippedRow;
    int32_t gridRows = 0;
    QStringList runMessages;
    const auto judge = [&](WaterExclusionForm& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("しきい実効雨量グラフの詳細設定"));
        QTest::mouseClick(Child<QRadioButton>(dialog, QStringLiteral("optEffectRainCalcClass0")), Qt::LeftButton);
        ChooseText(Child<QComboBox>(dialog, QStringLiteral("cmbRainDataName")), QStringLiteral("R-1"));
        ChooseText(Child<QComboBox>(dialog, QStringLiteral("cmbWaterDataName")), QStringLiteral("W-1"));
        QWidget* away = Child<QTabBar>(dialog, QStringLiteral("tabDataState"));
        const struct {
            const char* box;
            const char* text;
        } ranges[] = {{"txtAlphaEnd", "0.9"}, {"txtAlphaBegin", "0.5"}, {"txtAlphaInc", "0.2"},
                      {"txtNEnd", "9"},       {"txtNBegin", "1"},       {"txtNInc", "4"}};
        // Each box is left as a click elsewhere leaves it, which runs its check.
        for (const auto& r : ranges) {
            TypeInto(Child<QLineEdit>(dialog, QString::fromLatin1(r.box)), QString::fromLatin1(r.text));
            away->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
        }

        auto& stages = *Child<QTabBar>(dialog, QStringLiteral("tabAnalyzeStage"));
        ClickTab(stages, 0);
        answer = QMessageBox::Yes;
        Press(dialog, QStringLiteral("cmdAutoTermSet"));
        answer = QMessageBox::Ok;
        EXPECT_EQ(Child<QLineEdit>(dialog, QStringLiteral("txtBeginDateInBeforeExec"))->text(),
                  QStringLiteral("2007/01/01"));
        EXPECT_EQ(Child<QLineEdit>(dialog, QStringLiteral("txtEndDateInAfterExec"))->text(),
                  QStringLiteral("2009/12/31"));

        OnNextModal<SelectFluctuationDefault>([](SelectFluctuationDefault& chooser) {
            QTest::mouseClick(Child<QRadioButton>(chooser, QStringLiteral("optVDefaultValues1")), Qt::LeftButton);
            Press(chooser, QStringLiteral("cmdOK"));
        });
        Press(dialog, QStringLiteral("cmdSelectFluctuationDefault0"));
        EXPECT_EQ(Child<QLineEdit>(dialog, QStringLiteral("txtWaterFluctuation"))->text(), QStringLiteral("0.5"));
        SaveShot(dialog, QStringLiteral("ThresholdRainDialog-1-data"));

        const qsizetype before = messages.size();
        Press(dialog, QStringLiteral("cmdCalcStart"));
        runMessages = messages.mid(before);
        EXPECT_FALSE(dialog.IsRunning());

        auto& grid = *Child<SpreadGrid>(dialog, QStringLiteral("sprTrialResult"));
        gridRows = grid.MaxRows();
        ClickCell(grid, 1, 2);
        ClickTab(stages, 3);
        ChooseText(Child<QComboBox>(dialog, QStringLiteral("cmbSignificanceLevel")), QStringLiteral("0.10"));
        SaveShot(dialog, QStringLiteral("ThresholdRainDialog-3-ks"));
        ClickTab(stages, 2);
        SaveShot(dialog, QStringLiteral("ThresholdRainDialog-4-frequency"));
        ClickTab(stages, 1);
        SaveShot(dialog, QStringLiteral("ThresholdRainDialog-2-trials"));
        made = AdoptedOf(dialog);

        QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
        QTest::mouseClick(Child<QLabel>(dialog, QStringLiteral("lblFrameTitle2")), Qt::LeftButton);
        clip = QGuiApplication::clipboard()->text();
        clippedRow = RowTexts(grid, 2);
        Press(dialog, QStringLiteral("cmdOKButton"));
    };

    ClickThreshold(Choose(1), [&](TempWizardForm& settings) {
        ThroughTheFigureRow(settings, judge);
        Press(settings, QStringLiteral("Command3"));
    });
    ASSERT_FALSE(made.cells.isEmpty()) << "the dialog was reached and a case adopted";

    EXPECT_EQ(runMessages, QStringList{QStringLiteral("しきい実効雨量の計算が終了しました。\r\n")});
    EXPECT_EQ(gridRows, 9) << "α 0.5, 0.7, 0.9 × n 1, 5, 9";
    EXPECT_EQ(made.row, 2);
    ASSERT_EQ(made.cells.size(), 8);
    EXPECT_EQ(made.cells[0], QStringLiteral("1")) << "the adopted row is ticked";
    EXPECT_EQ(made.level, QStringLiteral("0.10"));
    // The trial grid as TAB-separated CR LF rows: two header rows, the nine
    // trials, and a closing line break.
    const QStringList lines = clip.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 2 + 2 + gridRows + 1) << clip.toStdString();
    EXPECT_EQ(lines[5], clippedRow.join(u'\t'));
    EXPECT_TRUE(lines.last().isEmpty());

    CDrawInfo* sheet = Sheet(QStringLiteral("無題1"));
    ASSERT_NE(sheet, nullptr);
    CFigWaterExclusion* figure = ThresholdFigureOf(*sheet);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->FluctuationDataName, QStringLiteral("W-1"));
    EXPECT_EQ(figure->RainDataName, QStringLiteral("R-1"));
    EXPECT_EQ(figure->FluctuationForJudge, 0.5);
    EXPECT_EQ(figure->dblSignificanceLevel, 0.1);
    EXPECT_TRUE(figure->PBLNKeepTrialInfoFlg());
    EXPECT_EQ(made.before, QString::number(figure->lngBeforeExecRainFall) + QStringLiteral("mm"));
    EXPECT_GT(figure->lngBeforeExecRainFall, 0);
    EXPECT_GT(figure->lngAfterExecRainFall, 0);

    // Both threshold lines, each labelled with its rainfall.
    const QString drawn = DrawnTexts(*sheet);
    EXPECT_NE(figure->dblDrawBeforeExecStartPos, MissingValue);
    EXPECT_NE(figure->dblDrawAfterExecStartPos, MissingValue);
    const auto wide = [](int32_t value) {
        QString text;
        for (const QChar c : QString::number(value))
            text += QChar(0xFF10 + c.digitValue());
        return text + QStringLiteral("ｍｍ");
    };
    EXPECT_TRUE(drawn.contains(QStringLiteral("施工前"))) << drawn.toStdString();
    EXPECT_TRUE(drawn.contains(QStringLiteral("施工後"))) << drawn.toStdString();
    EXPECT_TRUE(drawn.contains(wide(figure->lngBeforeExecRainFall))) << drawn.toStdString();
    EXPECT_TRUE(drawn.contains(wide(figure->lngAfterExecRainFall))) << drawn.toStdString();
    ASSERT_EQ(Documents().size(), 1);
    SaveShot(*DocumentHost::FormOf(Documents()[0]), QStringLiteral("ThresholdRainDialog-5-sheet"));

    // The question of 簡易設定 and the run's closing message, nothing more.
    ASSERT_EQ(messages.size(), 2) << messages.join(u'|').toStdString();
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("解析期間を "))) << messages[0].toStdString();

    const QByteArray bytes = SheetBytes(*sheet);
    CDrawInfo* reopened = SavedAndOpenedAgain(QStringLiteral("無題1"), bytes, true);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(DrawnTexts(*reopened), drawn);
    auto* window = dynamic_cast<PaperForm*>(reopened->PaperView());
    ASSERT_NE(window, nullptr);
    Adopted shown;
    OnNextModal<TempWizardForm>([&shown](TempWizardForm& settings) {
        ThroughTheFigureRow(settings, [&shown](WaterExclusionForm& dialog) {
            ClickTab(*Child<QTabBar>(dialog, QStringLiteral("tabAnalyzeStage")), 1);
            shown = AdoptedOf(dialog);
            SaveShot(dialog, QStringLiteral("ThresholdRainDialog-6-reopened"));
            Press(dialog, QStringLiteral("cmdCANCELButton"));
        });
        Press(settings, QStringLiteral("Command4"));
    });
    ClickButton(window->Toolbar(), window->ToolbarAction(QStringLiteral("GR_PROPERTY")));
    Settle();
    EXPECT_EQ(shown.row, made.row);
    EXPECT_EQ(shown.cells, made.cells);
    EXPECT_EQ(shown.alpha, made.alpha);
    // Adopting shows n as a plain number, reopening the row's column 3 ("05").
    EXPECT_EQ(shown.n, made.cells[2]);
    EXPECT_EQ(shown.n.toInt(), made.n.toInt());
    EXPECT_EQ(shown.before, made.before);
    EXPECT_EQ(shown.after, made.after);
    EXPECT_EQ(shown.level, made.level);
    EXPECT_EQ(SheetBytes(*reopened), bytes) << "Cancel leaves the figure as it was";

}

} // namespace
