/*
 * Builds the entry window for one weather gauge's readings on top of the shared EntryForm. The
 * constructor looks the gauge up by kind and name, has Describe turn its limits and digits into a
 * column layout, and passes that to Load with a record object. From then on the shared code
 * reaches the gauge table through WeatherEntryTraits, and FillHeader shows the gauge's kind,
 * interval and unit. Gauges live in the shared WeatherModule::WeatherRecords and are found by name
 * and kind.
 */
#include "instruments/weather/WeatherForm.h"

#include "common/Values.h"
#include "files/InstrumentKind.h"
#include "instruments/weather/WeatherModule.h"
#include "site/entry/PointsEntryRecord.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

struct WeatherEntryTraits {
    using Record = WeatherGaugeRecord;
    using Point = ObservationPoint;
    static std::vector<Record>& Table() { return WeatherModule::WeatherRecords; }
    // No kind is available in a static function, so -1 is passed; WeatherEntryRecord::LookUp
    // passes the window's own kind instead.
    static int32_t Find(const QString& name, bool load) { return WeatherModule::FindWeatherGauge(-1, name, load); }
    static void Resize(Record& r, int32_t n) { WeatherModule::ResizeWeatherPoints(r, n); }
    static void Mark(Record& r) { WeatherModule::MarkWeatherModified(r); }
    static int32_t& Count(Record& r) { return r.PointCount; }
    static int16_t Interval(const Record& r) { return r.InputInterval; }
    static bool& Edited(Record& r) { return r.WindowEdited; }
    static int32_t& Revision(Record& r) { return r.Revision; }
    static double& DateOf(Point& p) { return p.date; }
    static QString& CommentOf(Point& p) { return p.remark; }
    // A reading holds a single value, so the column index is ignored here and in SetValue.
    static double GetValue(const Record&, const Point& p, int) { return p.value; }
    static void SetValue(const Record&, Point& p, int, double value) { p.value = value; }
};

// Gauges of two kinds may share a name: the look-up keeps to the window's kind.
class WeatherEntryRecord : public PointsEntryRecord<WeatherEntryTraits> {
public:
    WeatherEntryRecord(int kind, const QString& name) : PointsEntryRecord(name), kind_(kind) {}

protected:
    int32_t LookUp() const override { return WeatherModule::FindWeatherGauge(kind_, Name(), true); }

private:
    int kind_;
};

// The value limits of a gauge; digits outside what a number can show fall back
// to the nearest that can, so a damaged header cannot make the range unreadable.
EntryColumn GaugeValueColumn(const WeatherGaugeRecord* record)
{
    // These defaults stand when no gauge was found: 0.0 to 9999.9, whose longest entry takes six
    // characters.
    double lowest = 0.0;
    double highest = 9999.9;
    int16_t intDigits = 4;
    int16_t decimals = 1;
    if (record) {
        lowest = record->ScaleMin;
        highest = record->ScaleMax;
        // For example, an IntDigits of 0 becomes 1 and one of 20 becomes 15, while a DecDigits of
        // -1 becomes 0.
        intDigits = std::clamp<int16_t>(record->IntDigits, 1, 15);
        decimals = std::clamp<int16_t>(record->DecDigits, 0, 9);
    }
    EntryColumn column = ValueColumn(QStringLiteral("観測値"), 7, 0, lowest, highest, intDigits, decimals);
    // Six characters hold every default range; wider digits get the room they need.
    column.maxLength = std::max(6, column.maxLength);
    return column;
}

} // namespace

// `record` may be null; only the value column depends on it.
EntryKind WeatherForm::Describe(int kind, const WeatherGaugeRecord* record)
{
    EntryKind entry;
    entry.caption = QStringLiteral("気象観測");
    entry.pool = EditFormKind::Weather;
    entry.formKind = 7;
    entry.enterKind = 7;
    entry.instrumentKind = int16_t(kind);
    entry.helpTopic = 30208;
    // Must agree with the count given to DateColumns below, as the value and comment columns
    // follow the date columns.
    entry.dateCols = 5;
    entry.rowHeaderWidth = 5.37;
    entry.columns = DateColumns(5);
    entry.columns.push_back(GaugeValueColumn(record));
    entry.columns.push_back(CommentColumn(24));
    return entry;
}

WeatherForm::WeatherForm(int kind, const QString& name, int32_t slot, QWidget* parent)
    : EntryForm(name, slot, parent), kind_(kind)
{
    setProperty("Kind", kind);
    ComCoef->hide();
    ComXML->hide();
    // Seven narrow columns need less room than the shared window's default.
    resize(680, 560);
    QGridLayout& header = HeaderLayout();
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label5 = new QLabel(QStringLiteral("(単位  )"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    header.addWidget(new QLabel(QStringLiteral("観測の種類 :"), this), 0, 0);
    header.addWidget(Label2, 0, 1);
    header.addWidget(new QLabel(QStringLiteral("観測間隔 :"), this), 1, 0);
    header.addWidget(Label3, 1, 1);
    header.addWidget(Label5, 1, 3, Qt::AlignRight);
    header.setColumnMinimumWidth(2, 24);
    header.setColumnStretch(2, 1);

    const int32_t index = WeatherModule::FindWeatherGauge(kind, name, true);
    // Points into the shared vector, so it is valid only until that vector reallocates; it is used
    // for the layout at once and not kept.
    const WeatherGaugeRecord* record = index >= 0 ? &WeatherModule::WeatherRecords[size_t(index)] : nullptr;
    // Comes after the labels are created, because FillHeader writes to them without a null check.
    Load(Describe(kind, record), std::make_unique<WeatherEntryRecord>(kind, name));
}

void WeatherForm::FillHeader()
{
    // The cast holds because the constructor gives Load a WeatherEntryRecord, which derives from
    // this type.
    const auto& record = static_cast<PointsEntryRecord<WeatherEntryTraits>&>(Sheet().Record()).Rec();
    Label2->setText(record.KindText);
    Label3->setText(IntervalPartsText(record.InputInterval));
    Label5->setText(QStringLiteral("(単位 ") + record.Unit + QLatin1Char(')'));
}
