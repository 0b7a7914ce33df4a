#pragma once

// Entry windows opened on a temporary site as the site tree opens them, typed
// into as a user types, and the site saved and opened again.

#include "GridTyping.h"
#include "SeriesTestSupport.h"
#include "WindowDriving.h"

#include "common/OleDate.h"
#include "common/ProgramSettings.h"
#include "files/SiteLoad.h"
#include "files/SiteSave.h"
#include "instruments/timeseries/GaugeSeriesHooks.h"
#include "instruments/timeseries/GaugeSeriesWindows.h"
#include "instruments/timeseries/entry/SeriesEntryWindows.h"
#include "platform/grid/SpreadGrid.h"
#include "site/EditFormSlots.h"
#include "site/entry/EntryForm.h"
#include "site/entry/EntryFormHooks.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>

class EntryWindowTest : public SeriesSiteTest {
protected:
    void SetUp() override
    {
        SeriesSiteTest::SetUp();
        ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
        OpenGenba.DateFormat = 1;
        OpenGenba.StartDate = D(2024, 1, 1);
        GaugeSeriesHooks::CreateEntryWindow = SeriesEntryWindows::Create;
        EntryFormHooks::RedrawSheets = [this] { ++redraws; };
        savedDirections = ProgramSettings.EnterDirection;
    }

    void TearDown() override
    {
        for (EditFormKind kind : {EditFormKind::Tilt, EditFormKind::Expand, EditFormKind::Gps}) {
            for (EditFormSlot& slot : EditFormSlots::Table(kind))
                delete slot.Window.data();
            EditFormSlots::Table(kind).clear();
        }
        GaugeSeriesHooks::CreateEntryWindow = nullptr;
        EntryFormHooks::RedrawSheets = nullptr;
        ProgramSettings.EnterDirection = savedDirections;
        QGuiApplication::clipboard()->clear();
        SeriesSiteTest::TearDown();
    }

    static double D(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
    {
        return *OleDate::FromParts(year, month, day, hour, minute, second);
    }

    // The window the site tree opens for the instrument, shown and active.
    EntryForm* OpenWindow(EditFormKind pool, int16_t kind, const QString& name)
    {
        GaugeSeriesWindows::Open(pool, kind, name);
        const int32_t slot = GaugeSeriesWindows::Find(pool, name);
        if (slot < 1)
            return nullptr;
        auto* form = qobject_cast<EntryForm*>(EditFormSlots::Table(pool)[size_t(slot) - 1].Window.data());
        if (form) {
            form->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(form));
            form->Grid().setFocus();
        }
        return form;
    }

    static QString Cell(EntryForm& form, int32_t row, int32_t col) { return GridTyping::CellText(form.Grid(), row, col); }
    static void Activate(EntryForm& form, int32_t row, int32_t col) { GridTyping::Activate(form.Grid(), row, col); }
    // Types into the active cell; the first key opens its editor.
    static void Type(const QString& text) { GridTyping::Type(text); }
    static void Enter() { GridTyping::Enter(); }

    // Types a text into the active cell and ends it with Enter.
    static void TypeEnter(const QString& text)
    {
        Type(text);
        Enter();
    }

    // Saves the site, empties the tables and opens the site again from its files.
    void SaveAndReopen()
    {
        const auto result = FileModule::SaveGenbaData();
        ASSERT_TRUE(result.ok) << result.failures.join(',').toStdString();
        TiltGauges.clear();
        ExpandGauges.clear();
        GpsGauges.clear();
        OtherGauges.clear();
        ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    }

    int redraws = 0;
    std::array<int16_t, ProgramSettingsRecord::EnterDirectionCount> savedDirections{};
};
