#pragma once

#include <QString>

// A document that the viewer reads into its records.
class ParserBase {
public:
    virtual ~ParserBase() = default;
    // True when the whole document was read.
    virtual bool Read(const QString& path) = 0;
};
