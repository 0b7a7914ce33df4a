// What the user is typing in an entry window (the caret still in a box, or a
// cell's editor open) is taken before any command of the real main window
// runs, as a spreadsheet ends a cell edit first: the dialogs of 現場情報 and
// 計器の設定 and the bulk import show the records again on their OK, and the
// records never replace what was typed. A refused value stops the command
// with one warning. A box left for another window is taken once the focus
// comes back to the main window elsewhere, and a redisplay that no command
// started takes it first.

#include "PendingEntryRoadFixture.h"
#include "RealMessageBoxes.h"

#include "app/mainframe/MainMenuTable.h"
#include "common/forms/DocumentHost.h"
#include "exchange/BulkFolderRow.h"
#include "exchange/frmTextFileInput.h"
#include "exchange/frmTextFileOutput.h"
#include "site/GenbaPropertyForm.h"
#include "site/InstPropertyForm.h"
#include "site/entry/PendingEntry.h"

#include <QDeadlineTimer>
#include <QDialog>
#include <QTemporaryDir>

#include <array>

namespace {

// The value the records hold at the survey dated `date` (the one the window
// showed when the text was typed) or, for the time series, at the typed cell.
using StoredAt = std::function<QString(double date)>;

QString LevelAt(const char* name, double date)
{
    for (const ObservationPoint& point : ::Water(name).Points)
        if (point.date == date)
            return Number(point.value);
    return QStringLiteral("none");
}

template <class Survey>
const Survey* SurveyAt(const std::vector<Survey>& surveys, double date)
{
    for (const Survey& survey : surveys)
        if (survey.SurveyDate == date)
            return &survey;
    return nullptr;
}

template <class Survey>
StoredAt RemarkOf(const std::vector<Survey>& (*surveys)(), QString Survey::*remark)
{
    return [surveys, remark](double date) {
        const Survey* survey = SurveyAt(surveys(), date);
        return survey ? survey->*remark : QStringLiteral("none");
    };
}

const std::vector<DistSurvey>& DistSurveys() { return Dist().Surveys; }
const std::vector<InclinoSurvey>& InclinoSurveys() { return Inclino().Surveys; }
const std::vector<StratumSurvey>& StratumSurveys() { return Stratum().Surveys; }

// The window's 入力間隔, which lives with the window and never reaches a file.
QString OpenStep()
{
    for (QMdiSubWindow* sub : MainFrame::Current()->MdiArea().subWindowList())
        if (auto* form = qobject_cast<EntryForm*>(DocumentHost::FormOf(sub));
            form && form->InfoName() == QLatin1String("W-1"))
            return QString::number(form->IntervalStep());
    return QStringLiteral("no window");
}

// Where the user types, one text for each road in turn, and what the records hold of it.
struct Typed {
    const char* what;
    int16_t kind;
    const char* name;
    // With `box` set, the box of that name; otherwise the cell at `row`, `col`
    // (0: the kind's first value column).
    const char* box;
    int32_t row;
    int32_t col;
    std::array<const char*, 4> texts;
    StoredAt stored;
    // The value reaches the site's files.
    bool saved = true;
};

const std::vector<Typed>& TypedCases()
{
    static const std::vector<Typed> cases = {
        {"pipe strain level", KindDist, "D-1", "Text1", 0, 0, {"2.25", "2.5", "2.75", "3.25"},
         [](double date) { return LevelAt("D-1", date); }},
        {"pipe strain remark", KindDist, "D-1", "Text2", 0, 0, {"abc", "def", "ghi", "jkl"},
         RemarkOf(&DistSurveys, &DistSurvey::Remark)},
        {"inclinometer level", KindInclino, "I-1", "Text1", 0, 0, {"2.25", "2.5", "2.75", "3.25"},
         [](double date) { return LevelAt("I-1", date); }},
        {"inclinometer note", KindInclino, "I-1", "Text2", 0, 0, {"abc", "def", "ghi", "jkl"},
         RemarkOf(&InclinoSurveys, &InclinoSurvey::Note)},
        {"multi-layer level", KindStratum, "M-1", "Text1", 0, 0, {"2.25", "2.5", "2.75", "3.25"},
         [](double date) { return LevelAt("M-1", date); }},
        {"multi-layer remark", KindStratum, "M-1", "Text2", 0, 0, {"abc", "def", "ghi", "jkl"},
         RemarkOf(&StratumSurveys, &StratumSurvey::Remark)},
        {"water level's step", KindWater, "W-1", "Text2", 0, 0, {"5", "6", "7", "8"}, [](double) { return OpenStep(); },
         false},
        {"inclinometer cell", KindInclino, "I-1", nullptr, 1, 2, {"12.5", "13.5", "14.5", "15.5"},
         [](double date) {
             const InclinoSurvey* survey = SurveyAt(Inclino().Surveys, date);
             return survey ? Number(survey->X0[0]) : QStringLiteral("none");
         }},
        {"water level cell", KindWater, "W-1", nullptr, 2, 0, {"4.5", "5.5", "6.5", "7.5"},
         [](double) { return Number(::Water("W-1").Points[1].value); }},
    };
    return cases;
}

// The survey the borehole instrument's window shows; none for the others.
double ShownSurvey(int16_t kind)
{
    switch (kind) {
    case KindDist: return Dist().CurrentDate;
    case KindInclino: return Inclino().CurrentDate;
    case KindStratum: return Stratum().CurrentDate;
    default: return NoDate;
    }
}

bool IsBorehole(int16_t kind) { return kind == KindDist || kind == KindInclino || kind == KindStratum; }

class PendingEntryCommandsRoadTest : public PendingEntryRoadFixture {
protected:
    // The site with levels at the three survey dates of the borehole
    // instruments and a second survey of the multi-layer gauge, the case's
    // window opened from its leaf, and the rain gauge's file in the exchange
    // folder for the bulk import to take in.
    QWidget* OpenSiteWindow(const Typed& c)
    {
        QWidget* form = OpenWindow(c.kind, c.name, [] {
            // The site's start date, without which 現場情報 refuses its OK.
            OpenGenba.StartDate = D(2021, 1, 1);
            PairLevels();
            // The drilled depths, without which 計器の設定 refuses its OK.
            Inclino().Header.DrillDepth = 10;
            ::Water("W-1").Header.DrillDepth = 10;
            const int32_t m = StratumModule::FindStratumGauge(QStringLiteral("M-1"), true);
            StratumModule::AddSurvey(D(2021, 3, 6), m);
            StratumGaugeRecord& layers = StratumModule::StratumRecords[size_t(m)];
            for (int r = 1; r <= 2; ++r) {
                StratumModule::SetStratumCell(layers.Surveys[1], r, 1, 2.0 * r);
                StratumModule::SetStratumCell(layers.Surveys[1], r, 2, r + 1.5);
            }
        });
        if (!form)
            return nullptr;
        if (QDir(exchange.path()).isEmpty()) {
            ExportRainGauge();
            if (::testing::Test::HasFailure())
                return nullptr;
        }
        QApplication::setActiveWindow(&Frame());
        Settle();
        return form;
    }

    // The items written to the exchange folder, of which the rain gauge's is kept.
    void ExportRainGauge()
    {
        OnModalOnceShown<frmTextFileOutput>([&](frmTextFileOutput& form) {
            TypeInto(form.Folder()->PathBox(), exchange.path());
            QTest::keyClick(form.Folder()->PathBox(), Qt::Key_Return);
            Press(form, QStringLiteral("cmdCheck_0"));
            Press(form, QStringLiteral("cmdOK"));
        });
        ClickSubmenuItem(QStringLiteral("mnuDataImport"), QStringLiteral("mnuDataAllOutput"));
        QDir folder(exchange.path());
        ASSERT_TRUE(folder.entryList(QDir::Files).contains(QStringLiteral("R-1.eri")))
            << folder.entryList(QDir::Files).join(u' ').toStdString();
        for (const QString& file : folder.entryList(QDir::Files))
            if (file != QLatin1String("R-1.eri"))
                ASSERT_TRUE(folder.remove(file));
        messages.clear();
    }

    // The case's window opened on the site and its first text typed there,
    // the caret left in place; `date` is the survey the window shows. Null,
    // with a failure, when it could not be typed.
    QWidget* OpenAndTypeFirst(const Typed& c, double& date)
    {
        QWidget* form = OpenSiteWindow(c);
        if (!form)
            return nullptr;
        date = ShownSurvey(c.kind);
        Type(*form, c, QString::fromUtf8(c.texts[0]));
        return ::testing::Test::HasFatalFailure() ? nullptr : form;
    }

    // Types the text where the case says, the caret left there.
    static void Type(QWidget& form, const Typed& c, const QString& text)
    {
        // The main window active again, as once the user is back after a message box.
        QApplication::setActiveWindow(form.window());
        QApplication::processEvents();
        if (c.box) {
            auto* box = Child<QLineEdit>(form, QString::fromUtf8(c.box));
            ASSERT_NE(box, nullptr);
            TypeInto(box, text);
            ASSERT_TRUE(box->hasFocus());
            return;
        }
        SpreadGrid* grid = form.findChild<SpreadGrid*>();
        ASSERT_NE(grid, nullptr);
        int32_t col = c.col;
        if (col == 0)
            col = qobject_cast<EntryForm*>(&form)->Sheet().Kind().ValueCol(0);
        GridTyping::Activate(*grid, c.row, col);
        GridTyping::Type(text);
        ASSERT_TRUE(grid->IsEditing());
    }

    // Where the caret is after a refusal, once the window is active again:
    // back in the box, or in the grid.
    static bool CaretBack(QWidget& form, const Typed& c)
    {
        if (c.box)
            return form.focusWidget() == Child<QLineEdit>(form, QString::fromUtf8(c.box));
        return form.findChild<SpreadGrid*>()->isAncestorOf(form.focusWidget());
    }

    // The text of the road's real modal dialog answered with its button `caption`.
    template <class Dialog>
    static void Answer(const QString& caption, bool& shown)
    {
        OnModalOnceShown<Dialog>([caption, &shown](Dialog& dialog) {
            shown = true;
            if (QPushButton* button = ButtonCaptioned(dialog, caption))
                button->click();
        });
    }

    void ImportRainGauge(bool& shown)
    {
        OnModalOnceShown<frmTextFileInput>([this, &shown](frmTextFileInput& form) {
            shown = true;
            TypeInto(form.Folder()->PathBox(), exchange.path());
            QTest::keyClick(form.Folder()->PathBox(), Qt::Key_Return);
            Press(form, QStringLiteral("cmdAllOn"));
            Press(form, QStringLiteral("cmdOK"));
        });
    }

    static void ClickToolbar1(int index)
    {
        ClickButton(*Frame().Menus().Toolbar1(), Frame().Menus().Toolbar1Button(index));
    }

    QTemporaryDir exchange;
};

// A road through a command whose dialog may show the records again, and the
// messages it shows when nothing is refused.
struct Road {
    const char* what;
    std::function<void(bool& shown)> take;
    QStringList told;
};

TEST_F(PendingEntryCommandsRoadTest, EveryCommandTakesWhatIsBeingTypedBeforeItsDialogShowsTheRecords)
{
    RealMessageBoxes::Show(messages, answer);
    answer = QMessageBox::Yes;
    const Road roads[] = {
        {"情報, then OK",
         [](bool& shown) {
             Answer<GenbaPropertyForm>(QStringLiteral("OK"), shown);
             ClickToolbar1(3);
         },
         {}},
        {"現場情報, then キャンセル and a survey step",
         [](bool& shown) {
             Answer<GenbaPropertyForm>(QStringLiteral("キャンセル"), shown);
             ClickSubmenuItem(QStringLiteral("mnuGenba"), QStringLiteral("mnuGenbaInfo"));
             QWidget* form = DocumentHost::FormOf(Documents().front());
             for (const char* step : {"Command2", "Command1"})
                 if (auto* button = form->findChild<QPushButton*>(QString::fromLatin1(step));
                     button && button->isEnabled())
                     QTest::mouseClick(button, Qt::LeftButton);
         },
         {}},
        {"計器の設定, then OK",
         [](bool& shown) {
             Answer<InstPropertyForm>(QStringLiteral("OK"), shown);
             ClickSubmenuItem(QStringLiteral("mnuData"), QStringLiteral("mnuDataSet"));
         },
         {}},
        {"一括入力",
         [this](bool& shown) {
             ImportRainGauge(shown);
             ClickSubmenuItem(QStringLiteral("mnuDataImport"), QStringLiteral("mnuDataAllInput"));
         },
         {QStringLiteral("データの取り込みを開始しますか？"), QStringLiteral("データの取り込みが完了しました。")}},
    };
    for (const Typed& c : TypedCases()) {
        SCOPED_TRACE(c.what);
        QWidget* form = OpenSiteWindow(c);
        ASSERT_NE(form, nullptr);
        const double date = ShownSurvey(c.kind);
        for (size_t r = 0; r < std::size(roads); ++r) {
            const Road& road = roads[r];
            SCOPED_TRACE(road.what);
            const QString text = QString::fromUtf8(c.texts[r]);
            Type(*form, c, text);
            ASSERT_FALSE(HasFatalFailure());
            messages.clear();
            bool shown = false;
            road.take(shown);
            Settle();
            EXPECT_TRUE(shown) << "the dialog opened";
            EXPECT_EQ(messages.join(u'|').toStdString(), road.told.join(u'|').toStdString());
            EXPECT_EQ(c.stored(date), text) << "what was typed is stored, not replaced by the records";
            ClickToolbar1(2);
            Settle();
            EXPECT_FALSE(OpenGenba.Changed) << "保存 wrote it";
            ASSERT_EQ(Documents().size(), 1);
        }
        if (c.saved) {
            ASSERT_NE(Open(), nullptr);
            EXPECT_EQ(c.stored(date), QString::fromUtf8(c.texts.back())) << "the reopened site holds it";
        }
        CloseFrame();
    }
}

TEST_F(PendingEntryCommandsRoadTest, ARefusedTypedValueStopsTheCommandWithOneWarning)
{
    RealMessageBoxes::Show(messages, answer);
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"the toolbar's 情報", [] { ClickToolbar1(3); }},
        {"現場 > 現場情報", [] { ClickSubmenuItem(QStringLiteral("mnuGenba"), QStringLiteral("mnuGenbaInfo")); }},
        {"データ > 設定", [] { ClickSubmenuItem(QStringLiteral("mnuData"), QStringLiteral("mnuDataSet")); }},
        {"the left toolbar's 設定",
         [] { ClickButton(*Frame().Menus().Toolbar2(), Frame().Menus().Toolbar2Button(MainMenuTable::Place::Set)); }},
        {"一括入力", [] { ClickSubmenuItem(QStringLiteral("mnuDataImport"), QStringLiteral("mnuDataAllInput")); }},
    };
    std::vector<Typed> refused;
    for (const Pending& box : RefusedBoxes())
        refused.push_back({box.what, box.kind, box.name, box.box, 0, 0, {box.text},
                           [stored = box.stored](double) { return stored(); }});
    refused.push_back({"water level cell", KindWater, "W-1", nullptr, 2, 0, {"abc"}, {}});
    for (const Typed& c : refused) {
        SCOPED_TRACE(c.what);
        QWidget* form = OpenSiteWindow(c);
        ASSERT_NE(form, nullptr);
        for (const auto& [what, command] : commands) {
            SCOPED_TRACE(what);
            Type(*form, c, QString::fromUtf8(c.texts[0]));
            ASSERT_FALSE(HasFatalFailure());
            const auto site = FilesOf(SiteFolder());
            messages.clear();
            {
                const OtherDialogs others;
                command();
                Settle();
                EXPECT_EQ(others.count, 0) << "the command went on";
            }
            ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
            EXPECT_TRUE(messages.front().startsWith(QStringLiteral("値が有効"))) << messages.front().toStdString();
            EXPECT_TRUE(CaretBack(*form, c)) << "the caret is back where the value was";
            EXPECT_EQ(FilesOf(SiteFolder()), site);
            ASSERT_EQ(Documents().size(), 1);
            if (!c.box || !IsBorehole(c.kind))
                continue;
            // Corrected while the main window is not the active one yet (the
            // window system not having given it back after the warning), the
            // keys reaching the box all the same: the command takes it and runs.
            QApplication::setActiveWindow(nullptr);
            auto* box = Child<QLineEdit>(*form, QString::fromUtf8(c.box));
            ASSERT_FALSE(box->hasFocus());
            box->selectAll();
            QTest::keyClicks(box, QStringLiteral("2.25"));
            const OtherDialogs others;
            command();
            Settle();
            EXPECT_EQ(others.count, 1) << "corrected, the command runs";
            EXPECT_TRUE(c.stored(NoDate).contains(QStringLiteral("2.25"))) << c.stored(NoDate).toStdString();
        }
        CloseFrame();
    }
}

// A box left for another window (here a dialog that no command opened) is
// taken as soon as the focus comes back to the main window anywhere else: it
// no longer counts as being typed, and a survey step shows the records with
// the typed value in them.
TEST_F(PendingEntryCommandsRoadTest, ABoxLeftForAnotherWindowIsTakenOnceTheFocusComesBackElsewhere)
{
    RealMessageBoxes::Show(messages, answer);
    for (const Typed& c : TypedCases()) {
        if (!c.box || !IsBorehole(c.kind))
            continue;
        SCOPED_TRACE(c.what);
        double date = NoDate;
        QWidget* form = OpenAndTypeFirst(c, date);
        ASSERT_NE(form, nullptr);
        {
            QDialog dialog(&Frame());
            QTimer answering;
            const QDeadlineTimer deadline(std::chrono::seconds(20));
            QObject::connect(&answering, &QTimer::timeout, &dialog, [&dialog, &answering, deadline] {
                if (QApplication::activeWindow() != &dialog && !deadline.hasExpired())
                    return;
                answering.stop();
                EXPECT_EQ(QApplication::activeWindow(), &dialog) << "the dialog never took the activation";
                EXPECT_TRUE(PendingEntry::IsTyping()) << "the caret waits in the box for the user";
                dialog.reject();
            });
            answering.start(1);
            dialog.exec();
        }
        // What the main window does after each of its dialogs.
        Frame().activateWindow();
        Frame().setFocus();
        Settle();
        const QString text = QString::fromUtf8(c.texts[0]);
        EXPECT_FALSE(Child<QLineEdit>(*form, QString::fromUtf8(c.box))->hasFocus());
        EXPECT_EQ(c.stored(date), text) << "taken when the focus came back";
        EXPECT_FALSE(PendingEntry::IsTyping()) << "the caret is elsewhere";
        for (const char* step : {"Command2", "Command1", "Command2", "Command1"})
            if (auto* button = form->findChild<QPushButton*>(QString::fromLatin1(step)); button->isEnabled())
                QTest::mouseClick(button, Qt::LeftButton);
        Settle();
        EXPECT_EQ(c.stored(date), text) << "the survey steps keep it";
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        ClickToolbar1(2);
        Settle();
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(c.stored(date), text) << "the reopened site holds it";
        CloseFrame();
    }
}

// A redisplay of the windows from the records that no command started (as a
// dialog's OK runs it) takes what the user typed there first.
TEST_F(PendingEntryCommandsRoadTest, ARedisplayFromTheRecordsTakesWhatIsBeingTypedFirst)
{
    for (const Typed& c : TypedCases()) {
        SCOPED_TRACE(c.what);
        double date = NoDate;
        QWidget* form = OpenAndTypeFirst(c, date);
        ASSERT_NE(form, nullptr);
        const QString text = QString::fromUtf8(c.texts[0]);
        GenbaModule::RefreshEditForms();
        Settle();
        EXPECT_EQ(c.stored(date), text);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        // A box showing what the records hold is no typing: nothing is checked again.
        GenbaModule::RefreshEditForms();
        EXPECT_EQ(c.stored(date), text);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        CloseFrame();
    }
}

} // namespace
