/*
 * Turns a toolbar arrangement into JSON and back, and moves it between memory and one file in a
 * given folder. Loading runs from Load through Read to Decode, which hands each array element to
 * ReadBar together with the toolbars accepted so far, so that names are judged against earlier
 * entries. The first failing check ends the decoding with a message, and what was gathered until
 * then is dropped. Saving runs from Save through Encode. The caller supplies the test for the
 * command numbers a button may carry.
 */
#include "mapviewer/app/ToolbarSettings.h"

#include "files/SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <array>
#include <cstdio>
#include <limits>
#include <optional>
#include <set>

namespace ToolbarSettings {

namespace {

// Far above what MaxBars toolbars of MaxButtons buttons take.
constexpr qint64 MaxFileBytes = 256 * 1024;

// A style that the table does not list is stored under the name of its first entry, so the result
// is a name that LabelsOfName knows.
QString LabelsName(Qt::ToolButtonStyle style)
{
    for (const ToolbarLabelStyle& entry : ToolbarLabelStyles)
        if (entry.style == style)
            return QString::fromLatin1(entry.storedName);
    return QString::fromLatin1(ToolbarLabelStyles[0].storedName);
}

// The match is exact, upper and lower case included. There is no fallback here: an unknown name
// gives nullopt, and ReadBar then refuses the toolbar.
std::optional<Qt::ToolButtonStyle> LabelsOfName(const QString& name)
{
    for (const ToolbarLabelStyle& entry : ToolbarLabelStyles)
        if (name == QLatin1String(entry.storedName))
            return entry.style;
    return std::nullopt;
}

// One toolbar of the file, or the reason it is not one.
QString ReadBar(const QJsonValue& value, const ToolbarLayout& sofar, const std::function<bool(int)>& isCommand,
                ToolbarSetup& bar)
{
    // An empty return means success. `bar` is filled while the checks go on, so after a failure it
    // holds only part of a toolbar and must be thrown away, as Decode does.
    if (!value.isObject())
        return QStringLiteral("ツール バーの項目がオブジェクトではありません");
    const QJsonObject object = value.toObject();
    const QJsonValue name = object.value(QStringLiteral("Name"));
    const QJsonValue user = object.value(QStringLiteral("User"));
    const QJsonValue shown = object.value(QStringLiteral("Shown"));
    const QJsonValue labels = object.value(QStringLiteral("Labels"));
    const QJsonValue buttons = object.value(QStringLiteral("Buttons"));
    // A missing key yields an undefined value, which fails its type test, so absence and a wrong
    // type end in the same message. Further keys are ignored.
    if (!name.isString() || !user.isBool() || !shown.isBool() || !labels.isString() || !buttons.isArray())
        return QStringLiteral("ツール バーの項目に Name, User, Shown, Labels, Buttons のいずれかが欠けています");
    bar.name = name.toString();
    bar.userMade = user.toBool();
    bar.shown = shown.toBool();
    // A user-made toolbar needs a name that the layout read so far accepts. Any other must name
    // one of the default toolbars, and one that has not appeared yet.
    if (bar.userMade) {
        if (QString problem = sofar.NameProblem(bar.name); !problem.isEmpty()) {
            if (problem.endsWith(QChar(0x3002)))  // the sentence goes on after it
                problem.chop(1);
            // The refused name comes straight from the file and may be long, hence the cut.
            // Passing both texts in one arg call keeps a "%2" inside the name from being taken for
            // a place marker.
            return QStringLiteral("ツール バー名「%1」: %2").arg(bar.name.left(ToolbarLayout::MaxNameLength), problem);
        }
    } else if (!ToolbarLayout::DefaultOf(bar.name) || sofar.Find(bar.name)) {
        return QStringLiteral("ツール バー「%1」は既定のツール バーではないか、2 度あります")
            .arg(bar.name.left(ToolbarLayout::MaxNameLength));
    }
    const std::optional<Qt::ToolButtonStyle> style = LabelsOfName(labels.toString());
    if (!style)
        return QStringLiteral("ツール バー「%1」のボタンの表示「%2」が不明です").arg(bar.name, labels.toString().left(32));
    bar.labels = *style;
    const QJsonArray list = buttons.toArray();
    // Checked before the loop, so an oversized list is refused without looking at its buttons.
    if (list.size() > ToolbarLayout::MaxButtons)
        return QStringLiteral("ツール バー「%1」のボタンが %2 個を超えています").arg(bar.name).arg(ToolbarLayout::MaxButtons);
    // A button is a whole number that an int holds: Qt's conversion checks
    // both before it converts, and gives the fallback for anything else, a
    // number no command has.
    constexpr int NotAButton = std::numeric_limits<int>::min();
    std::set<int> seen;
    for (const QJsonValue& button : list) {
        // 12 comes back as 12, while 12.5, 3000000000 and the string "12" come back as NotAButton
        // and refuse the toolbar.
        const int command = button.toInt(NotAButton);
        // The fallback and the separator are sorted out first, so isCommand is not asked about
        // either. An empty isCommand would throw at the first real command.
        const bool known = command != NotAButton && (command == ToolbarSetup::Separator || isCommand(command));
        // A toolbar holds each command once; separators as often as wanted.
        if (!known || (command != ToolbarSetup::Separator && !seen.insert(command).second))
            return QStringLiteral("ツール バー「%1」に使えないボタンがあります").arg(bar.name);
        bar.buttons.push_back(command);
    }
    return {};
}

} // namespace

QString FilePath(const QString& folder) { return QDir(folder).filePath(QStringLiteral("Toolbars.json")); }

// The layout is written as it stands, with no limit checked, so it must be one that Decode would
// accept. Toolbars and buttons keep their order in the arrays; the keys of an object come out
// sorted by name.
QByteArray Encode(const ToolbarLayout& layout)
{
    QJsonArray bars;
    for (const ToolbarSetup& bar : layout.bars) {
        QJsonArray buttons;
        for (int command : bar.buttons)
            buttons.append(command);
        bars.append(QJsonObject{{QStringLiteral("Name"), bar.name},
                                {QStringLiteral("User"), bar.userMade},
                                {QStringLiteral("Shown"), bar.shown},
                                {QStringLiteral("Labels"), LabelsName(bar.labels)},
                                {QStringLiteral("Buttons"), buttons}});
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("Toolbars"), bars}}).toJson(QJsonDocument::Indented);
}

Reading Decode(const QByteArray& bytes, const std::function<bool(int)>& isCommand)
{
    Reading reading;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Looking up the list before the tests below does no harm: object() of a document that holds
    // no object is an empty one, and the value is then undefined.
    const QJsonValue list = document.object().value(QStringLiteral("Toolbars"));
    if (error.error != QJsonParseError::NoError || !document.isObject() || !list.isArray()) {
        reading.problem = QStringLiteral("ツール バーの設定として読めません");
        return reading;
    }
    const QJsonArray bars = list.toArray();
    if (bars.size() > ToolbarLayout::MaxBars) {
        reading.problem = QStringLiteral("ツール バーが %1 個を超えています").arg(ToolbarLayout::MaxBars);
        return reading;
    }
    ToolbarLayout layout;
    for (const QJsonValue& value : bars) {
        ToolbarSetup bar;
        if (const QString problem = ReadBar(value, layout, isCommand, bar); !problem.isEmpty()) {
            reading.problem = problem;
            return reading;
        }
        // Added only after it passed, so ReadBar compares a toolbar with those before it and not
        // with itself.
        layout.bars.push_back(std::move(bar));
    }
    // The frame's own toolbars are always there, shown or not.
    for (const ToolbarSetup& own : ToolbarLayout::Defaults().bars)
        if (!layout.Find(own.name)) {
            reading.problem = QStringLiteral("ツール バー「%1」がありません").arg(own.name);
            return reading;
        }
    // Until here reading.layout still holds the defaults, which is what the earlier returns give
    // back.
    reading.layout = std::move(layout);
    return reading;
}

Reading Read(const QString& folder, const std::function<bool(int)>& isCommand)
{
    const QString path = FilePath(folder);
    const QFileInfo info(path);
    // No file is a normal state, not an error: the result has the defaults and an empty problem.
    if (!info.exists())
        return {};
    const QString name = QDir::toNativeSeparators(path);
    std::optional<QByteArray> bytes;
    // A folder of that name is ruled out, and the size is tested before reading, so a huge file is
    // not pulled into memory. Exactly 262144 bytes still pass.
    if (info.isFile() && info.size() <= MaxFileBytes)
        bytes = SafeFile::ReadFileWhole(path);
    // `bytes` is unset both when the read was skipped and when it failed, so both cases get the
    // same message.
    Reading reading;
    if (bytes)
        reading = Decode(*bytes, isCommand);
    else
        reading.problem = QStringLiteral("読み込めません");
    if (!reading.problem.isEmpty())
        reading.problem = QStringLiteral("%1: %2。既定のツール バーを使います。").arg(name, reading.problem);
    return reading;
}

SaveResult Save(const QString& folder, const ToolbarLayout& layout)
{
    SaveResult result;
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        result.reason = QStringLiteral("フォルダー %1 を作成できません。").arg(QDir::toNativeSeparators(folder));
        return result;
    }
    result.ok = SafeFile::WriteFileWhole(FilePath(folder), Encode(layout), &result.reason);
    return result;
}

ToolbarLayout Load(const QString& folder, const std::function<bool(int)>& isCommand)
{
    Reading reading = Read(folder, isCommand);
    if (!reading.problem.isEmpty()) {
        std::fprintf(stderr, "TervMapViewer: %s\n", reading.problem.toUtf8().constData());
        std::fflush(stderr);
    }
    // The move is spelled out because returning a member of a local object would otherwise copy
    // it.
    return std::move(reading.layout);
}

} // namespace ToolbarSettings
