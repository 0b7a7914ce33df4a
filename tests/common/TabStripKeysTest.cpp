#include "common/forms/FieldLeaveChecks.h"
#include "common/forms/RefusedInput.h"

#include "RealMessageBoxes.h"
#include "WindowDriving.h"

#include <QDialog>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

namespace {

// A dialog of two pages, the first with a box whose check on leaving refuses
// anything but digits, telling it in a real warning.
class TwoPages {
public:
    TwoPages()
    {
        auto* layout = new QVBoxLayout(&dialog);
        tabs = new QTabWidget(&dialog);
        layout->addWidget(tabs);
        auto* first = new QWidget;
        box = new QLineEdit(QStringLiteral("5"), first);
        auto* other = new QLineEdit(first);
        auto* firstLayout = new QVBoxLayout(first);
        firstLayout->addWidget(box);
        firstLayout->addWidget(other);
        tabs->addTab(first, QStringLiteral("条件"));
        tabs->addTab(new QLineEdit, QStringLiteral("結果"));
        checks.Add(box, [this] {
            shownAtCheck = box->isVisible();
            bool digits = false;
            box->text().toInt(&digits);
            if (!digits) {
                RefusedInput::Tell(box, QStringLiteral("値が有効ではありません。"));
                box->setText(QStringLiteral("5"));
            }
            return digits;
        });
        dialog.resize(300, 200);
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QApplication::setActiveWindow(&dialog);
    }

    QDialog dialog;
    QTabWidget* tabs = nullptr;
    QLineEdit* box = nullptr;
    FieldLeaveChecks checks{&dialog};
    bool shownAtCheck = false;
};

// The box typed in and not left, the other page chosen with the mouse, the
// wheel or the tab widget's keys: the box is checked while its page shows, a
// refusal is told once and the page stays with the keys in the box, its last
// accepted value selected whole; a value it takes lets the page change.
TEST(TabStripKeysTest, APageIsChosenOnlyOnceTheBoxBeingTypedIsChecked)
{
    struct Way {
        const char* what;
        std::function<void(TwoPages&)> choose;
    };
    const Way ways[] = {
        {"a click on its tab",
         [](TwoPages& d) {
             QTabBar& bar = *d.tabs->tabBar();
             QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(1).center());
         }},
        {"the wheel over the tabs",
         [](TwoPages& d) {
             QTabBar& bar = *d.tabs->tabBar();
             WheelOn(d.dialog, bar.mapTo(&d.dialog, bar.tabRect(0).center()), -120);
         }},
        {"Ctrl+Tab", [](TwoPages& d) { QTest::keyClick(d.box, Qt::Key_Tab, Qt::ControlModifier); }},
        {"Ctrl+Shift+Tab",
         [](TwoPages& d) { QTest::keyClick(d.box, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier); }},
    };
    QStringList faults;
    for (const Way& way : ways) {
        for (const char* typed : {"abc", "12"}) {
            const QString done = QString::fromUtf8(way.what) + QStringLiteral(", ") + QString::fromLatin1(typed);
            RealMessageBoxes::Shown warnings;
            TwoPages d;
            d.box->setFocus(Qt::TabFocusReason);
            d.box->selectAll();
            QTest::keyClicks(d.box, QString::fromLatin1(typed));
            way.choose(d);
            QApplication::processEvents();
            const bool refused = QByteArray(typed) == "abc";
            if (!d.shownAtCheck)
                faults << done + QStringLiteral(": not checked while its page showed");
            if (warnings.texts.size() != (refused ? 1 : 0))
                faults << done + QStringLiteral(": told ") + warnings.texts.join(u'|');
            if (d.tabs->currentIndex() != (refused ? 0 : 1))
                faults << done + QStringLiteral(": page %1 shown").arg(d.tabs->currentIndex());
            if (refused && (!d.box->hasFocus() || d.box->selectedText() != QStringLiteral("5")))
                faults << done + QStringLiteral(": the box \"%1\", \"%2\" selected, %3")
                                     .arg(d.box->text(), d.box->selectedText(),
                                          d.box->hasFocus() ? QStringLiteral("with the keys")
                                                            : QStringLiteral("without the keys"));
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

} // namespace
