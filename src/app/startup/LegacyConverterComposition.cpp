/*
 * Fills three callback slots of the text-file chooser so that a request for an old-format file
 * opens the converter dialog of its instrument kind. One slot answers whether a kind is served at
 * all, the other two open the data converter or the format converter. Each dialog is modal and
 * lives only for the call, and its unload flag becomes the chooser's answer.
 */
#include "app/startup/LegacyConverterComposition.h"

#include "exchange/TextFileForm.h"
#include "exchange/TextReadForm.h"
#include "exchange/legacy/DistTXForm.h"
#include "exchange/legacy/StratumTXForm.h"
#include "exchange/legacy/WaterTXForm.h"
#include "files/InstrumentKind.h"
#include "instruments/inclinometer/legacy/InclinoTXForm.h"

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

// The older edition's inclinometer data files become surveys through the text reader.
bool RunInclinoConverter(InclinoTXForm& converter, const QString& name, int16_t kind, int32_t row)
{
    converter.InfoName = name;
    converter.Kind = kind;
    // The converter calls this back while its own dialog runs. It is captured by reference because
    // the callback is stored in that same object; the other values are copied.
    converter.ReadIclText = [&converter, name, kind, row](const QString& path) {
        TextReadForm reader(&converter);
        reader.InfoName = name;
        reader.Kind = kind;
        reader.Row = row;
        return reader.ChangeTextInclinoFile(path, 0);
    };
    converter.exec();
    return converter.UnloadFlg != 0;
}

} // namespace

namespace LegacyConverterComposition {

void Compose()
{
    TextFileFormHooks::ServesDosKind = [](int16_t kind, bool formatFile) {
        if (kind == KindDist || kind == KindStratum || kind == KindInclino)
            return true;
        // Water kinds have a data converter but no format converter, so they are refused here when
        // formatFile is true, in step with the default branch of ShowDosFormatFile.
        return !formatFile && WaterTXForm::Serves(kind);
    };
    TextFileFormHooks::ShowDosDataFile = [](QWidget* owner, const QString& name, int16_t kind, int32_t row) {
        switch (kind) {
        case KindInclino: {
            InclinoTXForm converter(owner);
            return RunInclinoConverter(converter, name, kind, row);
        }
        case KindDist: return ShowConverter<DistTXForm>(owner, name, kind);
        case KindStratum: return ShowConverter<StratumTXForm>(owner, name, kind);
        default:
            // A kind that no converter serves answers false without opening a window.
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
        case KindInclino: {
            InclinoTXSForm converter(owner);
            return RunInclinoConverter(converter, name, kind, 0);
        }
        case KindDist: return ShowConverter<DistTXSForm>(owner, name, kind);
        case KindStratum: return ShowConverter<StratumTXSForm>(owner, name, kind);
        default: return false;
        }
    };
}

} // namespace LegacyConverterComposition
