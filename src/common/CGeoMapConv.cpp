/*
 * Looks up the label and the area text of a zone in two constant tables of 19 entries, both
 * indexed by zone - 1. Each method checks the number against GetBaseBLSize before it touches its
 * table.
 */
#include "common/CGeoMapConv.h"

#include <array>

QString CGeoMapConv::GetBaseBLSign(int32_t zone)
{
    static constexpr std::array<const char*, 19> Numerals = {
        "I",   "II",   "III", "IV", "V",   "VI",   "VII",   "VIII", "IX",  "X",
        "XI",  "XII",  "XIII", "XIV", "XV", "XVI", "XVII", "XVIII", "XIX",
    };
    // Keeps the index inside the table: zone 0 would turn into a huge size_t, and a GetBaseBLSize
    // raised above 19 without new entries here would let a read run past the end.
    if (zone < 1 || zone > GetBaseBLSize())
        return {};
    // Zone 9 reads entry 8, "IX", and gives "IX(9)".
    return QString::fromLatin1(Numerals[size_t(zone - 1)]) + QLatin1Char('(') + QString::number(zone)
        + QLatin1Char(')');
}

QString CGeoMapConv::GetBaseBLStr(int32_t zone)
{
    // Full-width and half-width blanks and brackets as the definition mixes them.
    static constexpr std::array<const char*, 19> Areas = {
        "長崎県　鹿児島県のうち北方北緯32度南方北緯27度西方東経128度18分東方東経130度を境界線とする区域内（奄美群島は東経130度13分までを含む。)にあるすべての島、小島、環礁及び岩礁",
        "福岡県　佐賀県　熊本県　大分県　宮崎県　鹿児島県（I系に規定する区域を除く。)",
        "山口県　島根県　広島県",
        "香川県　愛媛県　徳島県　高知県",
        "兵庫県　鳥取県　岡山県",
        "京都府　大阪府　福井県　滋賀県　三重県　奈良県 和歌山県",
        "石川県　富山県　岐阜県　愛知県",
        "新潟県　長野県　山梨県　静岡県",
        "東京都（XIV系、XVIII系及びXIX系に規定する区域を除く。)　福島県　栃木県　茨城県　埼玉県 千葉県 群馬県　神奈川県",
        "青森県　秋田県　山形県　岩手県　宮城県",
        "小樽市　函館市　伊達市　北斗市　北海道後志総合振興局の所管区域　北海道胆振総合振興局の所管区域のうち豊浦町、壮瞥町及び洞爺湖町　北海道渡島総合振興局の所管区域　北海道檜山振興局の所管区域",
        "北海道（XI系及びXIII系に規定する区域を除く。）",
        "北見市　帯広市　釧路市　網走市　根室市　北海道オホーツク総合振興局の所管区域のうち美幌町、津別町、斜里町、清里町、小清水町、訓子府町、置戸町、佐呂間町及び大空町　北海道十勝総合振興局の所管区域　北海道釧路総合振興局の所管区域　北海道根室振興局の所管区域",
        "東京都のうち北緯28度から南であり、かつ東経140度30分から東であり東経143度から西である区域",
        "沖縄県のうち東経126度から東であり、かつ東経130度から西である区域",
        "沖縄県のうち東経126度から西である区域",
        "沖縄県のうち東経130度から東である区域",
        "東京都のうち北緯28度から南であり、かつ東経140度30分から西である区域",
        "東京都のうち北緯28度から南であり、かつ東経143度から東である区域",
    };
    if (zone < 1 || zone > GetBaseBLSize())
        return {};
    // These texts are Japanese and decoded as UTF-8, where the numerals need only Latin-1. The
    // entries stand in zone order, so zone 19 reads the last.
    return QString::fromUtf8(Areas[size_t(zone - 1)]);
}
