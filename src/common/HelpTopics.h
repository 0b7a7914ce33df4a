#pragma once

#include <cstdint>
#include <functional>

// Opens the program's help at a topic. The main window installs the viewer at
// start-up; until then, and in tests, asking for help does nothing.
namespace HelpTopics {

inline std::function<void(int32_t topic)> ShowTopic;

inline void Show(int32_t topic)
{
    if (ShowTopic)
        ShowTopic(topic);
}

} // namespace HelpTopics
