#pragma once

#include "common/Values.h"
#include "exchange/xml/XmlSheetFile.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QWidget;
struct TiltGaugeRecord;
struct ExpandGaugeRecord;

// The ground tiltmeter ("B1721") and extensometer ("B1725") data sheets: the
// readers and the entry windows' "XML 操作...". Reading is all or nothing: a
// refused sheet leaves the instrument unchanged and unmarked.
namespace XMLTiltModule {

// Whether the tiltmeter has a dated reading with an N-S or E-W value.
bool HasTiltReadings(int32_t index);
// The two series of the record's input form merged by date into readings put
// in at `insertAt`; `silent` takes every position value without a question.
bool ReadTiltXml(const QString& path, TiltGaugeRecord& record, int32_t insertAt, bool silent);
// ReadTiltXml with questions on the site's tiltmeter; marked modified when read.
bool LoadTiltXml(const QString& path, int32_t index, int32_t insertAt);
// One row of the tiltmeter's calculation sheet, in seconds of arc; the
// no-value marker where a value is absent.
inline constexpr int32_t NoPassDay = -32768;
struct TiltSheetRow {
    double Date = NoDate;
    // Whole days since the base reading; `NoPassDay` when there is none.
    int32_t PassDay = NoPassDay;
    double NS = MissingValue;
    double EW = MissingValue;
    double Resultant = MissingValue;
    double NSCumulative = MissingValue;
    double EWCumulative = MissingValue;
};
// The sheet of readings `first` to `last`: a row per reading of the
// tiltmeter, in reading order, and the daily mean change of the period.
struct TiltSheet {
    std::vector<TiltSheetRow> Rows;
    double DailyMean = MissingValue;
};
// Computes the calculation sheet of the tiltmeter at `index` over readings
// `first` to `last`, its first reading the base; false when it cannot.
// Filled by the program from the tiltmeter calculation sheet.
inline std::function<bool(int32_t index, int32_t first, int32_t last, TiltSheet& sheet)> CalcSheetValuesHook;

// The first and last reading of the test period, from the start day 00:00 up
// to, not including, the day after the end; -1 for both when it holds none.
struct TestPeriod {
    int32_t First = -1;
    int32_t Last = -1;
};
TestPeriod FindTestPeriod(int32_t index);
// Whether sheet row `row` has what the series of test kind 1 (N-S), 2 (E-W)
// or 3 (resultant) plots: a date and, for 1 and 2, the change and the
// cumulative change.
bool HasGraphValue(const TiltSheet& sheet, int kind, int32_t row);
// The first missing item of the instrument page (a period without readings
// too), and its caution lines.
QString CheckRequiredFields();
QString FindCautionCharacters();
// The sheet of the tiltmeter at CurXmlTilt's index from the working copies
// and its calculation sheet, composed in memory; empty with the reason in
// `failure` when it cannot be made.
QByteArray ComposeTiltXmlSheet(const std::function<void(int)>& progress = {}, QString* failure = nullptr);
XMLStandardModule::XmlSaveResult WriteTiltXmlSheet(const QString& path, const std::function<void(int)>& progress = {});
bool ShowXmlForm(QWidget* owner, int32_t index, int32_t insertAt);

} // namespace XMLTiltModule

namespace XMLExpandModule {

bool HasExpandReadings(int32_t index);
// Whether reading i has a date and a value.
bool HasPointValue(int32_t index, int32_t i);
// The first missing item of the instrument page, and its caution lines.
QString CheckRequiredFields();
QString FindCautionCharacters();
// The sheet of the extensometer at CurXmlExpand's index from the working
// copies, composed in memory, and written whole with its DTDs.
QByteArray ComposeExpandXmlSheet(const std::function<void(int)>& progress = {});
XMLStandardModule::XmlSaveResult WriteExpandXmlSheet(const QString& path, const std::function<void(int)>& progress = {});
bool ReadExpandXml(const QString& path, ExpandGaugeRecord& record, int32_t insertAt, bool silent);
bool LoadExpandXml(const QString& path, int32_t index, int32_t insertAt);
bool ShowXmlForm(QWidget* owner, int32_t index, int32_t insertAt);

} // namespace XMLExpandModule
