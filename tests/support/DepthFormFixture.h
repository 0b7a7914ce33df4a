#pragma once

// The entry window of a borehole kind over a site in memory, as the window
// tests drive it: made by the test, shown active and deleted at the end. The
// kind's Enter direction (`Direction`), the clipboard, the water levels and
// the redraw hook are put back; `Base` gives the site and the message boxes.

#include "DatePicking.h"
#include "WindowDriving.h"

#include "common/ProgramSettings.h"
#include "document/dates/DateRangeForm.h"
#include "files/GenbaRecord.h"
#include "instruments/water/WaterModule.h"
#include "platform/grid/SpreadGrid.h"
#include "site/entry/EntryFormHooks.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

template <class Form, class Base, int Direction>
class DepthFormFixture : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        OpenGenba.DateFormat = 1;
        WaterModule::WaterRecords.clear();
        savedDirection = ProgramSettings.EnterDirection[Direction];
    }

    void TearDown() override
    {
        delete form.data();
        ProgramSettings.EnterDirection[Direction] = savedDirection;
        QGuiApplication::clipboard()->clear();
        ClearKind();
        WaterModule::WaterRecords.clear();
        EntryFormHooks::RedrawSheets = {};
        Base::TearDown();
    }

    // What the kind's tests put into the site, cleared once the window is gone.
    virtual void ClearKind() {}

    // The window made by the test, shown active with no message from its opening.
    void Show(Form* made)
    {
        form = made;
        form->show();
        QApplication::setActiveWindow(form);
        QApplication::processEvents();
        this->messages.clear();
    }

    SpreadGrid& Grid() { return form->Grid(); }
    // A click on the box itself: the line it stands on is wider than its text.
    static void ClickBox(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }
    void Select(int32_t row, int32_t col, int32_t row2, int32_t col2) { Grid().SetSelection(col, row, col2, row2); }

    // The button's date dialog answers `date`.
    void PickDate(const char* button, double date) { PickDateThrough(*form, button, date); }

    // 削除(範囲指定) over the period typed as `start` to `end`.
    void DeleteRange(const QString& start, const QString& end)
    {
        OnNextModal<DateRangeForm>([&start, &end](DateRangeForm& dialog) {
            TypeInto(Child<QLineEdit>(dialog, QStringLiteral("txtDateStart")), start);
            ClickInto(Child<QLineEdit>(dialog, QStringLiteral("txtDateEnd")));
            TypeInto(Child<QLineEdit>(dialog, QStringLiteral("txtDateEnd")), end);
            ClickInto(Child<QLineEdit>(dialog, QStringLiteral("txtDateStart")));
            Press(dialog, QStringLiteral("CmdDelete"));
        });
        Press(*form, QStringLiteral("ComDeleteRange"));
    }

    QPointer<Form> form;
    int16_t savedDirection = 0;
};
