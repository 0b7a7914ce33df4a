// The saves of a copy of the open site in one of the six older formats.
#include "app/mainframe/MainFrame.h"
#include "app/mainframe/OldFormatChecks.h"
#include "app/mainframe/detail/SaveCommandScope.h"
#include "common/DataFileHeader.h"
#include "common/HtmlHelpModule.h"
#include "document/ColDrawInfo.h"
#include "document/ProgramSheets.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/SiteFileState.h"
#include "files/SiteSave.h"
#include "files/SystemModule.h"
#include "files/WorkFolder.h"
#include "platform/MessageBoxes.h"

#include <QUrl>

namespace {

const QString OldFormatCrLf = QStringLiteral("\r\n");

void WarnOldFormat(QWidget* owner, const QString& text)
{
    MessageBoxes::Show(owner, text, MessageBoxes::Icon::Warning);
}

// SaveFormatCode is the format only while its copy is written.
class OldFormatCode {
public:
    explicit OldFormatCode(int32_t format) { FileModule::SaveFormatCode = format; }
    ~OldFormatCode() { FileModule::SaveFormatCode = 0; }
    OldFormatCode(const OldFormatCode&) = delete;
    OldFormatCode& operator=(const OldFormatCode&) = delete;
};

} // namespace

void MainFrame::SaveInOldFormatCommand(int32_t format)
{
    if (!SystemModule::IsOldFormatCode(format) || !MayStartSave())
        return;
    SaveCommandScope running(*this);
    if (!TakeEntryForSave())
        return;
    if (format <= 5 && GenbaModule::GetGenbaSignature() == QLatin1String(DataFileSignature::GenbaQZ)) {
        WarnOldFormat(this, QStringLiteral("この形式では保存できません。"));
        return;
    }
    if (format == 1 && DrawCol && OldFormatChecks::HasIntervalCompositeGraph(*DrawCol)) {
        WarnOldFormat(this, QStringLiteral("「孔内傾斜計(区間合成変位量)」グラフが含まれていますので、このバージョンでは保存できません。"));
        return;
    }
    if (format <= 2) {
        const QString over = OldFormatChecks::OverReadingLimitList(OldFormatChecks::CountedItems());
        if (!over.isEmpty()) {
            WarnOldFormat(this, QStringLiteral("観測データが 32,000を超える計器があるため、このバージョンでは保存できません。") + OldFormatCrLf +
                           OldFormatCrLf + over);
            return;
        }
    }
    const QString longNames = OldFormatChecks::LongDataNameList(OldFormatChecks::DataNames());
    if (!longNames.isEmpty()) {
        WarnOldFormat(this, QStringLiteral("半角16文字を超えるデータ名には対応していないため、このバージョンでは保存できません。") + OldFormatCrLf +
                       QStringLiteral("保存する場合は、以下のデータ名を半角16文字以下に変更してください。") + OldFormatCrLf + OldFormatCrLf +
                       longNames);
        return;
    }
    const auto answer = MessageBoxes::Show(
        this, QStringLiteral("このバージョン形式に保存すると、設定したデータの一部が失われます。") + OldFormatCrLf + QStringLiteral("続行しますか？"),
        MessageBoxes::Icon::Warning, QMessageBox::Ok | QMessageBox::Cancel);
    if (answer != QMessageBox::Ok)
        return;
    SaveInOldFormat(format);
}

void MainFrame::SaveInOldFormat(int32_t format)
{
    bool written = false;
    {
        OldFormatCode code(format);
        if (!FileModule::PrepareOldFormatFolder(OpenGenba.Name)) {
            WarnOldFormat(this, QStringLiteral("保存に失敗しました。"));
            return;
        }
        if (DrawCol)
            DrawCol->FileLoadBody();
        // The service tells its own failures; the site and its items stay as
        // they were, saved or not, whatever the copy did.
        written = FileModule::SaveGenba();
    }
    if (written && HtmlHelpModule::OpenUrl)
        HtmlHelpModule::OpenUrl(QUrl::fromLocalFile(SystemModule::OldVersionFolder(format)));
}
