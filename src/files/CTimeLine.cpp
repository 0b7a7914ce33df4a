/*
 * Keeps the chosen items and the start dates of the axis cells, and works out on request which
 * cells hold readings. Each query goes from position to kind and name, then through GenbaModule to
 * the reading dates, and from there to TimeLineAxis, so no readings are cached here. The three
 * unit setters share SetTime, which changes unit and axis together. Loading restores settings and
 * items but no axis; a setter must be called before there are cells to mark.
 */
#include "files/CTimeLine.h"

#include "common/DataFileError.h"
#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "document/timeline/TimeLineAxis.h"
#include "files/GenbaModule.h"
#include "files/InstrumentKind.h"
#include "files/TextLineReader.h"
#include "files/TextLineWriter.h"

#include <QDate>

#include <memory>

namespace {

const QString& TimeLineHeader()
{
    static const QString header = QStringLiteral("[タイムライン]");
    return header;
}

double TimeLineDay(const QDate& date)
{
    return OleDate::FromParts(date.year(), date.month(), date.day()).value_or(0.0);
}

// Takes the results of both ToLong and ToInteger; an empty optional stays empty when widened, so
// one check covers both.
int32_t TimeLineNumber(std::optional<int32_t> value)
{
    if (!value)
        throw DataFileError(QStringLiteral("タイムラインの数値が正しくありません。"));
    return *value;
}

double TimeLineDate(const QString& text)
{
    const std::optional<double> date = TextLineReader::ToDate(text);
    if (!date)
        throw DataFileError(QStringLiteral("タイムラインの日付が正しくありません。"));
    return *date;
}

QString RequiredLine(TextLineReader& file)
{
    QString line;
    if (!file.ReadLine(line))
        throw DataFileError(QStringLiteral("タイムラインの途中でファイルが終わっています。"));
    return line;
}

// The dates of the readings of an instrument or weather item, read from its
// data file when not yet loaded; nothing when it is absent or unreadable.
std::optional<std::vector<double>> ReadingDatesOf(int32_t kind, const QString& name)
{
    const int32_t slot = GenbaModule::FindItemIndex(kind, name, false);
    if (slot < 0)
        return std::nullopt;
    // A kind without access functions, or without one for reading dates, gives the same answer as
    // an item that is not found.
    const GenbaModule::ItemFieldAccess* access = GenbaModule::FindItemFieldAccess(kind);
    if (access == nullptr || !access->ReadingDates)
        return std::nullopt;
    return access->ReadingDates(slot);
}

bool HoldsReadings(int32_t kind)
{
    return IsInstrumentKind(kind) || IsWeatherKind(kind);
}

} // namespace

CTimeLine::CTimeLine()
{
    InitTimeLine();
}

void CTimeLine::InitTimeLine()
{
    // Today is taken once, so both ends of the range come from the same day even around midnight.
    // From 29 February, one year back is 28 February.
    const QDate today = QDate::currentDate();
    LineType = 0;
    WidthType = 0;
    LineStart = TimeLineDay(today.addYears(-1));
    LineEnd = TimeLineDay(today);
    axis_.clear();
    RemoveItemAll();
}

void CTimeLine::GetItem(int32_t index, int32_t& kind, QString& name) const
{
    // Outside the list neither argument is written; GetTimeLine and GetTimeLineSE rely on this and
    // preset the values they want in that case.
    if (const std::shared_ptr<CItem> item = Item(index)) {
        kind = item->Kind;
        name = item->name;
    }
}

double CTimeLine::AxisDate(int32_t index) const
{
    return index >= 1 && index <= TimeNum() ? axis_[size_t(index - 1)] : NoDate;
}

void CTimeLine::SetTime(int32_t unit, double start, int32_t count)
{
    // LineType has to match the axis, because MarkDataPeriods is given both. LineStart keeps the
    // date as passed, even when it lies inside the first cell, and LineEnd is not touched.
    LineType = unit;
    LineStart = start;
    axis_ = TimeLineAxis::Build(unit, start, count);
}

void CTimeLine::SetTimeYear(double start, int32_t count)
{
    SetTime(TimeLineAxis::TimeLineYear, start, count);
}

void CTimeLine::SetTimeMonth(double start, int32_t count)
{
    SetTime(TimeLineAxis::TimeLineMonth, start, count);
}

void CTimeLine::SetTimeDay(double start, int32_t count)
{
    SetTime(TimeLineAxis::TimeLineDay, start, count);
}

void CTimeLine::GetTimeLineStrEx(int32_t unit, QStringList& labels) const
{
    TimeLineAxis::Labels(unit, axis_, labels);
}

bool CTimeLine::GetTimeLine(int32_t index, std::vector<bool>& flags) const
{
    // Outside the list: a water level without a name, which is never found.
    int32_t kind = KindWater;
    QString name;
    GetItem(index, kind, name);
    return GetTimeLineEx(kind, name, flags);
}

bool CTimeLine::GetTimeLineEx(int32_t kind, const QString& name, std::vector<bool>& flags) const
{
    // Reset first: a row whose item is gone must not keep the marks of the item shown before.
    flags.assign(axis_.size(), false);
    // Kinds without readings succeed with all flags false, while a missing item below gives the
    // same flags but answers false.
    if (!HoldsReadings(kind))
        return true;
    const std::optional<std::vector<double>> dates = ReadingDatesOf(kind, name);
    if (!dates)
        return false;
    TimeLineAxis::MarkDataPeriods(LineType, axis_, *dates, flags);
    return true;
}

void CTimeLine::GetTimeLineSE(int32_t index, bool first, double& date) const
{
    int32_t kind = KindWater;
    QString name;
    GetItem(index, kind, name);
    GetTimeLineSEEx(kind, name, first, date);
}

void CTimeLine::GetTimeLineSEEx(int32_t kind, const QString& name, bool first, double& date) const
{
    if (!HoldsReadings(kind))
        return;
    const std::optional<std::vector<double>> dates = ReadingDatesOf(kind, name);
    // A single reading is both the first and the last.
    if (!dates || dates->empty())
        return;
    // First and last go by place in the list, so they are the earliest and latest dates as long as
    // ReadingDates delivers them in ascending order.
    date = first ? dates->front() : dates->back();
}

bool CTimeLine::LoadTimeLine(TextLineReader& file)
{
    // The reset comes first, so a file without the block leaves a new time line. Later failures do
    // not undo what was already read.
    InitTimeLine();
    if (!file.SkipToLine(TimeLineHeader()))
        return false;

    const QStringList settings = RequiredLine(file).split(QLatin1Char(','));
    // Blank dates still count as fields: "1,0,," splits into four.
    if (settings.size() != 4)
        return false;
    LineType = TimeLineNumber(TextLineReader::ToLong(settings[0]));
    WidthType = TimeLineNumber(TextLineReader::ToLong(settings[1]));
    LineStart = TimeLineDate(settings[2]);
    LineEnd = TimeLineDate(settings[3]);

    QString countText;
    if (!file.ReadItem(countText))
        throw DataFileError(QStringLiteral("タイムラインの途中でファイルが終わっています。"));
    const std::optional<int32_t> count = TextLineReader::ToLong(countText);
    if (!count)
        throw DataFileError(QStringLiteral("タイムラインの数値が正しくありません。"));
    // Each item takes one line, so a count above the lines left cannot be met and is refused
    // before any item is added. A negative count passes and reads no items.
    if (*count > file.LinesLeft())
        throw DataFileError(QStringLiteral("タイムラインの途中でファイルが終わっています。"));
    for (int32_t i = 0; i < *count; ++i) {
        // The name is the last field, so a comma inside it needs no other form.
        const QString line = RequiredLine(file);
        // Only the first comma separates: "3,A,B" gives kind 3 and the name "A,B".
        const qsizetype comma = line.indexOf(QLatin1Char(','));
        if (comma < 0)
            return false;
        const auto kind = int16_t(TimeLineNumber(TextLineReader::ToInteger(line.left(comma))));
        // AddNew passes over empty names and repeated items, so the list can end up shorter than
        // the count in the file.
        AddNew(kind, line.mid(comma + 1));
    }
    return true;
}

void CTimeLine::SaveTimeLine(TextLineWriter& file) const
{
    file.WriteLine(TimeLineHeader());
    // The four fields must stay in the order in which LoadTimeLine takes them: unit, width, start,
    // end. A date equal to NoDate is written as a blank field.
    file.WriteLine(QString::number(LineType) + QLatin1Char(',') + QString::number(WidthType) + QLatin1Char(',') +
                   TypeModule::FormatDateOrBlank(LineStart, NoDate, 1) + QLatin1Char(',') +
                   TypeModule::FormatDateOrBlank(LineEnd, NoDate, 1));
    file.WriteInteger(int64_t(items_->count()));
    for (int32_t position = 1; position <= items_->count(); ++position)
        file.WriteLine(items_->Item(position)->SaveStr());
}

namespace {
std::unique_ptr<CTimeLine>& TimeLineInstance()
{
    static std::unique_ptr<CTimeLine> timeLine = std::make_unique<CTimeLine>();
    return timeLine;
}
} // namespace

namespace ProgramTimeLine {

CTimeLine& Current()
{
    return *TimeLineInstance();
}

void Replace()
{
    // The new time line starts with default settings, no axis and no items. References obtained
    // from Current before this call are no longer valid.
    TimeLineInstance() = std::make_unique<CTimeLine>();
}

} // namespace ProgramTimeLine
