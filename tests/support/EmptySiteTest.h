#pragma once

// An empty open site with loading on demand off around each test, and message
// boxes that record their texts and give `answer` instead of blocking.

#include "files/GenbaRecord.h"
#include "files/LoadOnDemand.h"
#include "platform/MessageBoxes.h"

#include <QStringList>

#include <gtest/gtest.h>

class EmptySiteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OpenGenba = GenbaRecord{};
        FileModule::LoadDynaActive = false;
        MessageBoxes::SetHandler([this](QWidget*, const QString& text, MessageBoxes::Icon, QMessageBox::StandardButtons) {
            messages.append(text);
            return answer;
        });
    }

    void TearDown() override
    {
        MessageBoxes::SetHandler({});
        OpenGenba = GenbaRecord{};
        FileModule::LoadDynaActive = false;
    }

    QStringList messages;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
};
