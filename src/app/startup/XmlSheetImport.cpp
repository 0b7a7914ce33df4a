/*
 * Makes new instruments from XML data sheets. A menu command leads to ImportSurveyXml, which asks
 * for the file, lets ReadNew put the filled record into the site without a name, and opens the
 * property dialog on it. If the dialog is given up, RemoveUnnamed takes the record out by its
 * missing name; otherwise the site is marked changed, the tree is rebuilt and recalculation is
 * requested under the name from the dialog.
 */
#include "app/startup/XmlSheetImport.h"

#include "app/mainframe/GenbaTreeKey.h"
#include "app/mainframe/MainFrame.h"
#include "app/mainframe/MainMenus.h"
#include "app/mainframe/PicExplorer.h"
#include "exchange/derived/FileImpoter.h"
#include "exchange/xml/XMLDistModule.h"
#include "exchange/xml/XMLSeriesModules.h"
#include "exchange/xml/XMLWaterModule.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/InstHeader.h"
#include "files/InstrumentKind.h"
#include "instruments/pipestrain/DistGaugeRecord.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/timeseries/ExpandGaugeRecord.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/TiltGaugeRecord.h"
#include "instruments/timeseries/TiltModule.h"
#include "instruments/water/WaterModule.h"
#include "site/InstPropertyForm.h"
#include "site/InstrumentHooks.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QTreeWidget>

namespace XmlSheetImport {

// Returned by reference so that callers can assign to it. It lasts as long as the program runs and
// is empty until a first file is chosen.
QString& LastFolder()
{
    static QString folder;
    return folder;
}

namespace {

// Answers the chosen path, or an empty one when the dialog is cancelled. `xSide` changes nothing
// but the title, and that only for the pipe strain gauge. The folder is remembered on acceptance
// alone, so a cancel leaves the next starting folder as it was.
QString AskXmlFileName(MainFrame& frame, int16_t kind, bool xSide)
{
    const QString name = InstModule::GetInstKindName(kind);
    QString title = name + QStringLiteral(" XMLファイルを開く");
    if (kind == KindDist)
        title += xSide ? QStringLiteral(" （X側）") : QStringLiteral(" （Y側）");
    QFileDialog picker(&frame, title);
    picker.setObjectName(QStringLiteral("DataFileDialog"));
    picker.setOption(QFileDialog::DontUseNativeDialog, true);
    picker.setFileMode(QFileDialog::ExistingFile);
    picker.setNameFilter(name + QStringLiteral(" (*.xml)"));
    if (!LastFolder().isEmpty())
        picker.setDirectory(LastFolder());
    if (picker.exec() != QDialog::Accepted || picker.selectedFiles().isEmpty())
        return {};
    const QString path = picker.selectedFiles().constFirst();
    LastFolder() = QFileInfo(path).absolutePath();
    return path;
}

// Reads the sheet(s) into a fresh record of the kind and puts it into the
// site unnamed; false, with the site unchanged, when a sheet was refused or
// a choice cancelled.
bool ReadNew(MainFrame& frame, int16_t kind, bool oneDirection, const QString& path)
{
    switch (kind) {
    case KindWater: {
        WaterGaugeRecord record;
        InstModule::ClearInstHeader(record.Header);
        record.Loaded = true;
        if (!XMLWaterModule::ReadWaterXml(path, record, 0, true))
            return false;
        // A negative index means that the record was not added, which is answered like a refused
        // sheet.
        return FileImpoter::AddWaterRecord(std::move(record), QString()) >= 0;
    }
    case KindDist: {
        DistGaugeRecord record;
        DistModule::ClearDistRecord(record);
        record.Loaded = true;
        // The layout and the reader's third argument go together: one direction uses layout 0 and
        // a single read with 0; two directions use layout 1 and two reads into the same record,
        // the X side with 1 and the Y side with 2.
        record.GaugeLayout = oneDirection ? 0 : 1;
        if (!XMLDistModule::ReadDistXml(path, record, oneDirection ? 0 : 1, true))
            return false;
        // The second file is asked for only after the first was read. The record joins the site
        // after both, so a cancel here drops the local record and there is nothing to take out
        // again.
        if (!oneDirection) {
            const QString second = AskXmlFileName(frame, KindDist, false);
            if (second.isEmpty() || !XMLDistModule::ReadDistXml(second, record, 2, true))
                return false;
        }
        return FileImpoter::AddDistRecord(std::move(record), QString()) >= 0;
    }
    case KindTilt: {
        TiltGaugeRecord record;
        InstModule::ClearInstHeader(record.Header);
        record.LoadedFlg = true;
        if (!XMLTiltModule::ReadTiltXml(path, record, 0, true))
            return false;
        return FileImpoter::AddTiltRecord(std::move(record), QString()) >= 0;
    }
    case KindExpand: {
        ExpandGaugeRecord record;
        InstModule::ClearInstHeader(record.Header);
        record.LoadedFlg = true;
        if (!XMLExpandModule::ReadExpandXml(path, record, 0, true))
            return false;
        return FileImpoter::AddExpandRecord(std::move(record), QString()) >= 0;
    }
    default:
        return false;
    }
}

// Takes out what ReadNew added, for the same four kinds. The missing name is the only mark of the
// new record, so this has to run before it gets one.
void RemoveUnnamed(int16_t kind)
{
    switch (kind) {
    case KindWater:
        WaterModule::RemoveWaterGauge(QString());
        break;
    case KindDist:
        DistModule::RemoveDistGauge(QString());
        break;
    case KindTilt:
        TiltModule::RemoveTiltGauge(QString());
        break;
    case KindExpand:
        ExpandModule::RemoveExpandGauge(QString());
        break;
    default:
        break;
    }
}

// The kind of the folder selected in the tree, or -1 when nothing is selected, the node is no
// kind's folder or the kind is not handled here. Pipe strain folders also give -1: the command
// that uses this passes one direction, whereas the pipe strain items each state their own.
int16_t SelectedFolderKind(MainFrame& frame)
{
    QTreeWidgetItem* node = frame.Tree().GenbaTreeView->currentItem();
    const std::optional<int> kind = GenbaTreeKey::KindOfFolderKey(node ? PicExplorer::NodeKey(node) : QString());
    return kind && (*kind == KindWater || *kind == KindTilt || *kind == KindExpand) ? int16_t(*kind) : int16_t(-1);
}

} // namespace

bool ImportSurveyXml(MainFrame& frame, int16_t kind, bool oneDirection)
{
    const QString path = AskXmlFileName(frame, kind, true);
    // A cancel or a refused sheet ends here, before anything was added, so there is nothing to
    // remove.
    if (path.isEmpty() || !ReadNew(frame, kind, oneDirection, path))
        return false;
    InstPropertyForm form(&frame);
    form.flg = 0;
    form.Kind = kind;
    form.InfoName = QString();
    form.exec();
    // The form is a local object and exec returns once it is closed, so its flag and name can
    // still be read. 0 means that the dialog was not confirmed.
    if (form.UnloadFlg == 0) {
        RemoveUnnamed(kind);
        return false;
    }
    GenbaModule::SetGenbaChanged();
    // The tree is rebuilt first, since the new instrument's node must exist before it can be made
    // active.
    frame.Tree().SetGenbaTree();
    frame.Tree().SetTreeActiveNodes(kind, form.InfoName);
    if (InstrumentHooks::SetRecalcNeedByKeiki)
        InstrumentHooks::SetRecalcNeedByKeiki(kind, form.InfoName);
    return true;
}

void Connect(MainFrame& frame)
{
    MainMenus& menus = frame.Menus();
    // Several items lead to the same import: the menu bar's and the pop-ups' differ in name only.
    // `oneDirection` matters for KindDist alone; the other kinds carry true without using it.
    const struct {
        const char* item;
        int16_t kind;
        bool oneDirection;
    } commands[] = {
        {"mnuDataNewFromXMLsub(0)", KindWater, true},    {"mnuDataNewFromXMLsub(1)", KindDist, true},
        {"mnuDataNewFromXMLsub(2)", KindDist, false},    {"mnuDataNewFromXMLsub(3)", KindTilt, true},
        {"mnuDataNewFromXMLsub(4)", KindExpand, true},   {"mnuPopupAddFromXMLWater", KindWater, true},
        {"mnuPopupDist1_2", KindDist, true},             {"mnuPopupDist2_4", KindDist, false},
        {"mnuPopupAddFromXMLTilt", KindTilt, true},      {"mnuPopupAddFromXMLExpand", KindExpand, true},
        {"mnuPopupDist1_2b", KindDist, true},            {"mnuPopupDist2_4b", KindDist, false},
    };
    MainFrame* window = &frame;
    // Kind and direction are copied into each handler because the table ends with this function.
    // The window is held as a plain pointer, so it must outlive the menu connections.
    for (const auto& c : commands)
        menus.Connect(QLatin1String(c.item), [window, kind = c.kind, one = c.oneDirection] {
            ImportSurveyXml(*window, kind, one);
        });
    menus.Connect(QStringLiteral("mnuPopupAddFromXML"), [window] {
        // The folder is looked up when the command is chosen, not when it is connected, so it
        // follows the current selection; -1 does nothing.
        const int16_t kind = SelectedFolderKind(*window);
        if (kind >= 0)
            ImportSurveyXml(*window, kind, true);
    });
}

} // namespace XmlSheetImport
