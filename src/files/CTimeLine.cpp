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

int16_t TimeLineInteger(const QString& text)
{
    const std::optional<int16_t> value = TextLineReader::ToInteger(text);
    if (!value)
        throw DataFileError(QStringLiteral("タイムラインの数値が正しくありません。"));
    return *value;
}

double TimeLineDate(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || TypeModule::CheckDateTimeText(trimmed) != CheckValid)
        throw DataFileError(QStringLiteral("タイムラインの日付が正しくありません。"));
    return TypeModule::TextToDateOr(trimmed, NoDate);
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
    items_.clear();
}

bool CTimeLine::AddNew(int16_t kind, const QString& name)
{
    if (name.isEmpty())
        return false;
    const Item item{kind, name};
    for (const Item& listed : items_) {
        if (listed == item)
            return false;
    }
    items_.push_back(item);
    return true;
}

bool CTimeLine::LoadTimeLine(TextLineReader& file)
{
    Reset();
    if (!file.SkipToLine(TimeLineHeader()))
        return false;

    const QStringList settings = RequiredLine(file).split(QLatin1Char(','));
    if (settings.size() != 4)
        return false;
    LineType = TimeLineInteger(settings[0]);
    WidthType = TimeLineInteger(settings[1]);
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
        const QStringList fields = RequiredLine(file).split(QLatin1Char(','));
        if (fields.size() != 2)
            return false;
        AddNew(TimeLineInteger(fields[0]), fields[1]);
    }
    return true;
}

void CTimeLine::SaveTimeLine(TextLineWriter& file) const
{
    file.WriteLine(TimeLineHeader());
    file.WriteLine(QString::number(LineType) + QLatin1Char(',') + QString::number(WidthType) + QLatin1Char(',') +
                   TypeModule::FormatDateOrBlank(StartDate, NoDate, 1) + QLatin1Char(',') +
                   TypeModule::FormatDateOrBlank(EndDate, NoDate, 1));
    file.WriteInteger(int64_t(items_.size()));
    for (const Item& item : items_)
        file.WriteLine(QString::number(item.Kind) + QLatin1Char(',') + item.Name);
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
