#pragma once

#include "mapviewer/engine/CCase.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// "Request.txt", which the main program writes beside Request.xml: the plan's
// name, the site's name, then the sections "[INCLINO]", "[DIST]", "[TILT]",
// "[GPS]" and "[EXPAND]", each followed by the data-file paths of its kind, in
// the code page with CR LF lines. The paths are kept as text, never opened.
struct RequestText {
    // A request text is a few lines per instrument; a larger file is none.
    static constexpr qint64 MaxFileBytes = 8 * 1024 * 1024;

    QString planName;
    QString siteName;
    std::array<QStringList, EngineKindCount> dataPaths;

    static constexpr std::array<const char*, EngineKindCount> SectionHeaders = {"[INCLINO]", "[DIST]", "[TILT]",
                                                                                "[GPS]", "[EXPAND]"};

    // The request in `bytes`; nothing, with the reason in `errorText` when
    // given, when it lacks the two names, the plan name cannot name a file, a
    // line before the first section is not a header, or a section is unknown
    // or repeated.
    static std::optional<RequestText> Parse(const QByteArray& bytes, QString* errorText = nullptr);
    // Reads `path` whole, refusing a file above MaxFileBytes.
    static std::optional<RequestText> ReadFile(const QString& path, QString* errorText = nullptr);
};
