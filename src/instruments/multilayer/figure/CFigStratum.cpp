/*
 * Supplies what the multi-layer gauge's figure adds to the common depth-profile figure: its
 * traits, settings dialog, date term and own record fields. The base class receives the traits at
 * construction and reaches the rest through virtual overrides. Each save method has a load method
 * that must read the same fields in the same order under the same version gates, because the
 * record carries no field names.
 */
#include "instruments/multilayer/figure/CFigStratum.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/Values.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/multilayer/figure/StratumCtlForm.h"
#include "instruments/water/charts/CFigWater.h"


namespace {

const DepthProfileTraits StratumTraits{
    CFigStratum::TypeCode,
    u"多層移動量計変動図",
    0.1,
    u"mm",
    0,
    u"",
    false,
    u"多層移動量計の図に含まれる孔内水位の図を読み込めません。",
    true,
    true,
};

// Versions compare as their texts do.
bool Since(const QString& version, const char* gate)
{
    // Text order matches number order only while the parts have equally many digits: "1.10.000"
    // sorts before "1.12.000" at the fourth character.
    return version >= QLatin1String(gate);
}

} // namespace

CFigStratum::CFigStratum() : CDepthProfileFigure(StratumTraits)
{
    // LoadScaleFields leaves this value alone for records before 1.10.000.
    MePitch = 2;
}

CFigStratum::~CFigStratum() = default;

CFigWater* CFigStratum::WaterFigure() const
{
    // Null when there is no water figure or it is of another class, so callers must test the
    // result.
    return dynamic_cast<CFigWater*>(water_.get());
}

std::unique_ptr<CDepthProfileFigure> CFigStratum::NewOfKind() const
{
    return std::make_unique<CFigStratum>();
}

bool CFigStratum::ShowProperty()
{
    return ShowSettingsDialog([this](QWidget* owner) {
        StratumCtlForm form(owner);
        return form.ShowInDirect(*this);
    });
}

// Both dates stay NoDate without a gauge or surveys. Otherwise a day is added at each end: surveys
// from day 100 to 160 give 99 to 161, and a single survey still spans two days.
void CFigStratum::GetDataTerm(double& StartDate, double& EndDate) const
{
    StartDate = NoDate;
    EndDate = NoDate;
    const int32_t gauge = StratumModule::FindStratumGauge(fileName, true);
    if (gauge < 0)
        return;
    double first = NoDate, last = NoDate;
    StratumModule::GetStratumDataTerm(gauge, first, last);
    if (first == NoDate)
        return;
    StartDate = first - 1;
    EndDate = last + 1;
}

// ---- The record: one style set, the pitches from 1.10.000, marks and lines from 1.12.000 ----

void CFigStratum::SaveStyleFields(BinaryWriter& fn, const QString& SaveVersion) const
{
    for (int16_t v : {LStyleX, LThickX, LColorX})
        fn.WriteInt16(v);
    if (Since(SaveVersion, "1.12.000")) {
        fn.WriteInt16(LMarkX);
        fn.WriteDouble(LSize);
    }
}

void CFigStratum::LoadStyleFields(BinaryReader& fn, const QString& LoadVersion)
{
    for (int16_t* v : {&LStyleX, &LThickX, &LColorX})
        *v = fn.ReadInt16();
    // For older records the mark and size keep the values they had before loading.
    if (Since(LoadVersion, "1.12.000")) {
        LMarkX = fn.ReadInt16();
        LSize = fn.ReadDouble();
    }
}

void CFigStratum::SaveScaleFields(BinaryWriter& fn, const QString& SaveVersion) const
{
    // A save for an older version leaves out what its readers cannot pass over.
    if (Since(SaveVersion, "1.10.000")) {
        fn.WriteDouble(MePitch);
        fn.WriteDouble(MeSubPitch);
        fn.WriteInt16(AutoMePitch);
        fn.WriteInt16(AutoMeSubPitch);
    }
    // A version that passes this gate has passed the one above, so the line settings always follow
    // the pitches.
    if (Since(SaveVersion, "1.12.000"))
        for (int16_t v : {isLDrawSightDayLine, iLStyleSightDayLine, iLThickSightDayLine, iLColorSightDayLine, isL5mLine,
                          iLStyle5mLine, iLThick5mLine, iLColor5mLine})
            fn.WriteInt16(v);
}

void CFigStratum::LoadScaleFields(BinaryReader& fn, int16_t /*FVersion*/, const QString& LoadVersion)
{
    if (Since(LoadVersion, "1.10.000")) {
        MePitch = fn.ReadDouble();
        MeSubPitch = fn.ReadDouble();
        AutoMePitch = fn.ReadInt16();
        AutoMeSubPitch = fn.ReadInt16();
    }
    // The list holds pointers so that the loop fills the members themselves; its order repeats
    // that of SaveScaleFields.
    if (Since(LoadVersion, "1.12.000"))
        for (int16_t* v : {&isLDrawSightDayLine, &iLStyleSightDayLine, &iLThickSightDayLine, &iLColorSightDayLine,
                           &isL5mLine, &iLStyle5mLine, &iLThick5mLine, &iLColor5mLine})
            *v = fn.ReadInt16();
}
