/*
 * Supplies the water-level gauge's data and callbacks to the shared time-series print dialogs; the
 * dialog behaviour itself comes from TsPrForm and TsDtPrForm. One kind record describes the
 * measurement sheet and how to fetch a gauge's readings, the other describes its settings dialog.
 * The two meet in PrintModule::WaterPrintHeader and in the sheet decimals held by WaterRptModule,
 * so a change made in the settings reaches the sheet through that shared state and not through a
 * return value.
 */
#include "reports/water/WaterPrForm.h"

#include "common/TypeModule.h"
#include "common/Values.h"
#include "files/InstHeader.h"
#include "files/InstrumentKind.h"
#include "instruments/water/WaterModule.h"
#include "print/PrintModule.h"
#include "reports/water/WaterRptModule.h"

#include <algorithm>

namespace {

// Fills the record once; the gauge itself is looked up later, when find is called with a name.
TsPrKind MakeWaterKind()
{
    TsPrKind k;
    k.kind = KindWater;
    k.caption = QStringLiteral("孔内水位計算書の印刷");
    k.title = QStringLiteral("孔内水位測定表");
    k.header = &PrintModule::WaterPrintHeader;
    k.valueTitles = {QStringLiteral("地下水位GL-")};
    k.timeCode = 70;
    k.helpTopic = 50100;
    k.hint = QStringLiteral("※「印刷の設定」であらかじめ印刷範囲の期間を狭めると、時間短縮ができます。");
    k.find = [](const QString& name, TsPrGauge& g) {
        // The index is checked against the vector before use, and a failed lookup returns false
        // with g untouched.
        const int32_t i = WaterModule::FindWaterGauge(name, true);
        if (i < 0 || size_t(i) >= WaterModule::WaterRecords.size())
            return false;
        // r refers into WaterRecords, and the header pointer and both lambdas below keep using it.
        // They must not outlive the record or a reallocation of that vector.
        const WaterGaugeRecord& r = WaterModule::WaterRecords[size_t(i)];
        g.header = &r.Header;
        // The stored count is limited to the readings present: a PointCount of 12 with 10 points
        // gives 10, and -1 gives 0. The date and values lambdas index without a check and rely on
        // this range.
        g.count = int32_t(std::clamp<int64_t>(r.PointCount, 0, int64_t(r.Points.size())));
        g.interval = r.InputInterval;
        g.date = [&r](int32_t k) { return r.Points[size_t(k)].date; };
        // A gauge from a file older than its decimals shows the kind's default.
        const int16_t decimals = int16_t(r.Header.DecimalDigits >= 0 ? std::min(r.Header.DecimalDigits, 10)
                                                                    : InstModule::GetDefaultDecimalDigits(KindWater));
        // decimals is captured by value because it is a local of find, while r is a reference to
        // the stored record.
        g.values = [&r, decimals](int32_t k) {
            const double v = r.Points[size_t(k)].value;
            // The missing marker bypasses the level adjustment, since an adjusted marker would no
            // longer equal MissingValue in the formatting call below.
            const double level =
                v == MissingValue ? MissingValue : WaterModule::AdjustWaterLevel(r.PipeType, v, r.Header.PipeHeight);
            // One string per reading, matching the single entry in valueTitles.
            return QStringList{TypeModule::FormatNumberOrBlank(level, MissingValue, 0, 0, decimals)};
        };
        return true;
    };
    k.prepare = WaterRptModule::PrepareCalcSheet;
    k.setFlag = WaterRptModule::SetPrintFlag;
    k.buildExcel = WaterRptModule::BuildCalcSheetExcel;
    // The result of exec is not needed: the settings dialog works on the shared header and sheet
    // decimals.
    k.settings = [](QWidget* owner, const TsPrGauge& g) {
        WaterDtPrForm form(g.interval, owner);
        form.exec();
    };
    k.clearDates = PrintModule::ClearWaterPrintDates;
    return k;
}

} // namespace

const TsPrKind& WaterPrForm::Kind()
{
    // Built on the first call and kept until the program ends, so the reference handed to TsPrForm
    // stays valid.
    static const TsPrKind kind = MakeWaterKind();
    return kind;
}

WaterPrForm::WaterPrForm(const QString& name, QWidget* parent) : TsPrForm(Kind(), name, parent)
{
    setObjectName(QStringLiteral("WaterPrForm"));
    // Every opening starts the sheet at two decimals.
    WaterRptModule::SetSheetDecimals(2);
}

const TsDtPrKind& WaterDtPrForm::Kind()
{
    static const TsDtPrKind kind = [] {
        TsDtPrKind k;
        k.kind = KindWater;
        k.caption = QStringLiteral("印刷の設定 (孔内水位）");
        // The same header object as in MakeWaterKind, which is how both dialogs see the same head
        // texts and period.
        k.header = &PrintModule::WaterPrintHeader;
        k.maxDecimals = 3;
        k.helpTopic = 50300;
        k.note = QStringLiteral("※ ここで設定されたデータは計算書の印刷のみ反映されます");
        // These accessors reach the value that the WaterPrForm constructor sets to 2, so a choice
        // made here lasts until that dialog is next constructed.
        k.getDecimals = WaterRptModule::GetSheetDecimals;
        k.setDecimals = WaterRptModule::SetSheetDecimals;
        k.firstDecimal = 2;
        k.nameCaption = QStringLiteral("孔番号");
        k.elevationCaption = QStringLiteral("孔口標高");
        k.timeCode = 70;
        return k;
    }();
    return kind;
}

WaterDtPrForm::WaterDtPrForm(int16_t datetype, QWidget* parent) : TsDtPrForm(Kind(), datetype, parent)
{
    setObjectName(QStringLiteral("WaterDtPrForm"));
}
