#include "files/CTimeLine.h"

#include "common/DataFileError.h"
#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "common/Values.h"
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

} // namespace

CTimeLine::CTimeLine()
{
    Reset();
}

void CTimeLine::Reset()
{
    const QDate today = QDate::currentDate();
    LineType = 0;
    WidthType = 0;
    StartDate = TimeLineDay(today.addYears(-1));
    EndDate = TimeLineDay(today);
    RemoveItemAll();
}

bool CTimeLine::LoadTimeLine(TextLineReader& file)
{
    Reset();
    if (!file.SkipToLine(TimeLineHeader()))
        return false;

    const QStringList settings = RequiredLine(file).split(QLatin1Char(','));
    if (settings.size() != 4)
        return false;
    LineType = TimeLineNumber(TextLineReader::ToLong(settings[0]));
    WidthType = TimeLineNumber(TextLineReader::ToLong(settings[1]));
    StartDate = TimeLineDate(settings[2]);
    EndDate = TimeLineDate(settings[3]);

    QString countText;
    if (!file.ReadItem(countText))
        throw DataFileError(QStringLiteral("タイムラインの途中でファイルが終わっています。"));
    const std::optional<int32_t> count = TextLineReader::ToLong(countText);
    if (!count)
        throw DataFileError(QStringLiteral("タイムラインの数値が正しくありません。"));
    if (*count > file.LinesLeft())
        throw DataFileError(QStringLiteral("タイムラインの途中でファイルが終わっています。"));
    for (int32_t i = 0; i < *count; ++i) {
        // The name is the last field, so a comma inside it needs no other form.
        const QString line = RequiredLine(file);
        const qsizetype comma = line.indexOf(QLatin1Char(','));
        if (comma < 0)
            return false;
        const auto kind = int16_t(TimeLineNumber(TextLineReader::ToInteger(line.left(comma))));
        AddNew(kind, line.mid(comma + 1));
    }
    return true;
}

void CTimeLine::SaveTimeLine(TextLineWriter& file) const
{
    file.WriteLine(TimeLineHeader());
    file.WriteLine(QString::number(LineType) + QLatin1Char(',') + QString::number(WidthType) + QLatin1Char(',') +
                   TypeModule::FormatDateOrBlank(StartDate, NoDate, 1) + QLatin1Char(',') +
                   TypeModule::FormatDateOrBlank(EndDate, NoDate, 1));
    file.WriteInteger(int64_t(items_.count()));
    for (int32_t position = 1; position <= items_.count(); ++position)
        file.WriteLine(items_.Item(position)->SaveStr());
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
    TimeLineInstance() = std::make_unique<CTimeLine>();
}

} // namespace ProgramTimeLine
