// Dialogs on small screens, through the composed program on a site of every
// instrument kind. 計器の新規登録, opened from the site tree's pop-up on each
// kind's folder and turned to every kind page after opening, keeps its frame
// inside a room of 1024x576 with OK and キャンセル reachable by scrolling, and
// a click on either works. On a 1366x768 screen the program's tallest dialogs
// open as they did without the rule: not wrapped, at their own size and place.
// Each screen is the one screen of a child run of this test program on the
// offscreen platform, configured with that screen.

#include "PendingEntryRoadFixture.h"

#include "analysis/collapse/CollapseCtlForm.h"
#include "analysis/regression/ARWAllCorrelationForm.h"
#include "analysis/regression/scan/ARWScanForm.h"
#include "common/forms/DialogRoom.h"
#include "exchange/planview/SelectJpCoordForm.h"
#include "exchange/xml/XMLDistForm.h"
#include "exchange/xml/XMLTiltForm.h"
#include "exchange/xml/XMLWaterForm.h"
#include "instruments/inclinometer/correction/dialogs/InclinoGraphForm.h"
#include "print/PreviewDlg.h"
#include "site/InstPropertyForm.h"

#include <QFile>
#include <QLayout>
#include <QMap>
#include <QProcess>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>

namespace {

constexpr char screenVariable[] = "TERVIX_DIALOG_ROOM_SCREEN";

// The kinds in the order of the dialog's kind buttons, with the name of the
// item of each on the site.
struct KindPage {
    int16_t kind;
    const char* item;
};
const KindPage KindPages[] = {
    {KindWater, "W-1"},     {KindInclino, "I-1"},   {KindDist, "D-1"},  {KindStratum, "M-1"},
    {KindTilt, "T-1"},      {KindExpand, "E-1"},    {KindGps, "G-1"},   {KindClinoPole, "C-1"},
    {KindAnchorLdm, "A-1"}, {KindFlowMeter, "F-1"}, {KindOther, "O-1"},
};

QSize SizeOf(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    return parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
}

// Runs the cases `filter` of this test program as a child whose one screen is
// `size`; what fails there fails here.
void RunOnScreen(QSize size, const QString& filter)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString config = folder.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral(R"({"screens": [{"name": "room", "x": 0, "y": 0, "width": %1, "height": %2}]})")
                   .arg(size.width())
                   .arg(size.height())
                   .toUtf8());
    file.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    environment.insert(QString::fromLatin1(screenVariable),
                       QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
    ASSERT_TRUE(child.waitForStarted());
    const bool finished = child.waitForFinished(10 * 60 * 1000);
    if (!finished) {
        child.kill();
        child.waitForFinished();
    }
    const QByteArray output = child.readAll();
    EXPECT_TRUE(finished) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[       OK ]") && !output.contains("[  SKIPPED ]")) << output.toStdString();
}

// The geometry of each dialog and the parent of each of its widgets as its
// window is about to be shown, before the program's watch sees it: installed
// after the watch, this filter runs first.
class OpeningRecorder final : public QObject {
public:
    struct Opening {
        QRect geometry;
        QMap<QWidget*, QWidget*> parents;
    };

    OpeningRecorder() { qApp->installEventFilter(this); }
    ~OpeningRecorder() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWindowType())
            return false;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->windowHandle() == watched)
                openings[dialog] = {dialog->geometry(), ParentsOf(*dialog)};
        return false;
    }

    static QMap<QWidget*, QWidget*> ParentsOf(QDialog& dialog)
    {
        QMap<QWidget*, QWidget*> parents;
        for (QWidget* w : dialog.findChildren<QWidget*>())
            parents[w] = w->parentWidget();
        return parents;
    }

    QMap<QDialog*, Opening> openings;
};

class DialogRoomRoadTest : public PendingEntryRoadFixture {
protected:
    void SetUp() override
    {
        const QSize screen = SizeOf(qEnvironmentVariable(screenVariable));
        if (screen.isEmpty())
            GTEST_SKIP() << "runs only as the child of a case below, on the screen it gives";
        PendingEntryRoadFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        room = QGuiApplication::primaryScreen()->availableGeometry();
        ASSERT_EQ(room.size(), screen);
        MakeEveryFamily([] {
            for (const KindPage& page : KindPages)
                if (KindRegistry::Find(page.kind)->Find(QString::fromUtf8(page.item), false) < 0) {
                    ASSERT_GE(KindRegistry::Find(page.kind)->New(QString::fromUtf8(page.item)), 0) << page.item;
                }
        });
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NE(Open(), nullptr);
        Frame().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
    }

    // 計器の新規登録 from the pop-up on the kind's folder, `user` acting on it.
    static void NewInstrumentFrom(int16_t kind, std::function<void(InstPropertyForm&)> user)
    {
        bool shown = false;
        OnModalOnceShown<InstPropertyForm>([&](InstPropertyForm& form) {
            shown = true;
            user(form);
        });
        QMenu& popup = PopUpOn(Tree().FolderNode(kind));
        Click(popup, ItemOf(popup, QStringLiteral("mnuPopupTreeNewInst")));
        Settle();
        EXPECT_TRUE(shown) << "kind " << kind;
    }

    // Scrolls the control into the shown part of its dialog, where the
    // dialog scrolls, and answers where the mouse finds it in the dialog's
    // window: at its middle, or on the circle of an option button, whose
    // middle a short caption leaves empty. A failure where the mouse cannot
    // reach it on the screen.
    QPoint Reach(QDialog& dialog, QWidget& control) const
    {
        if (QScrollArea* area = DialogRoom::AreaOf(dialog))
            area->ensureWidgetVisible(&control, 0, 0);
        const QRect onScreen(control.mapToGlobal(QPoint(0, 0)), control.size());
        EXPECT_TRUE(room.contains(onScreen)) << control.objectName().toStdString();
        const int middle = control.height() / 2;
        const QPoint on = qobject_cast<QRadioButton*>(&control) ? QPoint(middle, middle) : control.rect().center();
        const QPoint at = dialog.mapFromGlobal(control.mapToGlobal(on));
        EXPECT_EQ(dialog.childAt(at), &control) << control.objectName().toStdString();
        return at;
    }

    // Clicks the control as the window system delivers a click.
    void ClickThroughWindow(QDialog& dialog, QWidget& control) const
    {
        QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, Reach(dialog, control));
    }

    void ExpectInRoomWithButtonsReachable(InstPropertyForm& form, const char* what) const
    {
        SCOPED_TRACE(what);
        EXPECT_TRUE(room.contains(form.frameGeometry()))
            << form.frameGeometry().y() << "+" << form.frameGeometry().height() << " in " << room.height();
        Reach(form, *Child<QPushButton>(form, QStringLiteral("ComOK")));
        Reach(form, *Child<QPushButton>(form, QStringLiteral("ComCancel")));
    }

    QRect room;
};

TEST_F(DialogRoomRoadTest, OnScreenNewInstrumentFitsOnEveryKindPage)
{
    for (const KindPage& opened : KindPages) {
        SCOPED_TRACE(opened.item);
        NewInstrumentFrom(opened.kind, [&](InstPropertyForm& form) {
            EXPECT_TRUE(Child<QRadioButton>(form, QStringLiteral("Option1_%1").arg(opened.kind))->isChecked());
            ExpectInRoomWithButtonsReachable(form, "as opened");
            if (opened.kind == KindAnchorLdm) {
                // From the smallest page to every other, growing after opening.
                for (const KindPage& turned : KindPages) {
                    auto* option = Child<QRadioButton>(form, QStringLiteral("Option1_%1").arg(turned.kind));
                    ClickThroughWindow(form, *option);
                    Settle();
                    ASSERT_TRUE(option->isChecked()) << turned.item;
                    ExpectInRoomWithButtonsReachable(form, turned.item);
                }
            }
            ClickThroughWindow(form, *Child<QPushButton>(form, QStringLiteral("ComCancel")));
            Settle();
            EXPECT_FALSE(form.isVisible()) << "キャンセル closed it";
        });
    }

    // OK, scrolled into view on a page that the room cuts, registers the instrument.
    NewInstrumentFrom(KindInclino, [&](InstPropertyForm& form) {
        EXPECT_NE(DialogRoom::AreaOf(form), nullptr) << "the page does not fit the room";
        auto* name = Child<QLineEdit>(form, QStringLiteral("Text1"));
        TypeInto(name, QStringLiteral("I-9"));
        QTest::keyClick(name, Qt::Key_Return);
        auto* depth = Child<QLineEdit>(form, QStringLiteral("Text2"));
        TypeInto(depth, QStringLiteral("20"));
        QTest::keyClick(depth, Qt::Key_Return);
        ClickThroughWindow(form, *Child<QRadioButton>(form, QStringLiteral("Option3_1")));
        ClickThroughWindow(form, *Child<QPushButton>(form, QStringLiteral("ComOK")));
        Settle();
        EXPECT_FALSE(form.isVisible()) << "OK took the instrument";
    });
    EXPECT_GT(Tree().SearthTreeNodes(KindInclino, QStringLiteral("I-9")), 0);
}

TEST_F(DialogRoomRoadTest, OnScreenTheTallestDialogsOpenUnchanged)
{
    struct Tall {
        const char* name;
        std::function<QDialog*(QWidget*)> make;
    };
    const Tall tallest[] = {
        {"PreviewDlg", [](QWidget* p) { return new PreviewDlg(p); }},
        {"XMLTiltForm", [](QWidget* p) { return new XMLTiltForm(p); }},
        {"XMLDistForm", [](QWidget* p) { return new XMLDistForm(p); }},
        {"CollapseCtlForm", [](QWidget* p) { return new CollapseCtlForm(p); }},
        {"ARWScanForm", [](QWidget* p) { return new ARWScanForm(p); }},
        {"InclinoGraphForm", [](QWidget* p) { return new InclinoGraphForm(p); }},
        {"XMLWaterForm", [](QWidget* p) { return new XMLWaterForm(p); }},
        {"ARWAllCorrelationForm", [](QWidget* p) { return new ARWAllCorrelationForm(p); }},
        {"SelectJpCoordForm", [](QWidget* p) { return new SelectJpCoordForm(p); }},
    };
    const auto expectUnchanged = [this](QDialog& dialog, const OpeningRecorder& recorder, QSize size,
                                        const char* what) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(recorder.openings.contains(&dialog));
        const OpeningRecorder::Opening& opening = recorder.openings[&dialog];
        EXPECT_EQ(DialogRoom::AreaOf(dialog), nullptr);
        EXPECT_EQ(dialog.geometry(), QRect(opening.geometry.topLeft(), size));
        EXPECT_EQ(OpeningRecorder::ParentsOf(dialog), opening.parents);
        EXPECT_TRUE(room.contains(dialog.frameGeometry()));
        EXPECT_GT(dialog.frameGeometry().height(), 576) << "too tall for the small room";
    };
    for (const Tall& tall : tallest) {
        const OpeningRecorder recorder;
        const std::unique_ptr<QDialog> dialog(tall.make(&Frame()));
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get())) << tall.name;
        Settle();
        expectUnchanged(*dialog, recorder, recorder.openings.value(dialog.get()).geometry.size(), tall.name);
        dialog->reject();
    }
    // 計器の新規登録 on its tallest page, from the real command, at the size
    // of its fixed-size layout.
    const OpeningRecorder recorder;
    NewInstrumentFrom(KindClinoPole, [&](InstPropertyForm& form) {
        expectUnchanged(form, recorder, form.layout()->totalSizeHint(), "InstPropertyForm");
        form.reject();
    });
}

TEST(DialogRoomRoad, NewInstrumentFitsEveryKindPageOfA1024x576Room)
{
    RunOnScreen(QSize(1024, 576), QStringLiteral("DialogRoomRoadTest.OnScreenNewInstrumentFitsOnEveryKindPage"));
}

TEST(DialogRoomRoad, TheTallestDialogsOpenUnchangedOnA1366x768Screen)
{
    RunOnScreen(QSize(1366, 768), QStringLiteral("DialogRoomRoadTest.OnScreenTheTallestDialogsOpenUnchanged"));
}

} // namespace
