#include "site/EntryDateCompletion.h"

#include "common/LocaleDate.h"
#include "common/TypeModule.h"
#include "common/Values.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

using namespace GenbaModule;

// What a caller had in the result before the call; a refusal of the edited
// hour, minute or second leaves it there.
constexpr double CallerDate = 12345.5;

struct Row {
    const char* reference; // "" for none
    int16_t unit;
    const char* year;
    const char* month;
    const char* day;
    const char* hour;
    const char* minute;
    const char* second;
    bool accepted;
    const char* result; // "yyyy/mm/dd hh:nn:ss", "" for NoDate, "kept" for the caller's value
};

QString ResultText(double date)
{
    if (date == CallerDate)
        return QStringLiteral("kept");
    return date == NoDate ? QString() : LocaleDate::Format(date, QStringLiteral("yyyy/mm/dd hh:nn:ss"));
}

void CheckRows(std::initializer_list<Row> rows)
{
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "reference " << row.reference << ", unit " << row.unit << ": " << row.year
                                        << "/" << row.month << "/" << row.day << " " << row.hour << ":"
                                        << row.minute << ":" << row.second);
        const double reference = *row.reference ? TypeModule::TextToDateOr(QString::fromLatin1(row.reference), NoDate)
                                                : NoDate;
        ASSERT_TRUE(*row.reference == 0 || reference != NoDate);
        double result = CallerDate;
        const bool accepted = CompleteEntryDate(
            reference, row.unit, QString::fromLatin1(row.year), QString::fromLatin1(row.month),
            QString::fromLatin1(row.day), QString::fromLatin1(row.hour), QString::fromLatin1(row.minute),
            QString::fromLatin1(row.second), result);
        EXPECT_EQ(accepted, row.accepted);
        EXPECT_EQ(ResultText(result), QString::fromLatin1(row.result));
    }
}

} // namespace

TEST(EntryDateCompletionTest, TypedPartAfterThePreviousReadingMovesTheNextLargerUnitOn)
{
    CheckRows({
        // Daily: 2 March is not after 28 March, so April.
        {"2024/03/28", EntryDay, "", "", "2", "", "", "", true, "2024/04/02 00:00:00"},
        {"2024/03/28", EntryDay, "", "", "29", "", "", "", true, "2024/03/29 00:00:00"},
        // An equal date counts as not later.
        {"2024/03/28", EntryDay, "", "", "28", "", "", "", true, "2024/04/28 00:00:00"},
        // Hourly, only the day typed: 00:00 on the 10th is before 15:00.
        {"2024/05/10 15:00", EntryDay, "", "", "10", "", "", "", true, "2024/06/10 00:00:00"},
        {"2024/12/20", EntryDay, "", "", "5", "", "", "", true, "2025/01/05 00:00:00"},
        {"2024/11/20", EntryMonth, "", "3", "", "", "", "", true, "2025/03/01 00:00:00"},
        {"2024/11/20", EntryMonth, "", "12", "", "", "", "", true, "2024/12/01 00:00:00"},
        {"2024/05/10 15:00", EntryHour, "", "", "", "16", "", "", true, "2024/05/10 16:00:00"},
        {"2024/05/10 15:00", EntryHour, "", "", "", "9", "", "", true, "2024/05/11 09:00:00"},
        // The day wraps to 1 and the month carries.
        {"2024/01/31 22:00", EntryHour, "", "", "", "1", "", "", true, "2024/02/01 01:00:00"},
        {"2024/12/31 22:00", EntryHour, "", "", "", "1", "", "", true, "2025/01/01 01:00:00"},
        {"2024/05/10 15:20", EntryMinute, "", "", "", "", "30", "", true, "2024/05/10 15:30:00"},
        {"2024/05/10 23:50", EntryMinute, "", "", "", "", "10", "", true, "2024/05/11 00:10:00"},
        {"2024/12/31 23:50", EntryMinute, "", "", "", "", "10", "", true, "2025/01/01 00:10:00"},
        {"2024/05/10 15:20:10", EntrySecond, "", "", "", "", "", "40", true, "2024/05/10 15:20:40"},
        {"2024/05/10 15:20:10", EntrySecond, "", "", "", "", "", "5", true, "2024/05/10 15:21:05"},
        {"2024/12/31 23:59:30", EntrySecond, "", "", "", "", "", "5", true, "2025/01/01 00:00:05"},
    });
}

TEST(EntryDateCompletionTest, LargerUnitsComeFromTheReferenceOverWhatWasTyped)
{
    CheckRows({
        // A typed year stands; month and day (even a typed day) from the reference.
        {"2024/06/15", EntryYear, "2023", "", "", "", "", "", true, "2023/06/15 00:00:00"},
        {"2024/06/15", EntryYear, "2023", "", "3", "", "", "", true, "2023/06/15 00:00:00"},
        {"2024/06/15", EntryYear, "2023", "2", "3", "", "", "", true, "2023/02/03 00:00:00"},
        {"", EntryYear, "2023", "", "", "", "", "", true, "2023/01/01 00:00:00"},
        // The minute's second becomes 00; the second's hour and minute are the reference's.
        {"2024/05/10 15:20:00", EntryMinute, "", "", "", "3", "30", "45", true, "2024/05/10 15:30:00"},
        {"2024/05/10 15:20:10", EntrySecond, "", "", "", "3", "4", "30", true, "2024/05/10 15:20:30"},
        // Smaller units typed before stay.
        {"2024/05/10 15:20", EntryHour, "", "", "", "18", "7", "", true, "2024/05/10 18:07:00"},
    });
}

TEST(EntryDateCompletionTest, AYearInTheRowIsTakenAsTypedAndNeverAdvanced)
{
    CheckRows({
        {"2024/03/28", EntryDay, "2024", "3", "2", "", "", "", true, "2024/03/02 00:00:00"},
        {"2024/05/10 23:50", EntryMinute, "2024", "5", "10", "", "10", "", true, "2024/05/10 00:10:00"},
        {"2024/05/10 23:50", EntryHour, "2024", "5", "10", "3", "", "", true, "2024/05/10 03:00:00"},
        // A month typed into a row with a year but no day is no date.
        {"2024/05/10", EntryMonth, "2024", "6", "", "", "", "", false, ""},
        {"2024/05/10", EntryDay, "2024", "2", "30", "", "", "", false, ""},
    });
}

TEST(EntryDateCompletionTest, TheFirstRowUsesTheCurrentYearAndNeverAdvances)
{
    const std::string year = std::to_string(QDate::currentDate().year());
    const std::string day = year + "/01/15 00:00:00", month = year + "/03/01 00:00:00",
                      newYear = year + "/01/01 00:00:00";
    CheckRows({
        {"", EntryDay, "", "", "15", "", "", "", true, day.c_str()},
        {"", EntryMonth, "", "3", "", "", "", "", true, month.c_str()},
        {"", EntryHour, "", "", "", "0", "", "", true, newYear.c_str()},
        {"", EntryMinute, "", "", "", "", "0", "", true, newYear.c_str()},
        {"", EntrySecond, "", "", "", "", "", "0", true, newYear.c_str()},
    });
}

TEST(EntryDateCompletionTest, ClearingTheEditedCellClearsTheDate)
{
    CheckRows({
        {"2024/03/28", EntryYear, "", "3", "2", "", "", "", true, ""},
        {"2024/03/28", EntryMonth, "2024", "", "2", "", "", "", true, ""},
        {"2024/03/28", EntryDay, "2024", "3", "", "", "", "", true, ""},
        {"2024/03/28", EntryHour, "2024", "3", "2", "", "10", "", true, ""},
        {"2024/03/28", EntryMinute, "2024", "3", "2", "10", "", "", true, ""},
        {"2024/03/28", EntrySecond, "2024", "3", "2", "10", "10", "", true, ""},
    });
}

TEST(EntryDateCompletionTest, PartsOutOfRangeAreRefused)
{
    CheckRows({
        // The edited time unit out of range or no number: the caller's date stays.
        {"2024/05/10 15:00", EntryHour, "", "", "", "24", "", "", false, "kept"},
        {"2024/05/10 15:00", EntryMinute, "", "", "", "", "60", "", false, "kept"},
        {"2024/05/10 15:00", EntrySecond, "", "", "", "", "", "60", false, "kept"},
        {"2024/05/10 15:00", EntryHour, "", "", "", "-1", "", "", false, "kept"},
        {"2024/05/10 15:00", EntryMinute, "", "", "", "", "1.5", "", false, "kept"},
        {"2024/05/10 15:00", EntrySecond, "", "", "", "", "", "x", false, "kept"},
        {"2024/05/10 15:00", EntryHour, "2024", "5", "10", "07", "", "", true, "2024/05/10 07:00:00"},
        {"2024/05/10 15:00", EntryHour, "2024", "5", "10", "007", "", "", true, "2024/05/10 07:00:00"},
        // Everything else refused ends in NoDate.
        {"2024/06/15", EntryYear, "1899", "", "", "", "", "", false, ""},
        {"2024/06/15", EntryYear, "2101", "", "", "", "", "", false, ""},
        {"2024/06/15", EntryYear, "abc", "", "", "", "", "", false, ""},
        {"2024/06/15", EntryMonth, "", "13", "", "", "", "", false, ""},
        {"2024/06/15", EntryMonth, "", "0", "", "", "", "", false, ""},
        {"2024/06/15", EntryDay, "", "", "32", "", "", "", false, ""},
        // 31 January typed after 31 January: February has no 31st.
        {"2024/01/31", EntryDay, "", "", "31", "", "", "", false, ""},
        // 31 typed after 30 April: April has no 31st.
        {"2024/04/10", EntryDay, "", "", "31", "", "", "", false, ""},
    });
}

TEST(EntryDateCompletionTest, YearsStayWithin1900To2100)
{
    CheckRows({
        {"2024/06/15", EntryYear, "2100", "12", "31", "", "", "", true, "2100/12/31 00:00:00"},
        {"2024/06/15", EntryYear, "1900", "1", "1", "", "", "", true, "1900/01/01 00:00:00"},
        // Advancing stops at 2099, even where that leaves the date before the reference.
        {"2099/12/31 12:00", EntryDay, "", "", "1", "", "", "", true, "2099/01/01 00:00:00"},
        {"2099/11/20", EntryMonth, "", "3", "", "", "", "", true, "2099/03/01 00:00:00"},
        // A reference in 2100 is not moved back to 2099.
        {"2100/06/15", EntryMonth, "", "3", "", "", "", "", true, "2100/03/01 00:00:00"},
    });
}

TEST(EntryDateCompletionTest, ATimeCellThatIsNoTimeIsRefusedNotTakenAsACleared)
{
    // The day is edited in a row whose hour cell holds no time: the row has no
    // date-time, which must not read as a date the user cleared.
    CheckRows({
        {"2024/03/28", EntryDay, "2024", "3", "2", "xx", "", "", false, ""},
        {"2024/03/28", EntryDay, "", "", "2", "25", "", "", false, ""},
    });
}

TEST(EntryDateCompletionTest, AnUnknownUnitTakesTheRowAsTyped)
{
    CheckRows({
        {"2024/03/28", 0, "2024", "3", "2", "10", "20", "30", true, "2024/03/02 10:20:30"},
        {"2024/03/28", 7, "2024", "2", "30", "10", "20", "30", false, ""},
    });
}
