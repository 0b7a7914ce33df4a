#include "app/startup/LegacyConverterComposition.h"

#include "exchange/TextFileForm.h"
#include "exchange/legacy/DistTXForm.h"
#include "exchange/legacy/StratumTXForm.h"
#include "exchange/legacy/WaterTXForm.h"
#include "files/InstrumentKind.h"

namespace {

template <class Form>
bool ShowConverter(QWidget* owner, const QString& name, int16_t kind)
{
    Form form(owner);
    form.InfoName = name;
    form.Kind = kind;
    form.exec();
    return form.UnloadFlg;
}

} // namespace

namespace LegacyConverterComposition {

void Compose()
{
    // The inclinometer's converters are not built yet: its buttons stay disabled.
    TextFileFormHooks::ServesDosKind = [](int16_t kind, bool formatFile) {
        if (kind == KindDist || kind == KindStratum)
            return true;
        return !formatFile && WaterTXForm::Serves(kind);
    };
    TextFileFormHooks::ShowDosDataFile = [](QWidget* owner, const QString& name, int16_t kind, int32_t row) {
        switch (kind) {
        case KindDist: return ShowConverter<DistTXForm>(owner, name, kind);
        case KindStratum: return ShowConverter<StratumTXForm>(owner, name, kind);
        default:
            if (!WaterTXForm::Serves(kind))
                return false;
            WaterTXForm form(owner);
            form.InfoName = name;
            form.Kind = kind;
            form.Row = row;
            form.exec();
            return form.UnloadFlg;
        }
    };
    TextFileFormHooks::ShowDosFormatFile = [](QWidget* owner, const QString& name, int16_t kind) {
        switch (kind) {
        case KindDist: return ShowConverter<DistTXSForm>(owner, name, kind);
        case KindStratum: return ShowConverter<StratumTXSForm>(owner, name, kind);
        default: return false;
        }
    };
}

} // namespace LegacyConverterComposition
