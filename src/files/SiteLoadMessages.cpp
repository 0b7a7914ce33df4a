/*
 * Builds the texts telling the user that an item is being released from the site file. For the
 * messages that vary by kind, a table supplies the words around the item name, and a shared helper
 * adds the line break and closing sentence. Nothing is displayed or remembered here: each call
 * returns a finished QString, and the caller decides what to do with it.
 */
#include "files/SiteLoadMessages.h"

#include "files/InstrumentKind.h"

namespace {

// The members point at string literals, so copies stay valid for the whole run. Their bytes are
// turned into text with fromUtf8.
struct KindWords {
    const char* prefix;        // first words of "not found" and "read failed", up to the name
    const char* otherKindEnd;  // after the name: "...ファイルではありませんでした。"
    const char* formatEnd;     // after "｢" and the name: "｣ ...のファイル形式が違います。"
};

// A kind without a case gets empty strings, not null pointers, so a message still forms around the
// name.
KindWords WordsOf(int kind)
{
    switch (kind) {
    case KindWater: return {"孔内水位「 ", "は孔内水位ファイルではありませんでした。", "｣ 孔内水位ファイルのファイル形式が違います。"};
    case KindInclino: return {"孔内傾斜計「 ", "は孔内傾斜計ファイルではありませんでした。", "｣ 孔内傾斜計ファイルのファイル形式が違います。"};
    case KindDist: return {"パイプ式歪計「 ", "はパイプ式歪計ファイルではありませんでした。", "｣ パイプ式歪計ファイルのファイル形式が違います。"};
    case KindStratum: return {"多層移動量計「 ", "は多層移動量計ファイルではありませんでした。", "｣ 多層移動量計ファイルのファイル形式が違います。"};
    case KindTilt: return {"地盤傾斜計「 ", "は地盤傾斜計ファイルではありませんでした。", "｣ 地盤傾斜計ファイルのファイル形式が違います。"};
    case KindExpand: return {"地盤伸縮計「 ", "は地盤伸縮計ファイルではありませんでした。", "｣ 地盤伸縮計ファイルのファイル形式が違います。"};
    case KindGps: return {"ＧＰＳ「 ", "はGPS計ファイルではありませんでした。", "｣ GPS計ファイルのファイル形式が違います。"};
    case KindOther: return {"その他時系列「 ", "はその他時系列ファイルではありませんでした。", "｣ その他時系列ファイルのファイル形式が違います。"};
    case KindClinoPole: return {"クリノポール「 ", "はクリノポールファイルではありませんでした。", "｣ クリノポールファイルのファイル形式が違います。"};
    case KindAnchorLdm: return {"アンカー荷重計「 ", "はアンカー荷重計ファイルではありませんでした。", "｣ アンカー荷重計ファイルのファイル形式が違います。"};
    case KindFlowMeter: return {"流量計「 ", "は流量計ファイルではありませんでした。", "｣ 流量計ファイルのファイル形式が違います。"};
    case KindRain: return {"降水量「 ", "は降水量ファイルではありませんでした。", "｣ 降水量ファイルのファイル形式が違います。"};
    case KindSnow: return {"積雪量「 ", "は積雪量ファイルではありませんでした。", "｣ 積雪量ファイルのファイル形式が違います。"};
    case KindMeltSnow: return {"融雪量「 ", "は融雪量ファイルではありませんでした。", "｣ 融雪量ファイルのファイル形式が違います。"};
    case KindTemperat: return {"気温「 ", "は気温ファイルではありませんでした。", "｣ 気温ファイルのファイル形式が違います。"};
    case KindGraph: return {"グラフ「 ", "はグラフのファイルではありませんでした。", "｣ グラフのファイル形式が違います。"};
    case KindPlane: return {"平面図「 ", "は平面図のファイルではありませんでした。", "｣ 平面図のファイル形式が違います。"};
    case KindCross: return {"断面図「 ", "」は断面図のファイルではありませんでした。", "｣ 断面図のファイル形式が違います。"};
    default: return {"", "", ""};
    }
}

// The clinopole, anchor-load and flow-meter messages join their lines with CR LF.
bool JoinsWithCrLf(int kind)
{
    return kind == KindClinoPole || kind == KindAnchorLdm || kind == KindFlowMeter;
}

// `crLf` can only ask for CR LF, not refuse it: with false, KindFlowMeter still gets CR LF while
// KindWater gets a lone CR.
QString Released(int kind, bool crLf)
{
    return QString(crLf || JoinsWithCrLf(kind) ? QStringLiteral("\r\n") : QStringLiteral("\r")) +
           QStringLiteral("現場ファイルから解放します。");
}

} // namespace

namespace SiteLoadMessages {

QString NotFound(int kind, const QString& nameOrPath)
{
    // KindWater with "A-1" gives "孔内水位「 A-1 」が見つかりませんでした。", then a CR and the release sentence.
    return QString::fromUtf8(WordsOf(kind).prefix) + nameOrPath + QStringLiteral(" 」が見つかりませんでした。") +
           Released(kind, false);
}

QString OtherKind(int kind, const QString& name)
{
    // Only the cross section's `otherKindEnd` starts with a closing bracket, so only that kind
    // needs an opening one here. Change the two together.
    const QString lead = kind == KindCross ? QStringLiteral("｢") : QString();
    return lead + name + QString::fromUtf8(WordsOf(kind).otherKindEnd) + Released(kind, false);
}

QString UnknownVersion(int kind, const QString& name)
{
    return QStringLiteral("｢") + name + QString::fromUtf8(WordsOf(kind).formatEnd) + Released(kind, false);
}

QString ReadFailed(int kind, const QString& name)
{
    // The table's prefix ends in a space after the bracket. This kind's read failure has no spaces
    // around the name, so it is built apart.
    if (kind == KindStratum)
        return QStringLiteral("多層移動量計「") + name + QStringLiteral("」の読み込みに失敗しました。") +
               Released(kind, true);
    return QString::fromUtf8(WordsOf(kind).prefix) + name + QStringLiteral(" 」の読み込みに失敗しました。") +
           Released(kind, true);
}

QString HeaderRefused(int kind, FileModule::HeaderCheckResult check, const QString& name)
{
    // Any result other than these two yields an empty string, which a caller can test for.
    if (check == FileModule::HeaderCheckResult::OtherKind)
        return OtherKind(kind, name);
    if (check == FileModule::HeaderCheckResult::UnknownVersion)
        return UnknownVersion(kind, name);
    return {};
}

QString NoWaterLevel(const QString& name)
{
    // The release sentence is part of this literal, so the text has no line break and doesn't pass
    // through Released.
    return name + QStringLiteral("に対応する孔内水位ファイルがありません。現場ファイルから解放します。");
}

} // namespace SiteLoadMessages
