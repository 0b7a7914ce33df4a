// The seven print dialogs and the five settings dialogs, kind by kind.

#include "reports/timeseries/TsPrForm.h"

#include "common/TypeModule.h"
#include "common/Values.h"
#include "files/InstrumentKind.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "instruments/timeseries/AnchorLdmModule.h"
#include "instruments/timeseries/ClinoPoleModule.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/GpsModule.h"
#include "instruments/timeseries/OtherModule.h"
#include "instruments/timeseries/TiltModule.h"
#include "print/DetailPrintForm.h"
#include "print/PrintModule.h"
#include "reports/timeseries/AnchorLdmRptModule.h"
#include "reports/timeseries/ClinopoleRptModule.h"
#include "reports/timeseries/ExpandRptModule.h"
#include "reports/timeseries/FlowMeterPrtModule.h"
#include "reports/timeseries/GpsRptModule.h"
#include "reports/timeseries/OtherRptModule.h"
#include "reports/timeseries/TiltRptModule.h"
#include "reports/timeseries/TsDtPrForm.h"

namespace {

// The decimals come from the caller, so that each kind can show its readings at its own precision,
// while the width stays 0 and leaves the text unpadded. MissingValue goes along as the marker that
// tells a reading without a value from a number.
QString Value(double v, int16_t decimals)
{
    return TypeModule::FormatNumberOrBlank(v, MissingValue, 0, 0, decimals);
}

// Fills the part of the gauge that the kinds have in common; find adds the texts and accessors
// after it. Only the address of the record's header is kept, so the record must stay in its table,
// unmoved, for as long as the gauge is used.
template <class Record, class Points>
void Describe(TsPrGauge& g, const Record& record, const Points& points, int32_t count, int16_t interval)
{
    g.header = &record.Header;
    // The stored count is limited to the points that exist, because date and values index the
    // points without a check of their own. With 100 points a count of 120 becomes 100, and a count
    // of -1 becomes 0. The comparison runs in 64 bits so that a large point list is not cut down
    // before it is compared.
    g.count = std::max<int32_t>(0, std::min<int64_t>(count, int64_t(points.size())));
    g.interval = interval;
}

const QString LongHint = QStringLiteral("※「印刷の設定」であらかじめ印刷範囲の期間を狭めると、時間短縮ができます。");

// Opens the settings dialog that the tiltmeter and the extensometer share, told apart by Kind. The
// members are set before exec, which blocks until the dialog closes. The header pointer is
// followed without a test, so the gauge must come from a find that returned true.
void ShowDetail(QWidget* owner, int32_t kind, const TsPrGauge& gauge)
{
    DetailPrintForm form(owner);
    form.InstType = 1;
    form.Kind = kind;
    form.datetype = gauge.interval;
    form.ValueType = gauge.header->ValueMode;
    form.exec();
}

// Serves the five kinds that have a TsDtPrKind. The dialog lives on the stack and is gone on
// return, and its result code is not passed on.
void ShowSettings(QWidget* owner, const TsDtPrKind& kind, const TsPrGauge& gauge)
{
    TsDtPrForm form(kind, gauge.interval, owner);
    form.exec();
}

// The descriptor is a local static, built at the first call, so the reference handed to the dialog
// stays valid for the rest of the program. Its values are given by position and must keep the
// order TsDtPrKind expects. The header is the very object that other.header points to, so the
// settings and the print dialog work on one set of options.
const TsDtPrKind& OtherSettings()
{
    static const TsDtPrKind k{KindOther, QStringLiteral("印刷の設定 (その他時系列)"), &PrintModule::OtherPrintHeader, 4,
                              true, true, 50302, QStringLiteral("※ ここで設定されたデータは計算書の印刷のみ反映されます"),
                              OtherRptModule::GetDecimals, OtherRptModule::SetDecimals};
    return k;
}

// The decimals pair ends in the same GpsRptModule::SetDecimals that gps.initExtras calls with 3,
// so a number chosen in the settings lasts until the print dialog is opened again.
const TsDtPrKind& GpsSettings()
{
    static const TsDtPrKind k{KindGps, QStringLiteral("印刷の設定 (ＧＰＳ)"), &PrintModule::GpsPrintHeader, 3, true,
                              false, 50302, QStringLiteral("※ ここで設定されたデータは計算書の印刷のみ反映されます"),
                              GpsRptModule::GetDecimals, GpsRptModule::SetDecimals};
    return k;
}

const TsDtPrKind& AnchorSettings()
{
    static const TsDtPrKind k{KindAnchorLdm, QStringLiteral("印刷の設定 (アンカー荷重計データ一覧表)"),
                              &PrintModule::AnchorLdmPrintHeader, 3, false, false, 0,
                              QStringLiteral("※ ここで設定されたデータは印刷のみ反映されます"),
                              AnchorLdmRptModule::GetDecimals, AnchorLdmRptModule::SetDecimals};
    return k;
}

const TsDtPrKind& ClinoSettings()
{
    static const TsDtPrKind k{KindClinoPole, QStringLiteral("印刷の設定 (クリノポールデータ一覧表)"),
                              &PrintModule::ClinoPolePrintHeader, 3, false, false, 0,
                              QStringLiteral("※ ここで設定されたデータは印刷のみ反映されます"),
                              ClinopoleRptModule::GetDecimals, ClinopoleRptModule::SetDecimals};
    return k;
}

const TsDtPrKind& FlowMeterSettings()
{
    static const TsDtPrKind k{KindFlowMeter, QStringLiteral("印刷の設定 (流量計データ一覧表)"),
                              &PrintModule::FlowMeterPrintHeader, 3, false, false, 0,
                              QStringLiteral("※ ここで設定されたデータは印刷のみ反映されます"),
                              FlowMeterPrtModule::GetDecimalDigits, FlowMeterPrtModule::SetDecimalDigits};
    return k;
}

// Builds the table that KindOf searches. The order of the entries does not matter there, since the
// lookup goes by the kind number, but two entries with one number would hide the later one. A
// std::function left unset stays empty and throws std::bad_function_call when called, so a caller
// has to test the optional ones, such as initExtras, which the tiltmeter and the extensometer do
// not set.
std::vector<TsPrKind> MakeKinds()
{
    std::vector<TsPrKind> kinds;

    TsPrKind tilt;
    tilt.kind = KindTilt;
    tilt.caption = QStringLiteral("地盤傾斜計計算書の印刷");
    // The title is the same text under which TsReports registers the page builder of the sheet, so
    // the two have to be changed together. This holds for the other six kinds as well.
    tilt.title = QStringLiteral("地盤傾斜計計算書");
    tilt.header = &PrintModule::SheetPrintHeader;
    tilt.timeCode = 70;
    tilt.detailKind = true;
    tilt.helpTopic = 50100;
    tilt.hint = QStringLiteral("※「印刷の設定」で印刷範囲の期間を狭めると時間短縮ができます。");
    // The pattern of every find below: an unknown name returns false before the gauge is touched,
    // and a known one fills it. Members that a kind has no use for, such as unit here, keep what
    // the caller had in them, so a fresh gauge should be passed in.
    tilt.find = [](const QString& name, TsPrGauge& g) {
        const int32_t i = TiltModule::FindTiltGauge(name, true);
        if (i < 0)
            return false;
        const TiltGaugeRecord& r = TiltGauges[size_t(i)];
        Describe(g, r, r.Points, r.PointCount, r.InpType);
        // Capturing r by reference binds to the record in the table and not to the local name, so
        // the accessor outlives this call. It does not outlive a change that moves or removes the
        // record. The index must lie in 0 to count - 1.
        g.date = [&r](int32_t k) { return r.Points[size_t(k)].Date; };
        // The empty list matches the empty valueTitles of this kind: its grid rows carry no value
        // column.
        g.values = [](int32_t) { return QStringList(); };
        return true;
    };
    tilt.prepare = TiltRptModule::PrepareCalcSheet;
    tilt.setFlag = TiltRptModule::SetPrintFlag;
    tilt.buildExcel = TiltRptModule::BuildCalcSheetExcel;
    tilt.settings = [](QWidget* owner, const TsPrGauge& g) { ShowDetail(owner, KindTilt, g); };
    tilt.clearDates = PrintModule::ClearPrintDates;
    kinds.push_back(tilt);

    // Starts as a copy of the tiltmeter entry and replaces what differs. The print header, the
    // help topic, detailKind and clearDates are taken over, so both kinds share one
    // SheetPrintHeader and one way of clearing its dates. A member newly set on tilt above reaches
    // this kind too unless it is set again here.
    TsPrKind expand = tilt;
    expand.kind = KindExpand;
    expand.caption = QStringLiteral("地盤伸縮計計算書の印刷");
    expand.title = QStringLiteral("地盤伸縮計計算書");
    expand.valueTitles = {QStringLiteral("観測値")};
    // Has to be set back by hand, because the copy brings the tiltmeter's 70 and not the default
    // of 60.
    expand.timeCode = 60;
    expand.hint = LongHint;
    expand.find = [](const QString& name, TsPrGauge& g) {
        const int32_t i = ExpandModule::FindExpandGauge(name, true);
        if (i < 0)
            return false;
        const ExpandGaugeRecord& r = ExpandGauges[size_t(i)];
        Describe(g, r, r.Points, r.PointCount, r.InpType);
        g.date = [&r](int32_t k) { return r.Points[size_t(k)].date; };
        g.values = [&r](int32_t k) { return QStringList{Value(r.Points[size_t(k)].value, 1)}; };
        return true;
    };
    expand.prepare = ExpandRptModule::PrepareCalcSheet;
    expand.setFlag = ExpandRptModule::SetPrintFlag;
    expand.buildExcel = ExpandRptModule::BuildCalcSheetExcel;
    expand.settings = [](QWidget* owner, const TsPrGauge& g) { ShowDetail(owner, KindExpand, g); };
    kinds.push_back(expand);

    TsPrKind gps;
    gps.kind = KindGps;
    gps.caption = QStringLiteral("ＧＰＳ計算書の印刷");
    gps.title = QStringLiteral("ＧＰＳ計算書");
    gps.header = &PrintModule::GpsPrintHeader;
    // The titles and the list returned by values belong together by position: three titles here,
    // and X, Y and Z in the same order below. A column added to one needs its partner in the
    // other.
    gps.valueTitles = {QStringLiteral("平面直角X"), QStringLiteral("平面直角Y"), QStringLiteral("標高Z")};
    gps.gpsKind = true;
    gps.helpTopic = 50100;
    gps.hint = LongHint;
    gps.find = [](const QString& name, TsPrGauge& g) {
        const int32_t i = GpsModule::FindGpsGauge(name, true);
        if (i < 0)
            return false;
        const GpsGaugeRecord& r = GpsGauges[size_t(i)];
        Describe(g, r, r.Points, r.PointCount, r.InpType);
        g.valueName = r.ValueName;
        g.date = [&r](int32_t k) { return r.Points[size_t(k)].Date; };
        g.values = [&r](int32_t k) {
            const GpsObservationPoint& p = r.Points[size_t(k)];
            return QStringList{Value(p.X, 3), Value(p.Y, 3), Value(p.Z, 3)};
        };
        return true;
    };
    // Runs after find, since it reads the gauge's valueName. It puts the shared print header back
    // to its starting state, so that a title word or change mode left by the instrument opened
    // before does not carry over. An instrument without a value name gets the general word as its
    // title.
    gps.initExtras = [](const TsPrGauge& g) {
        PrintHeader& h = PrintModule::GpsPrintHeader;
        h.TitleWord = g.valueName.isEmpty() ? QStringLiteral("ＧＰＳ") : g.valueName;
        h.ChangeMode = 0;
        GpsRptModule::SetDecimals(3);
    };
    gps.prepare = GpsRptModule::PrepareCalcSheet;
    gps.setFlag = GpsRptModule::SetPrintFlag;
    gps.buildExcel = GpsRptModule::BuildCalcSheetExcel;
    gps.settings = [](QWidget* owner, const TsPrGauge& g) { ShowSettings(owner, GpsSettings(), g); };
    gps.clearDates = PrintModule::ClearGpsPrintDates;
    kinds.push_back(gps);

    TsPrKind other;
    other.kind = KindOther;
    other.caption = QStringLiteral("その他時系列計算書の印刷");
    other.title = QStringLiteral("時系列データ計算書");
    other.header = &PrintModule::OtherPrintHeader;
    other.valueTitles = {QStringLiteral("観測値")};
    other.helpTopic = 50100;
    other.hint = LongHint;
    other.find = [](const QString& name, TsPrGauge& g) {
        const int32_t i = OtherModule::FindOtherGauge(name, true);
        if (i < 0)
            return false;
        const OtherGaugeRecord& r = OtherGauges[size_t(i)];
        Describe(g, r, r.Points, r.PointCount, r.InpType);
        g.valueName = r.ValueName;
        g.unit = r.ValueUnit;
        // The digits come from the instrument's own header and are held between 0 and 10, so -1
        // gives 0 and 12 gives 10. The result is captured by value below because this local ends
        // with the call, unlike the record.
        const int16_t decimals = int16_t(std::clamp(r.Header.DecimalDigits, 0, 10));
        g.date = [&r](int32_t k) { return r.Points[size_t(k)].date; };
        g.values = [&r, decimals](int32_t k) { return QStringList{Value(r.Points[size_t(k)].value, decimals)}; };
        return true;
    };
    // Unlike the GPS kind, an empty value name stays empty as the title word. ChangeUnit starts
    // out equal to the value unit. The sheet starts with 1 decimal whatever the instrument's
    // header says; the digits clamped in find apply to the grid texts alone.
    other.initExtras = [](const TsPrGauge& g) {
        PrintHeader& h = PrintModule::OtherPrintHeader;
        h.TitleWord = g.valueName;
        h.ValueUnit = g.unit;
        h.ChangeUnit = g.unit;
        h.ChangeMode = 0;
        OtherRptModule::SetDecimals(1);
    };
    other.prepare = OtherRptModule::PrepareCalcSheet;
    other.setFlag = OtherRptModule::SetPrintFlag;
    other.buildExcel = OtherRptModule::BuildCalcSheetExcel;
    other.settings = [](QWidget* owner, const TsPrGauge& g) { ShowSettings(owner, OtherSettings(), g); };
    other.clearDates = PrintModule::ClearOtherPrintDates;
    kinds.push_back(other);

    TsPrKind clino;
    clino.kind = KindClinoPole;
    clino.caption = QStringLiteral("クリノポールデータ一覧表の印刷");
    clino.title = QStringLiteral("クリノポールデータ一覧表");
    clino.header = &PrintModule::ClinoPolePrintHeader;
    // Three titles for the three texts that values returns below. This kind and the two after it
    // set no helpTopic, which therefore stays 0.
    clino.valueTitles = {QStringLiteral("X(°)"), QStringLiteral("Y(°)"), QStringLiteral("気温(℃)")};
    clino.timeCode = 70;
    clino.hint = LongHint;
    clino.find = [](const QString& name, TsPrGauge& g) {
        const int32_t i = ClinoPoleModule::FindClinoPoleGauge(name, true);
        if (i < 0)
            return false;
        const ClinoPoleGaugeRecord& r = ClinoPoleModule::Gauges()[size_t(i)];
        Describe(g, r, r.Points, r.Count, int16_t(r.InpType));
        g.date = [&r](int32_t k) { return r.Points[size_t(k)].date; };
        g.values = [&r](int32_t k) {
            const ClinoPoleObservationPoint& p = r.Points[size_t(k)];
            return QStringList{Value(p.X, 3), Value(p.Y, 3), Value(p.Temperature, 3)};
        };
        return true;
    };
    // The number of decimals is state of the report module and not of the dialog, so it is set
    // again at each opening; otherwise the last choice would stay in force for the next
    // instrument. The gauge itself is not needed for this.
    clino.initExtras = [](const TsPrGauge&) { ClinopoleRptModule::SetDecimals(3); };
    clino.prepare = ClinopoleRptModule::PrepareDataList;
    clino.setFlag = ClinopoleRptModule::SetPrintFlag;
    clino.buildExcel = ClinopoleRptModule::BuildDataListExcel;
    clino.settings = [](QWidget* owner, const TsPrGauge& g) { ShowSettings(owner, ClinoSettings(), g); };
    clino.clearDates = PrintModule::ClearClinoPolePrintDates;
    kinds.push_back(clino);

    TsPrKind anchor;
    anchor.kind = KindAnchorLdm;
    anchor.caption = QStringLiteral("アンカー荷重計データ一覧表の印刷");
    anchor.title = QStringLiteral("アンカー荷重計データ一覧表");
    anchor.header = &PrintModule::AnchorLdmPrintHeader;
    anchor.valueTitles = {QStringLiteral("荷重")};
    anchor.hint = LongHint;
    anchor.find = [](const QString& name, TsPrGauge& g) {
        const int32_t i = AnchorLdmModule::FindAnchorLdmGauge(name, true);
        if (i < 0)
            return false;
        const AnchorLdmGaugeRecord& r = AnchorLdmModule::Gauges()[size_t(i)];
        Describe(g, r, r.Points, r.Count, int16_t(r.InpType));
        g.date = [&r](int32_t k) { return r.Points[size_t(k)].date; };
        g.values = [&r](int32_t k) { return QStringList{Value(r.Points[size_t(k)].value, 3)}; };
        return true;
    };
    // The 3 decimals agree with those the grid texts above use, so the sheet starts at the
    // precision the list shows.
    anchor.initExtras = [](const TsPrGauge&) { AnchorLdmRptModule::SetDecimals(3); };
    anchor.prepare = AnchorLdmRptModule::PrepareDataList;
    anchor.setFlag = AnchorLdmRptModule::SetPrintFlag;
    anchor.buildExcel = AnchorLdmRptModule::BuildDataListExcel;
    anchor.settings = [](QWidget* owner, const TsPrGauge& g) { ShowSettings(owner, AnchorSettings(), g); };
    anchor.clearDates = PrintModule::ClearAnchorLdmPrintDates;
    kinds.push_back(anchor);

    TsPrKind flow;
    flow.kind = KindFlowMeter;
    flow.caption = QStringLiteral("流量計データ一覧表の印刷");
    flow.title = QStringLiteral("流量計データ一覧表");
    flow.header = &PrintModule::FlowMeterPrintHeader;
    flow.valueTitles = {QStringLiteral("流量")};
    flow.hint = LongHint;
    flow.find = [](const QString& name, TsPrGauge& g) {
        const int32_t i = FlowMeterModule::FindFlowMeterGauge(name, true);
        if (i < 0)
            return false;
        const FlowMeterGaugeRecord& r = FlowMeterModule::FlowMeterTable[size_t(i)];
        Describe(g, r, r.Points, r.PointCount, int16_t(r.InputInterval));
        // The unit is taken along here because initExtras is handed the gauge and not the record.
        g.unit = r.Header.FlowMeterUnit;
        g.date = [&r](int32_t k) { return r.Points[size_t(k)].date; };
        g.values = [&r](int32_t k) { return QStringList{Value(r.Points[size_t(k)].value, 3)}; };
        return true;
    };
    // Copies the unit of the instrument just found into the shared print header, where that of the
    // previous flow meter may still stand. It depends on find having run for the same gauge.
    flow.initExtras = [](const TsPrGauge& g) {
        PrintModule::FlowMeterPrintHeader.FlowUnit = g.unit;
        FlowMeterPrtModule::SetDecimalDigits(3);
    };
    flow.prepare = FlowMeterPrtModule::PrepareDataList;
    flow.setFlag = FlowMeterPrtModule::SetPrintFlag;
    flow.buildExcel = FlowMeterPrtModule::BuildDataListExcel;
    flow.settings = [](QWidget* owner, const TsPrGauge& g) { ShowSettings(owner, FlowMeterSettings(), g); };
    flow.clearDates = PrintModule::ClearFlowMeterPrintDates;
    kinds.push_back(flow);
    return kinds;
}

} // namespace

// A linear search over the seven entries; a number without an entry gives a null pointer, which
// the caller has to test before use.
const TsPrKind* TsPrForm::KindOf(int16_t kind)
{
    // Built once, at the first call, and not changed afterwards, so the returned pointers stay
    // valid and a dialog may keep a reference to its entry. The entries use LongHint, which is set
    // up with the program's other globals, so the first call must not come from the initialization
    // of a global elsewhere.
    static const std::vector<TsPrKind> kinds = MakeKinds();
    for (const TsPrKind& k : kinds)
        if (k.kind == kind)
            return &k;
    return nullptr;
}
