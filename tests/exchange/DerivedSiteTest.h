#pragma once

// An empty open site whose item kinds are all registered, as the program
// composes them: lookups by kind and name, input intervals and name checks
// reach every kind's records.

#include "InstTextTestSite.h"

class DerivedSiteTest : public InstTextTestSite {
protected:
    void SetUp() override
    {
        InstTextTestSite::SetUp();
        RegisterEveryKind();
    }
};
