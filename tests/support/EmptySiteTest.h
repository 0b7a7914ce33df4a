#pragma once

// An empty open site with loading on demand off around each test, and message
// boxes that record their texts and forms and give `answer` instead of blocking.

#include "files/GenbaRecord.h"
#include "files/LoadOnDemand.h"
#include "platform/MessageBoxes.h"

#include <QStringList>

#include <vector>

#include <gtest/gtest.h>

class EmptySiteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OpenGenba = GenbaRecord{};
        FileModule::LoadDynaActive = false;
        MessageBoxes::SetHandler([this](QWidget*, const MessageBoxes::Box& box) {
            messages.append(box.text);
            boxes.push_back(box);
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
    std::vector<MessageBoxes::Box> boxes;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
};
