// What the user is still typing in an entry window (the cell's editor open, or
// the caret still in the remark or water-level box) is taken by every way out
// of the real main window: closing the program asks about it and saves it, the
// toolbar's 保存 saves it, a window's 印刷... shows it, and the window's close
// box stores it as 閉じる does, the change counter raised and the sheets
// redrawn. One window of each family: a time series, a weather gauge, a depth
// gauge and a point window. A value its check refuses stops the way out, and
// the automatic save never touches what is being typed.

#include "PendingEntryRoadFixture.h"
#include "RealMessageBoxes.h"
#include "SheetOutputChecks.h"

#include "common/forms/DocumentHost.h"
#include "site/GenbaSelectForm.h"
#include "site/entry/EntryFormHooks.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

#include <functional>

namespace {

class PendingEntryRoadTest : public PendingEntryRoadFixture {};

const std::vector<Pending>& Cases()
{
    static const std::vector<Pending> cases = {
        {"water level", KindWater, "W-1", 2, 0, nullptr, "4.5", [] { return Number(Water("W-1").Points[1].value); },
         [] { return Water("W-1").Revision; }},
        {"extensometer", KindExpand, "E-1", 2, 0, nullptr, "7.5", [] { return Number(Expand().Points[1].value); },
         [] { return Expand().Revision; }},
        {"rain gauge", KindRain, "R-1", 2, 0, nullptr, "12", [] { return Number(Rain().Points[1].value); },
         [] { return Rain().Revision; }},
        {"pipe strain XN", KindDist, "D-1", 1, 2, nullptr, "555", [] { return Number(Dist().Surveys[1].XN[0]); },
         [] { return Dist().ChangeCount; }},
        {"pipe strain remark", KindDist, "D-1", 0, 0, "Text2", "abc", [] { return Dist().Surveys[1].Remark; },
         [] { return Dist().ChangeCount; }},
        {"pipe strain water level", KindDist, "D-1", 0, 0, "Text1", "1.5", [] { return DistLevel(); },
         [] { return Water("D-1").Revision; }},
        {"flow meter", KindFlowMeter, "F-1", 2, 0, nullptr, "66", [] { return Number(Flow().Points[1].value); },
         [] { return Flow().Revision; }},
    };
    return cases;
}

// Counts the redraws of the sheets that the entry windows ask for.
class RedrawCount {
public:
    RedrawCount() : composed_(EntryFormHooks::RedrawSheets)
    {
        EntryFormHooks::RedrawSheets = [this] {
            ++count;
            if (composed_)
                composed_();
        };
    }
    ~RedrawCount() { EntryFormHooks::RedrawSheets = composed_; }
    RedrawCount(const RedrawCount&) = delete;
    RedrawCount& operator=(const RedrawCount&) = delete;

    int count = 0;

private:
    std::function<void()> composed_;
};

TEST_F(PendingEntryRoadTest, ClosingTheProgramAsksAboutWhatIsBeingTypedAndSavesIt)
{
    for (const Pending& c : Cases()) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(OpenAndType(c), nullptr);
        answer = QMessageBox::Yes;
        Frame().close();
        Settle();
        EXPECT_EQ(MainFrame::Current(), nullptr) << "the main window closed";
        EXPECT_EQ(messages, QStringList{siteName + QStringLiteral("は変更されています。保存しますか？")});
        ExpectSaved(c);
    }
}

TEST_F(PendingEntryRoadTest, TheToolbarsSaveButtonSavesWhatIsBeingTyped)
{
    for (const Pending& c : Cases()) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(OpenAndType(c), nullptr);
        QAction* save = Frame().Menus().Toolbar1Button(2);
        ASSERT_NE(save, nullptr);
        ASSERT_EQ(save->text(), QStringLiteral("保存"));
        ClickButton(*Frame().Menus().Toolbar1(), save);
        Settle();
        EXPECT_EQ(c.stored(), QString::fromUtf8(c.text));
        EXPECT_FALSE(OpenGenba.Changed) << "the save wrote it";
        // Nothing is left to ask about.
        CloseFrame();
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        ExpectSaved(c);
    }
}

TEST_F(PendingEntryRoadTest, TheWindowsCloseBoxTakesWhatIsBeingTypedAsCloseDoes)
{
    for (const Pending& c : Cases()) {
        SCOPED_TRACE(c.what);
        QWidget* form = OpenAndType(c);
        ASSERT_NE(form, nullptr);
        const int32_t revision = c.revision();
        OpenGenba.Changed = false;
        auto* frame = DocumentHost::FrameOf(*form);
        ASSERT_NE(frame, nullptr);
        {
            const RedrawCount redraws;
            // What the frame's close box runs.
            frame->close();
            Settle();
            EXPECT_EQ(redraws.count, 1) << "the sheets are redrawn once";
        }
        EXPECT_TRUE(Documents().isEmpty());
        EXPECT_EQ(c.stored(), QString::fromUtf8(c.text));
        EXPECT_EQ(c.revision(), revision + 1) << "the item is drawn afresh";
        EXPECT_TRUE(OpenGenba.Changed);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        ASSERT_TRUE(Frame().Menus().Run(QStringLiteral("mnuGenbaSave")));
        ExpectSaved(c);
    }
}

// A text typed in two goes with the clock's save between them, and what the
// records hold once it is taken: what a user typing without the save gets.
struct Interrupted {
    const char* what;
    int16_t kind;
    const char* name;
    int32_t row;
    int32_t col;
    const char* box;
    const char* first;
    const char* rest;
    std::function<QString()> stored;
    QString expected;
};

// The dates of the first `count` readings.
QString Dates(const std::vector<ObservationPoint>& points, int32_t count)
{
    QStringList dates;
    for (int32_t i = 0; i < count && size_t(i) < points.size(); ++i)
        dates << Number(points[size_t(i)].date);
    return dates.join(u' ');
}

const std::vector<Interrupted>& InterruptedCases()
{
    const auto expandDates = [] { return Dates(Expand().Points, Expand().PointCount); };
    const auto expandValue = [] { return Number(Expand().Points[1].value); };
    const auto inclinoValue = [] { return Number(Inclino().Surveys[2].X0[0]); };
    const auto stratumValue = [] { return Number(Stratum().Surveys[0].Value[0]); };
    static const std::vector<Interrupted> cases = {
        // Row 2 reads 2024/3/2: month 1 would be stored and moved before 3/1.
        {"half-typed month", KindExpand, "E-1", 2, 2, nullptr, "1", "2", expandDates,
         Dates({{D(2024, 3, 1), 0, {}}, {D(2024, 3, 3), 0, {}}, {D(2024, 12, 2), 0, {}}}, 3)},
        {"extensometer minus", KindExpand, "E-1", 2, 0, nullptr, "-", "2.5", expandValue, QStringLiteral("-2.5")},
        {"extensometer point", KindExpand, "E-1", 2, 0, nullptr, ".", "5", expandValue, QStringLiteral("0.5")},
        {"inclinometer minus", KindInclino, "I-1", 1, 2, nullptr, "-", "12", inclinoValue, QStringLiteral("-12")},
        {"inclinometer point", KindInclino, "I-1", 1, 2, nullptr, ".", "5", inclinoValue, QStringLiteral("0.5")},
        {"multi-layer minus", KindStratum, "M-1", 1, 2, nullptr, "-", "12.5", stratumValue, QStringLiteral("-12.5")},
        {"multi-layer point", KindStratum, "M-1", 1, 2, nullptr, ".", "5", stratumValue, QStringLiteral("0.5")},
        {"water-level box minus", KindDist, "D-1", 0, 0, "Text1", "-", "1.5", DistLevel, QStringLiteral("-1.5")},
        {"water-level box point", KindDist, "D-1", 0, 0, "Text1", "1.", "5", DistLevel, QStringLiteral("1.5")},
    };
    return cases;
}

// The clock's save writes what is stored and never ends, checks, reformats or
// moves what is being typed: the typing goes on as if it had not run.
TEST_F(PendingEntryRoadTest, TheClockSavesWhatIsStoredAndLeavesWhatIsBeingTypedAlone)
{
    ProgramSettings.AutoSaveInterval = 1;
    for (const Interrupted& c : InterruptedCases()) {
        SCOPED_TRACE(c.what);
        QWidget* form = OpenAndType({c.what, c.kind, c.name, c.row, c.col, c.box, c.first, c.stored, {}});
        ASSERT_NE(form, nullptr);
        const QString first = QString::fromUtf8(c.first);
        const QString rest = QString::fromUtf8(c.rest);
        const QString before = c.stored();
        SetMemo(QStringLiteral("W-1"), QStringLiteral("v1"));
        const QString copy = Work() + QStringLiteral("/W-1.wat");
        ASSERT_FALSE(QFileInfo::exists(copy));
        // The entry the clock's timer calls.
        Frame().DoAutoSave();
        EXPECT_TRUE(QFileInfo::exists(copy)) << "the clock saved";
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        EXPECT_EQ(c.stored(), before) << "nothing being typed was taken";
        if (c.box) {
            auto* box = Child<QLineEdit>(*form, QString::fromUtf8(c.box));
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->hasFocus());
            EXPECT_EQ(box->text(), first);
            TypeText(box, rest);
            EXPECT_EQ(box->text(), first + rest);
            // Leaving the box takes it.
            QTest::keyClick(box, Qt::Key_Tab);
        } else {
            SpreadGrid* grid = form->findChild<SpreadGrid*>();
            ASSERT_NE(grid, nullptr);
            EXPECT_TRUE(grid->IsEditing());
            EXPECT_EQ(grid->EditText(), first);
            GridTyping::Type(rest);
            EXPECT_EQ(grid->EditText(), first + rest);
            GridTyping::Enter();
        }
        Settle();
        EXPECT_EQ(c.stored(), c.expected);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        CloseFrame();
    }
}

// A value its check refuses stops every way out of the program and of the
// window: the warning is told once, the program, the site and the window stay,
// and the caret is back where the value was refused. Corrected, the same way
// out goes through.
TEST_F(PendingEntryRoadTest, ARefusedValueStopsTheWayOutUntilItIsCorrected)
{
    // The water level's reading and the pipe strain gauge's water-level box.
    Pending cell = Cases()[0];
    Pending box = Cases()[5];
    cell.text = box.text = "abc";
    const Pending refused[] = {cell, box};
    const WayOut ways[] = {
        {"closing the program", [] { Frame().close(); },
         [] { return MainFrame::Current() == nullptr; }},
        {"the toolbar's 保存",
         [] { ClickButton(*Frame().Menus().Toolbar1(), Frame().Menus().Toolbar1Button(2)); },
         [] { return !OpenGenba.Changed; }},
        {"back to the site selection",
         [] { ClickSubmenuItem(QStringLiteral("mnuGenba"), QStringLiteral("mnuGenbaBack")); },
         [] { return MainFrame::Current() == nullptr; }},
        {"the window's close box", [] { Documents().front()->close(); }, [] { return Documents().isEmpty(); }},
    };
    for (const WayOut& way : ways)
        for (const Pending& c : refused) {
            SCOPED_TRACE(std::string(way.what) + ", " + c.what);
            QWidget* form = OpenAndType(c);
            ASSERT_NE(form, nullptr);
            // Something else changed, so that a save or the closing question would show.
            SetMemo(QStringLiteral("W-1"), QStringLiteral("v1"));
            const QString before = c.stored();
            const auto site = FilesOf(SiteFolder());
            answer = QMessageBox::Yes;
            way.take();
            Settle();
            ASSERT_FALSE(way.done()) << "the way out stopped";
            ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
            EXPECT_TRUE(messages.front().startsWith(QStringLiteral("値が有効ではありません。")))
                << messages.front().toStdString();
            EXPECT_EQ(Documents().size(), 1) << "the window stays";
            EXPECT_EQ(c.stored(), before);
            EXPECT_TRUE(OpenGenba.Changed);
            EXPECT_EQ(FilesOf(SiteFolder()), site) << "nothing was saved";
            const QString corrected = c.box ? QStringLiteral("1.5") : QStringLiteral("4.5");
            if (c.box) {
                auto* box = Child<QLineEdit>(*form, QString::fromUtf8(c.box));
                ASSERT_NE(box, nullptr);
                EXPECT_TRUE(box->hasFocus()) << "the caret is back in the box";
                TypeInto(box, corrected);
            } else {
                SpreadGrid* grid = form->findChild<SpreadGrid*>();
                ASSERT_NE(grid, nullptr);
                EXPECT_TRUE(grid->isAncestorOf(QApplication::focusWidget())) << "the caret is back in the grid";
                EXPECT_EQ(grid->ActiveRow(), c.row);
                EXPECT_EQ(grid->ActiveCol(), qobject_cast<EntryForm*>(form)->Sheet().Kind().ValueCol(0));
                GridTyping::Type(corrected);
            }
            messages.clear();
            way.take();
            Settle();
            EXPECT_TRUE(way.done()) << "corrected, the way out goes through";
            MainModule::SelectForm().hide();
            CloseFrame();
            answer = QMessageBox::No;
            ASSERT_NE(Open(), nullptr);
            EXPECT_EQ(c.stored(), corrected) << "the site holds the corrected value";
            CloseFrame();
        }
}

// A refusal's warning answered before the window manager gave it the focus
// leaves the program with no active window and no news of one coming back:
// a refused cell of W-1 left by Enter and a refused box of D-1 left by Tab
// each leave the main window the active one, the keys where the refusal put
// them.
TEST_F(PendingEntryRoadTest, ARefusalLeavesItsWindowActiveThoughItsWarningLeftNoneActive)
{
    Pending cell = Cases()[0];
    Pending box = Cases()[5];
    cell.text = box.text = "abc";
    for (const Pending& c : {cell, box}) {
        SCOPED_TRACE(c.what);
        QWidget* form = OpenAndType(c);
        ASSERT_NE(form, nullptr);
        // The warning takes the activation and goes, and none comes back.
        MessageBoxes::SetHandler([this](QWidget*, const MessageBoxes::Box& shown) {
            messages.append(shown.text);
            QWidget warning;
            warning.show();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&warning));
            warning.hide();
            QApplication::processEvents();
            return QMessageBox::Ok;
        });
        messages.clear();
        QTest::keyClick(QApplication::focusWidget(), c.box ? Qt::Key_Tab : Qt::Key_Return);
        Settle();
        EXPECT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
        EXPECT_TRUE(Frame().isActiveWindow()) << "no active window after the warning";
        QWidget* keys = c.box ? static_cast<QWidget*>(Child<QLineEdit>(*form, QString::fromUtf8(c.box)))
                              : form->findChild<SpreadGrid*>();
        ASSERT_NE(keys, nullptr);
        EXPECT_TRUE(keys == form->focusWidget() || keys->isAncestorOf(form->focusWidget())) << "the keys elsewhere";
        CloseFrame();
    }
}

// 印刷... hands the records to its dialog with what is being typed taken,
// however the button was pressed: here without the caret leaving, as the
// dialog's own opening would otherwise take it only after it was built.
TEST_F(PendingEntryRoadTest, AWindowsPrintCommandHandsOnWhatIsBeingTyped)
{
    for (const size_t index : {size_t(0), size_t(3), size_t(4)}) {
        const Pending& c = Cases()[index];
        SCOPED_TRACE(c.what);
        QWidget* form = OpenAndType(c);
        ASSERT_NE(form, nullptr);
        auto* print = Child<QPushButton>(*form, QStringLiteral("ComPrn"));
        ASSERT_NE(print, nullptr);
        const auto composed = EntryFormHooks::ShowPrint;
        ASSERT_TRUE(composed);
        QString handed;
        EntryFormHooks::ShowPrint = [&](QWidget* owner, const QString& name, int16_t kind) {
            handed = c.stored();
            composed(owner, name, kind);
        };
        bool shown = false;
        OnModalOnceShown<QDialog>([&shown](QDialog& dialog) {
            shown = true;
            dialog.reject();
        });
        print->click();
        Settle();
        EntryFormHooks::ShowPrint = composed;
        EXPECT_TRUE(shown) << "the print dialog opened";
        EXPECT_EQ(handed, QString::fromUtf8(c.text));
        EXPECT_TRUE(OpenGenba.Changed);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    }
}

// ---- What is stored is never refused as if it had been typed ----

// 40 bytes: ten more than the remark box takes when typed.
QString LongRemark() { return QString(20, QChar(0x3042)); }

// Stored values that the boxes' and cells' own checks refuse when typed,
// as an import, a bulk file or a later pipe height leaves them: the levels
// 1500 and -150, remarks of 40 bytes, a water level of 1500 and a pipe
// strain reading of 123456.
void StoreWhatNoTypingGives()
{
    DistGaugeRecord& dist = Dist();
    PairLevel(dist.Header, QStringLiteral("D-1"), KindDist, 1500);
    for (DistSurvey& survey : dist.Surveys) {
        survey.Remark = LongRemark();
        survey.XN[0] = 123456;
    }
    InclinoGaugeRecord& inclino = Inclino();
    PairLevel(inclino.Header, QStringLiteral("I-1"), KindInclino, -150);
    for (InclinoSurvey& survey : inclino.Surveys)
        survey.Note = LongRemark();
    StratumGaugeRecord& stratum = Stratum();
    PairLevel(stratum.Header, QStringLiteral("M-1"), KindStratum, 1500);
    for (auto& survey : stratum.Surveys)
        survey.Remark = LongRemark();
    Water("W-1").Points[1].value = 1500;
}

// Where the caret is put with nothing typed (no text), and what the records hold there.
const std::vector<Pending>& UntypedCases()
{
    static const std::vector<Pending> cases = {
        {"pipe strain level 1500", KindDist, "D-1", 0, 0, "Text1", nullptr, [] { return Levels("D-1"); }, {}},
        {"pipe strain remark of 40 bytes", KindDist, "D-1", 0, 0, "Text2", nullptr,
         [] { return Remarks(Dist().Surveys, &DistSurvey::Remark); }, {}},
        {"inclinometer level -150", KindInclino, "I-1", 0, 0, "Text1", nullptr, [] { return Levels("I-1"); }, {}},
        {"inclinometer note of 40 bytes", KindInclino, "I-1", 0, 0, "Text2", nullptr,
         [] { return Remarks(Inclino().Surveys, &InclinoSurvey::Note); }, {}},
        {"multi-layer level 1500", KindStratum, "M-1", 0, 0, "Text1", nullptr, [] { return Levels("M-1"); }, {}},
        {"multi-layer remark of 40 bytes", KindStratum, "M-1", 0, 0, "Text2", nullptr,
         [] { return Remarks(Stratum().Surveys, &StratumSurvey::Remark); }, {}},
        {"water level cell 1500", KindWater, "W-1", 2, 0, nullptr, nullptr, [] { return Levels("W-1"); }, {}},
        {"pipe strain reading past the typed range", KindDist, "D-1", 1, 2, nullptr, nullptr,
         [] { return Number(Dist().Surveys[0].XN[0]) + u' ' + Number(Dist().Surveys[1].XN[0]); }, {}},
    };
    return cases;
}

// A box or a cell showing a stored value that its check would refuse when
// typed is left, with nothing typed, by every way there is: nothing is told,
// every way goes through, and the files keep the value as it was.
TEST_F(PendingEntryRoadTest, AStoredValueThatATypedCheckWouldRefuseIsNeverRefused)
{
    const WayOut ways[] = {
        {"Tab", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }, [] { return true; }},
        {"closing the program", [] { Frame().close(); }, [] { return MainFrame::Current() == nullptr; }},
        {"back to the site selection",
         [] { ClickSubmenuItem(QStringLiteral("mnuGenba"), QStringLiteral("mnuGenbaBack")); },
         [] { return MainFrame::Current() == nullptr; }},
        {"the window's close box", [] { Documents().front()->close(); }, [] { return Documents().isEmpty(); }},
        {"Ctrl+S",
         [] {
             // Something else to save, so that the save shows.
             SetMemo(QStringLiteral("W-1"), QStringLiteral("v1"));
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
         },
         [] { return !OpenGenba.Changed; }},
    };
    for (const WayOut& way : ways)
        for (const Pending& c : UntypedCases()) {
            SCOPED_TRACE(std::string(way.what) + ", " + c.what);
            QWidget* form = OpenWindow(c.kind, c.name, StoreWhatNoTypingGives);
            ASSERT_NE(form, nullptr);
            QApplication::setActiveWindow(form->window());
            QApplication::processEvents();
            const QString before = c.stored();
            if (c.box) {
                auto* box = Child<QLineEdit>(*form, QString::fromUtf8(c.box));
                ASSERT_NE(box, nullptr);
                ASSERT_FALSE(box->text().isEmpty()) << "the box shows the stored value";
                QTest::mouseClick(box, Qt::LeftButton);
                ASSERT_TRUE(box->hasFocus());
            } else {
                SpreadGrid* grid = form->findChild<SpreadGrid*>();
                ASSERT_NE(grid, nullptr);
                int32_t col = c.col;
                if (col == 0)
                    col = qobject_cast<EntryForm*>(form)->Sheet().Kind().ValueCol(0);
                GridTyping::Activate(*grid, c.row, col);
                const QString shown = GridTyping::CellText(*grid, c.row, col);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
                ASSERT_TRUE(grid->IsEditing()) << "the cell's editor is open";
                EXPECT_EQ(grid->EditText(), shown);
            }
            way.take();
            Settle();
            EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
            EXPECT_TRUE(way.done()) << "the way went through";
            MainModule::SelectForm().hide();
            CloseFrame();
            EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
            ASSERT_NE(Open(), nullptr);
            EXPECT_EQ(c.stored(), before) << "the files hold the stored value as it was";
            CloseFrame();
        }
}

// ---- A refusal is told once, whatever moves the focus while it is shown ----

// With real message boxes, which take the activation from the box that was
// left, a value refused in a box is told once on every way out. Those that
// leave the caret where it is stop, the caret back in the box; a click on a
// window's own button moves the caret first, and the leaving tells it.
TEST_F(PendingEntryRoadTest, RealMessageBoxesTellARefusedBoxOnceOnEveryWayOut)
{
    RealMessageBoxes::Show(messages, answer);
    const auto button = [](const char* name) {
        return [name] {
            QWidget* form = DocumentHost::FormOf(Documents().front());
            auto* pressed = Child<QPushButton>(*form, QString::fromLatin1(name));
            if (pressed)
                QTest::mouseClick(pressed, Qt::LeftButton);
        };
    };
    const WayOut stopping[] = {
        {"closing the program", [] { Frame().close(); }, [] { return MainFrame::Current() == nullptr; }},
        {"back to the site selection",
         [] { ClickSubmenuItem(QStringLiteral("mnuGenba"), QStringLiteral("mnuGenbaBack")); },
         [] { return MainFrame::Current() == nullptr; }},
        {"Ctrl+S", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier); },
         [] { return !OpenGenba.Changed; }},
        {"the toolbar's 保存",
         [] { ClickButton(*Frame().Menus().Toolbar1(), Frame().Menus().Toolbar1Button(2)); },
         [] { return !OpenGenba.Changed; }},
        {"名前を付けて保存", [] { ClickSubmenuItem(QStringLiteral("mnuGenba"), QStringLiteral("mnuGenbaSaveAs")); },
         [] { return false; }},
        {"the window's close box", [] { Documents().front()->close(); }, [] { return Documents().isEmpty(); }},
    };
    const WayOut clicked[] = {
        {"印刷...", button("ComPrn"), [] { return false; }},
        {"閉じる", button("ComClose"), [] { return Documents().isEmpty(); }},
    };
    for (const Pending& c : RefusedBoxes()) {
        SCOPED_TRACE(c.what);
        QWidget* form = OpenWindow(c.kind, c.name, PairLevels);
        ASSERT_NE(form, nullptr);
        auto* box = Child<QLineEdit>(*form, QString::fromUtf8(c.box));
        ASSERT_NE(box, nullptr);
        const QString before = c.stored();
        const QString shown = box->text();
        const auto typeRefused = [&] {
            QApplication::setActiveWindow(&Frame());
            QApplication::processEvents();
            TypeInto(box, QString::fromUtf8(c.text));
            ASSERT_TRUE(box->hasFocus());
            SetMemo(QStringLiteral("W-1"), QStringLiteral("v1"));
            messages.clear();
        };
        const auto toldOnce = [&] {
            ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
            EXPECT_TRUE(messages.front().startsWith(QStringLiteral("値が有効"))) << messages.front().toStdString();
            EXPECT_EQ(c.stored(), before);
        };
        for (const WayOut& way : stopping) {
            SCOPED_TRACE(way.what);
            typeRefused();
            ASSERT_FALSE(HasFatalFailure());
            const auto site = FilesOf(SiteFolder());
            {
                const OtherDialogs others;
                way.take();
                Settle();
                EXPECT_EQ(others.count, 0) << "the command went on";
            }
            toldOnce();
            ASSERT_FALSE(way.done()) << "the way out stopped";
            ASSERT_NE(MainFrame::Current(), nullptr);
            ASSERT_EQ(Documents().size(), 1) << "the window stays";
            EXPECT_EQ(form->focusWidget(), box) << "the caret is back in the box";
            EXPECT_EQ(box->text(), shown);
            EXPECT_TRUE(OpenGenba.Changed);
            EXPECT_EQ(FilesOf(SiteFolder()), site) << "nothing was saved";
        }
        for (const WayOut& way : clicked) {
            SCOPED_TRACE(way.what);
            typeRefused();
            ASSERT_FALSE(HasFatalFailure());
            const OtherDialogs others;
            way.take();
            Settle();
            toldOnce();
        }
        CloseFrame();
    }
}

// A typed value stays in its box while another window has the activation,
// and is taken once the caret leaves it for another control or a save takes
// it: with real message boxes nothing is told, and the saved site holds it.
TEST_F(PendingEntryRoadTest, ABoxLeftForAnotherWindowKeepsWhatWasTyped)
{
    RealMessageBoxes::Show(messages, answer);
    QWidget otherProgram;
    otherProgram.setWindowTitle(QStringLiteral("other"));
    const std::function<void(QWidget& water)> leaves[] = {
        // A click into another entry window's grid.
        [](QWidget& water) { GridTyping::ClickCell(*water.findChild<SpreadGrid*>(), 1, 1); },
        // Another entry window made the active one of the document area.
        [](QWidget& water) {
            Frame().MdiArea().setActiveSubWindow(DocumentHost::FrameOf(water));
        },
        // Another program's window taking the activation.
        [&otherProgram](QWidget&) {
            otherProgram.show();
            QApplication::setActiveWindow(&otherProgram);
        },
    };
    for (size_t i = 0; i < std::size(leaves); ++i) {
        SCOPED_TRACE(testing::Message() << "leaving " << i);
        QWidget* water = OpenWindow(KindWater, "W-1", PairLevels);
        QWidget* form = OpenEntryWindow<QWidget>(KindDist, QStringLiteral("D-1"));
        ASSERT_TRUE(water && form);
        QApplication::setActiveWindow(&Frame());
        Settle();
        auto* box = Child<QLineEdit>(*form, QStringLiteral("Text1"));
        ASSERT_NE(box, nullptr);
        TypeInto(box, QStringLiteral("2.25"));
        ASSERT_TRUE(box->hasFocus());
        leaves[i](*water);
        Settle();
        EXPECT_FALSE(box->hasFocus()) << "the caret left the box";
        ClickButton(*Frame().Menus().Toolbar1(), Frame().Menus().Toolbar1Button(2));
        Settle();
        otherProgram.hide();
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        EXPECT_FALSE(OpenGenba.Changed) << "the save went through";
        CloseFrame();
        answer = QMessageBox::No;
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(DistLevel(), QStringLiteral("2.25")) << "the reopened site holds what was typed";
        CloseFrame();
    }
}

// ---- The clock's failure waits until nothing is being typed ----

// Whether the label's text is drawn in red where it stands.
bool DrawnInRed(QLabel& label)
{
    return CountPixels(label.grab().toImage(),
                       [](const QColor& c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; }) > 0;
}

// The clock's save fails while the user types: nothing is shown over the
// typing, which goes on as if the save had not run; the failure is told once,
// as soon as the edit has ended, or by the save the user asks for next.
TEST_F(PendingEntryRoadTest, AFailureOfTheClocksSaveIsToldOnceTheTypingHasEnded)
{
    RealMessageBoxes::Show(messages, answer);
    ProgramSettings.AutoSaveInterval = 1;
    struct Typing {
        const char* what;
        Interrupted typed;
        bool savedByTheUser;
    };
    const auto level = [] { return DistLevel(); };
    const auto expand = [] { return Number(Expand().Points[1].value); };
    const Typing typings[] = {
        {"water-level box point", {"", KindDist, "D-1", 0, 0, "Text1", "1.", "5", level, QStringLiteral("1.5")}, false},
        {"water-level box minus", {"", KindDist, "D-1", 0, 0, "Text1", "-", "1.5", level, QStringLiteral("-1.5")}, false},
        {"extensometer minus", {"", KindExpand, "E-1", 2, 0, nullptr, "-", "2.5", expand, QStringLiteral("-2.5")}, false},
        {"then the toolbar's 保存", {"", KindDist, "D-1", 0, 0, "Text1", "1.", "", level, QStringLiteral("1")}, true},
    };
    for (const Typing& t : typings) {
        SCOPED_TRACE(t.what);
        const Interrupted& c = t.typed;
        QWidget* form = OpenAndType({c.what, c.kind, c.name, c.row, c.col, c.box, c.first, c.stored, {}});
        ASSERT_NE(form, nullptr);
        const QString first = QString::fromUtf8(c.first);
        // The work folder gone, a file in its place: nothing can be written there.
        ASSERT_TRUE(QDir(Work()).removeRecursively());
        WriteFile(Work(), "not a folder");
        ASSERT_TRUE(QFileInfo(Work()).isFile());
        SetMemo(QStringLiteral("W-1"), QStringLiteral("v1"));
        for (int minute = 0; minute < 2; ++minute) {
            Frame().DoAutoSave();
            Settle();
            EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        }
        auto* label = Frame().findChild<QLabel*>(QStringLiteral("lblAutoSaveInfo"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QStringLiteral("自動保存に失敗")) << "the label tells it";
        EXPECT_TRUE(DrawnInRed(*label)) << "in red";
        EXPECT_TRUE(label->toolTip().startsWith(QStringLiteral("自動保存に失敗しました。")));
        QLineEdit* box = c.box ? Child<QLineEdit>(*form, QString::fromUtf8(c.box)) : nullptr;
        SpreadGrid* grid = form->findChild<SpreadGrid*>();
        if (box) {
            EXPECT_TRUE(box->hasFocus());
            EXPECT_EQ(box->text(), first) << "the typing goes on unchanged";
        } else {
            ASSERT_NE(grid, nullptr);
            EXPECT_TRUE(grid->IsEditing());
            EXPECT_EQ(grid->EditText(), first);
        }
        if (t.savedByTheUser) {
            // The folder back, so that the user's save itself works.
            QFile::remove(Work());
            ASSERT_TRUE(QDir().mkpath(Work()));
            ClickButton(*Frame().Menus().Toolbar1(), Frame().Menus().Toolbar1Button(2));
        } else if (box) {
            TypeText(box, QString::fromUtf8(c.rest));
            QTest::keyClick(box, Qt::Key_Tab);
        } else {
            GridTyping::Type(QString::fromUtf8(c.rest));
            GridTyping::Enter();
        }
        Settle();
        ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
        EXPECT_TRUE(messages.front().startsWith(QStringLiteral("自動保存に失敗しました。")));
        EXPECT_EQ(c.stored(), c.expected);
        EXPECT_NE(label->text(), QStringLiteral("自動保存に失敗"));
        EXPECT_FALSE(DrawnInRed(*label));
        // Told once: the clock's next failures are not told again.
        Frame().DoAutoSave();
        Settle();
        EXPECT_EQ(messages.size(), 1);
        QFile::remove(Work());
        CloseFrame();
    }
}

// A failure of the clock's save that waits while the user types is told
// before the closing question, so that the user answers knowing it, and never
// once its site has closed.
TEST_F(PendingEntryRoadTest, AWaitingFailureOfTheClocksSaveIsToldBeforeTheClosingQuestion)
{
    RealMessageBoxes::Show(messages, answer);
    ProgramSettings.AutoSaveInterval = 1;
    const WayOut ways[] = {
        {"closing the program", [] { Frame().close(); }, [] { return MainFrame::Current() == nullptr; }},
        {"back to the site selection",
         [] { ClickSubmenuItem(QStringLiteral("mnuGenba"), QStringLiteral("mnuGenbaBack")); },
         [] { return MainFrame::Current() == nullptr; }},
    };
    for (const WayOut& way : ways)
        for (const QMessageBox::StandardButton reply : {QMessageBox::No, QMessageBox::Yes}) {
            SCOPED_TRACE(std::string(way.what) + (reply == QMessageBox::Yes ? ", はい" : ", いいえ"));
            ASSERT_NE(OpenAndType({"water-level box", KindDist, "D-1", 0, 0, "Text1", "1.", DistLevel, {}}), nullptr);
            ASSERT_TRUE(QDir(Work()).removeRecursively());
            WriteFile(Work(), "not a folder");
            Frame().DoAutoSave();
            Settle();
            ASSERT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
            auto* label = Frame().findChild<QLabel*>(QStringLiteral("lblAutoSaveInfo"));
            ASSERT_EQ(label->text(), QStringLiteral("自動保存に失敗")) << "the failure waits";
            // The folder back, so that the question's はい can save.
            QFile::remove(Work());
            ASSERT_TRUE(QDir().mkpath(Work()));
            answer = reply;
            way.take();
            Settle();
            Settle();
            EXPECT_TRUE(way.done());
            ASSERT_EQ(messages.size(), 2) << messages.join(u'|').toStdString();
            EXPECT_TRUE(messages[0].startsWith(QStringLiteral("自動保存に失敗しました。"))) << "told first";
            EXPECT_EQ(messages[1].toStdString(), (siteName + QStringLiteral("は変更されています。保存しますか？")).toStdString());
            MainModule::SelectForm().hide();
            answer = QMessageBox::No;
            ASSERT_NE(Open(), nullptr);
            EXPECT_EQ(DistLevel(), reply == QMessageBox::Yes ? QStringLiteral("1") : QStringLiteral("none"));
            CloseFrame();
        }
}

} // namespace
