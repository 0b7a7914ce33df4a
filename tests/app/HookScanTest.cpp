/*
 * Runs the scan over two invented headers and compares the whole result with a fixed list, so that
 * a missed hook and a wrongly reported one both fail the test.
 */
#include "HookScan.h"

#include <gtest/gtest.h>

// The walk over the program's hooks is only as good as the scan that finds
// them: each form of hook is found, and nothing else is.
TEST(HookScanTest, FindsEachFormOfHookAndNothingElse)
{
    HookScan scan;
    scan.AddHeader(QStringLiteral("a/Types.h"), QStringLiteral(R"(
using Maker = std::function<int()>;
struct Hooks {
    std::function<void(int index)> Open;
    Maker Make; // a member of an alias type
    int plain = 0;
};
)"));
    // Maker and Hooks are declared in the other header, so MakeDefault, SiteHooks, Register and
    // SetAccess are found only if the types are gathered across headers first.
    scan.AddHeader(QStringLiteral("b/Site.h"), QStringLiteral(R"(
namespace Site {
inline std::function<bool(const QString& name)> RemoveGauge;
inline Maker MakeDefault;
inline Hooks SiteHooks;
inline int Counter;
// inline std::function<void()> CommentedOut;
/* static inline std::function<void()> AlsoCommentedOut; */
bool Register(int code, Maker maker);
void SetRefresh(int kind, std::function<void(QWidget& window)> refresh);
void SetName(const QString& name);
void SetAccess(int kind, Space::Hooks access);
const std::function<void()>& Refresh(int kind);
inline void Fill() { Site::Register(1, {}); SetRefresh(2, nullptr); }
}
class Sheet {
public:
    static inline std::function<void(ColFigure& list, double rate)>
        DrawList;
    static std::function<double()> StartDate;
    explicit Sheet(std::function<void()> changed = {});
    std::function<void()> Changed;
    using Reader = std::function<QString()>;
};
)"));
    // In sorted order, as Hooks returns it. Left out are Counter, SetName, Refresh, the commented
    // lines, the constructor parameter, the object member Changed and the two calls inside Fill.
    const QStringList expected = {
        QStringLiteral("b/Site.h:DrawList"),       QStringLiteral("b/Site.h:MakeDefault"),
        QStringLiteral("b/Site.h:Register"),       QStringLiteral("b/Site.h:RemoveGauge"),
        QStringLiteral("b/Site.h:SetAccess"),      QStringLiteral("b/Site.h:SetRefresh"),
        QStringLiteral("b/Site.h:SiteHooks.Make"), QStringLiteral("b/Site.h:SiteHooks.Open"),
        QStringLiteral("b/Site.h:StartDate"),
    };
    EXPECT_EQ(scan.Hooks(), expected);
}
