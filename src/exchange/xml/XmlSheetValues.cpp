#include "exchange/xml/XmlSheetValues.h"

#include "common/LocaleNumber.h"
#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "exchange/xml/XmlSheetDocument.h"
#include "exchange/xml/XmlSheetText.h"
#include "platform/MessageBoxes.h"

#include <QRegularExpression>

#include <cmath>

namespace XmlSheetValues {

namespace {

constexpr size_t MaxLocals = 100;

QString Fixed(double value, int decimals)
{
    return XmlSheetText::Decimals(value, MissingValue, decimals);
}

// A half to the even neighbour, as the stored parts are rounded.
double RoundEven(double x)
{
    return std::nearbyint(x);
}

bool Part(const XmlSheetReader::XmlSheetData& sheet, const QString& name, double& value, QString& reason)
{
    if (!sheet.Has(name)) {
        reason = MissingElement(name);
        return false;
    }
    value = NumberOrMissing(sheet.First(name));
    return true;
}

// Degrees, minutes and seconds; an empty part stays unset.
bool ReadAngle(const XmlSheetReader::XmlSheetData& sheet, const QString& prefix, InstAngle& angle, QString& text,
               QString& reason)
{
    double degrees = 0, minutes = 0, seconds = 0;
    if (!Part(sheet, prefix + QStringLiteral("_度"), degrees, reason) ||
        !Part(sheet, prefix + QStringLiteral("_分"), minutes, reason) ||
        !Part(sheet, prefix + QStringLiteral("_秒"), seconds, reason))
        return false;
    auto whole = [&reason, &prefix](double v, const QString& part, int16_t& out) {
        if (v == MissingValue) {
            out = MissingInt16;
            return true;
        }
        const double r = RoundEven(v);
        if (!(r >= -32767 && r <= 32767)) {
            reason = QStringLiteral("要素「") + prefix + part + QStringLiteral("」の値が範囲外です。");
            return false;
        }
        out = int16_t(r);
        return true;
    };
    if (!whole(degrees, QStringLiteral("_度"), angle.Degrees) || !whole(minutes, QStringLiteral("_分"), angle.Minutes))
        return false;
    angle.Fraction = 0;
    if (seconds == MissingValue) {
        angle.Seconds = MissingInt16;
    } else {
        const double s = std::floor(seconds);
        if (!whole(s, QStringLiteral("_秒"), angle.Seconds) || !whole(RoundEven((seconds - s) * 10000),
                                                                     QStringLiteral("_秒"), angle.Fraction))
            return false;
    }
    text = Fixed(degrees, 0) + QLatin1Char(' ') + Fixed(minutes, 0) + QLatin1Char(' ') + Fixed(seconds, 4);
    return true;
}

QString AngleText(const InstAngle& angle)
{
    if (angle.Degrees == MissingInt16)
        return {};
    auto part = [](int16_t v) { return v == MissingInt16 ? QString() : QString::number(v); };
    const QString seconds =
        angle.Seconds == MissingInt16 ? QString() : Fixed(angle.Seconds + angle.Fraction / 10000.0, 4);
    return part(angle.Degrees) + QLatin1Char(' ') + part(angle.Minutes) + QLatin1Char(' ') + seconds;
}

bool Take(const QString& label, const QString& ours, const QString& theirs, bool takeAll)
{
    if (takeAll)
        return true;
    return XMLStandardModule::AskReplaceSetting(label, ours, theirs) == XMLStandardModule::AnswerYes;
}

} // namespace

double NumberOrMissing(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return MissingValue;
    const std::optional<double> v = LocaleNumber::LeadingNumber(t);
    return v && std::isfinite(*v) ? *v : MissingValue;
}

double DateAndTime(const QString& dateText, const QString& timeText)
{
    static const QRegularExpression datePattern(QStringLiteral("^\\s*(\\d{1,4})[-/](\\d{1,2})[-/](\\d{1,2})\\s*$"));
    static const QRegularExpression timePattern(QStringLiteral("^\\s*(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?\\s*$"));
    const QRegularExpressionMatch d = datePattern.match(dateText);
    if (!d.hasMatch())
        return NoDate;
    const std::optional<double> day =
        OleDate::FromParts(d.captured(1).toInt(), d.captured(2).toInt(), d.captured(3).toInt());
    if (!day)
        return NoDate;
    const QRegularExpressionMatch t = timePattern.match(timeText);
    if (t.hasMatch()) {
        const int h = t.captured(1).toInt(), m = t.captured(2).toInt(), s = t.captured(3).toInt();
        if (h < 24 && m < 60 && s < 60)
            return *day + (h * 3600 + m * 60 + s) / 86400.0;
    }
    return *day;
}

bool Warn(const QString& text)
{
    MessageBoxes::Show(nullptr, text, MessageBoxes::Icon::Warning);
    return false;
}

QString MissingElement(const QString& name, int64_t line)
{
    QString text = QStringLiteral("要素「") + name + QStringLiteral("」がありません。");
    if (line > 0)
        text = QString::number(line) + QStringLiteral(" 行目の") + text;
    return text;
}

bool Location::TakeLocal(const XmlSheetReader::XmlRecord& record)
{
    if (locals_.size() < MaxLocals)
        locals_.push_back(record);
    return true;
}

bool Location::Read(const XmlSheetReader::XmlSheetData& sheet, QString& reason)
{
    if (!ReadAngle(sheet, QStringLiteral("経度"), longitude_, longitudeText_, reason) ||
        !ReadAngle(sheet, QStringLiteral("緯度"), latitude_, latitudeText_, reason) ||
        !Part(sheet, QStringLiteral("標高"), elevation_, reason))
        return false;
    for (const auto& [axis, has, value] : {std::tuple{QStringLiteral("X"), &hasX_, &x_}, std::tuple{QStringLiteral("Y"), &hasY_, &y_}}) {
        const int i = XMLStandardModule::FindXmlElementIndex(locals_, QStringLiteral("座標定義"), axis);
        if (i < 0)
            continue;
        if (!locals_[size_t(i)].Has(QStringLiteral("座標"))) {
            reason = MissingElement(QStringLiteral("座標"), locals_[size_t(i)].line);
            return false;
        }
        *has = true;
        *value = NumberOrMissing(locals_[size_t(i)].Leaf(QStringLiteral("座標")));
    }
    hasPlace_ = !placeTag_.isEmpty() && sheet.Has(placeTag_);
    place_ = hasPlace_ ? sheet.First(placeTag_) : QString();
    hasComment_ = sheet.Has(QStringLiteral("コメント"));
    comment_ = sheet.First(QStringLiteral("コメント"));
    return true;
}

void Location::Apply(InstHeader& header, InstHeader* paired, bool takeAll) const
{
    InstPosition& p = header.Position;
    auto both = [&header, paired](auto apply) {
        apply(header);
        if (paired)
            apply(*paired);
    };
    if (Take(QStringLiteral("経度情報 (aaa bb cc.dddd) "), AngleText(p.Longitude), longitudeText_, takeAll))
        both([this](InstHeader& h) { h.Position.Longitude = longitude_; });
    if (Take(QStringLiteral("緯度情報 (aa bb cc.dddd) "), AngleText(p.Latitude), latitudeText_, takeAll))
        both([this](InstHeader& h) { h.Position.Latitude = latitude_; });
    if (Take(QStringLiteral("標高"), Fixed(p.Elevation, 3), Fixed(elevation_, 3), takeAll))
        both([this](InstHeader& h) { h.Position.Elevation = elevation_; });
    if (hasX_ && Take(QStringLiteral("X 座標"), Fixed(p.X, 3), Fixed(x_, 3), takeAll))
        both([this](InstHeader& h) { h.Position.X = x_; });
    if (hasY_ && Take(QStringLiteral("Y 座標"), Fixed(p.Y, 3), Fixed(y_, 3), takeAll))
        both([this](InstHeader& h) { h.Position.Y = y_; });
    if (hasPlace_ && Take(QStringLiteral("設置位置"), header.InstallPlace, place_, takeAll))
        both([this](InstHeader& h) { h.InstallPlace = place_; });
    if (hasComment_ && Take(QStringLiteral("備考(コメント)"), header.Remark, comment_, takeAll))
        both([this](InstHeader& h) { h.Remark = comment_; });
}

} // namespace XmlSheetValues
