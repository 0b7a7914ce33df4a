/*
 * Runs the whole CSV export as one chain that stops at the first stage with nothing to pass on.
 * Columns are collected, the user narrows them and the period in a dialog, the table is built in
 * memory, and only then is a file name asked for and the table written. One progress object serves
 * the collecting, building and writing stages. Instruments that could not be read do not stop the
 * run; their names travel along and appear in the final message.
 */
#include "analysis/correlation/SoukanAllModule.h"

#include "analysis/correlation/SoukanAllColumns.h"
#include "analysis/correlation/SoukanAllTable.h"
#include "analysis/correlation/SoukanChoiceForm.h"
#include "analysis/correlation/SoukanProgressCaption.h"
#include "common/forms/WritableSaveDialog.h"
#include "files/SafeFile.h"
#include "platform/MessageBoxes.h"

#include <QIODevice>

namespace SoukanAllModule {
namespace {

// The folder of the last table written, so that the next one is offered there.
QString& LastFolder()
{
    // Starts empty and lives until the program ends; callers get a reference, so they work on the
    // remembered folder itself.
    static QString folder;
    return folder;
}

QString ClosingMessage(const QStringList& unread, const QStringList& leftOut)
{
    QString text = QStringLiteral("CSV 一斉出力は終了しました");
    if (!unread.isEmpty())
        text += QStringLiteral("\n\n次の計器はデータファイルを読み込めないため、出力していません。\n")
                + unread.join(QLatin1Char('\n'));
    if (!leftOut.isEmpty())
        text += QStringLiteral("\n\n次の列は計器が見つからないため、出力していません。\n")
                + leftOut.join(QLatin1Char('\n'));
    return text;
}

} // namespace

QString AskTableFileName(QWidget& window)
{
    return WritableSaveDialog::AskCsvFileName(&window, QStringLiteral("一斉計器情報を CSV File として保存"),
                                              QStringLiteral("SoukanCsvSaveDialog"), LastFolder());
}

bool WriteTableFile(const QString& path, const SoukanTable& table, SoukanProgressCaption& progress,
                    QString* errorText)
{
    return SafeFile::WriteFileStreamed(
        path,
        [&](QIODevice& file) {
            // QIODevice::write may return -1 or a short count, so anything but the full length
            // ends the writing with false.
            for (const QByteArray& line : table.HeaderLines)
                if (file.write(line) != line.size() || file.write("\r\n", 2) != 2)
                    return false;
            const auto rows = int64_t(table.RowTexts.size());
            progress.BeginSteps(QStringLiteral("ファイル出力中 - "));
            for (int64_t i = 0; i < rows; ++i) {
                // Runs from 1 to at most 100: with 250 rows the first gives 0 + 1 and the last
                // 24900 / 250 + 1 = 100. An empty table never enters the loop, so there is no
                // division by zero.
                progress.Step(int32_t(i * 100 / rows) + 1);
                const QByteArray& line = table.RowTexts[size_t(i)];
                if (file.write(line) != line.size() || file.write("\r\n", 2) != 2)
                    return false;
            }
            return true;
        },
        errorText);
}

ExportOutcome ExportAllInstrumentsCsv(QWidget& window)
{
    SoukanProgressCaption progress(window);
    CollectedColumns collected = CollectColumns(progress);
    // The unread instruments are named here because this path never reaches ClosingMessage.
    if (collected.SoukanColumns.empty()) {
        QString text = QStringLiteral("CSV 一斉出力できる計器がありません。");
        if (!collected.UnreadInstruments.isEmpty())
            text += QStringLiteral("\n\n次の計器はデータファイルを読み込めませんでした。\n")
                    + collected.UnreadInstruments.join(QLatin1Char('\n'));
        MessageBoxes::Show(&window, text, MessageBoxes::Icon::Information);
        return ExportOutcome::NoInstruments;
    }

    SoukanChoiceForm choice(collected.SoukanColumns, &window);
    // Both dates must be set before exec(); BuildTable later takes the period from these same
    // fields.
    choice.StartDate = collected.PeriodStart;
    choice.EndDate = collected.PeriodEnd;
    choice.exec();
    if (!choice.DialogOK)
        return ExportOutcome::Cancelled;

    const SoukanTable table = BuildTable(collected.SoukanColumns, choice.StartDate, choice.EndDate, progress);
    progress.Show(QStringLiteral("計器情報の収集完了(ファイル名指定)"));
    const QString path = AskTableFileName(window);
    if (path.isEmpty())
        return ExportOutcome::Cancelled;
    QString error;
    if (!WriteTableFile(path, table, progress, &error)) {
        // The two-argument arg() fills both places in one pass, so a "%2" within the path stays as
        // it is.
        MessageBoxes::Show(&window,
                           QStringLiteral("CSV ファイルを書き込めませんでした。\n%1\n%2").arg(path, error),
                           MessageBoxes::Icon::Warning);
        return ExportOutcome::WriteFailed;
    }
    MessageBoxes::Show(&window, ClosingMessage(collected.UnreadInstruments, table.LeftOutColumns),
                       MessageBoxes::Icon::Information);
    return ExportOutcome::Written;
}

} // namespace SoukanAllModule
