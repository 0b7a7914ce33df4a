// "しきい" on the main window's toolbar in the composed program: the chooser
// offers the two analyses, the chosen one's shipped template opens as a new
// sheet in its window, the sheet settings follow, and OK adds the sheet with
// its threshold effective-rainfall figure to the site, its name list and the
// tree; the sheet saves and opens again as it was. Cancel, or a template the
// program cannot read whole, makes nothing. 変更... of the sheet's threshold
// row and the row's 詳細設定... open the figure's own settings dialog.

#include "SheetSiteFixture.h"
#include "WeatherChartReadings.h"

#include "analysis/drainage/CFigWaterExclusion.h"
#include "analysis/drainage/SelectWaterExclusionClass.h"
#include "analysis/drainage/WaterExclusionForm.h"
#include "common/BinaryWriter.h"
#include "common/DataFileHeader.h"
#include "document/elements/CFigTitle.h"
#include "document/templates/TempItemForm.h"
#include "files/InstrumentKind.h"
#include "files/SystemModule.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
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
    SaveShot(*Documents()[0]->widget(), QStringLiteral("ThresholdRainSheet"));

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

} // namespace
