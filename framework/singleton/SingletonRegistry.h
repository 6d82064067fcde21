#pragma once
// Keeps one reset function per singleton type so that the test harness can put every
// singleton's static state back to its start between tests. Game code never calls resetAll.

#include <functional>

namespace Zelkor {

class SingletonRegistry {
public:
    // Records a reset function (a singleton type does this once, when its state is first set).
    static void add(std::function<void()> reset);
    // Runs every recorded reset, the latest first (harness only).
    static void resetAll();
};

}  // namespace Zelkor
