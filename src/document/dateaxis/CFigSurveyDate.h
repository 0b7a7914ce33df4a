#pragma once

#include "document/CFigure.h"
#include "document/dateaxis/DateScaleRows.h"
#include "drawing/CFontParam.h"

#include <array>

// The survey-date scale: the date and time axis under the time charts of a
// graph, a row of the graph split into one to three rows of years, months,
// days, hours, minutes or seconds, or of ticks at an interval or at the survey
// dates that the charts drawn before it in the pass handed over.
class CFigSurveyDate final : public CFigure {
public:
    static constexpr int16_t TypeCode = 16;

    // The display forms (DateStyle) and the rows they stand for, from the bottom.
    enum DateScaleStyle : int16_t {
        Years = 0,                 // year
        YearsMonths = 1,           // year, month
        YearsMonthsDays = 2,       // year, month, day ticks
        MonthsDays = 3,            // month, day ticks
        DaysHours = 4,             // day, hour ticks
        HoursMinutes = 5,          // hour, minute ticks
        MinutesSeconds = 6,        // minute, second ticks
    };

    CFigSurveyDate();

    int16_t DateStyle = YearsMonthsDays;
    // Unit titles in the title column; its size is also the cell of the error text.
    CFontParam Font;
    // Scale numbers; its size spaces every number of the rows.
    CFontParam MeFont;
    // Interval of the tick row, in the unit of the form's tick row.
    double MePitch = 10.0;
    // Year labels with the Japanese era year; the stored Integer, on when not 0.
    int16_t IsDisplayJpnYear = 0;

    int16_t FigType() const override { return TypeCode; }
    // A side is drawn only when its stored flag is exactly True (-1).
    bool WriteWaku(int16_t index) const override;
    void SetWriteWaku(int16_t index, bool value) override;

    // The record after the type code; the era flag only from "5.00.001" on. A
    // short or damaged record throws DataFileError and leaves the element as it was.
    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion) override;
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const override;

    std::unique_ptr<CFigure> Copy() const override;
    // Takes the graph's total width, draws the frame, the column separators and
    // the rows of the form, and empties the graph's survey-date list.
    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override;
    // The date scale dialog on copies of the settings; true when confirmed.
    bool ShowProperty() override;

    // The first version whose record holds the era flag.
    static constexpr const char* EraFlagVersion = "5.00.001";

private:
    void DrawRows(CViewInfo& vinfo, CGraphInfo& ginfo, double rate);
    void DrawRow(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, DateScaleRows::RowKind kind, double yb, double yt);
    void DrawSeparator(CViewInfo& vinfo, double rate, double y);
    void DrawVertical(CViewInfo& vinfo, double rate, double x);

    std::array<int16_t, 4> writeWaku_{-1, -1, -1, -1};
};
