/*
 * Keeps a single process-wide action in a function-local static, which every method reaches
 * through the same accessor.
 */
#include "game/services/ads/RewardCallBackScripts.h"

#include <utility>

namespace tidewake {

namespace {
RewardCallBackScripts::Action& MyRewardCallBack() {
    static RewardCallBackScripts::Action action;
    return action;
}
}  // namespace

void RewardCallBackScripts::set(Action action) { MyRewardCallBack() = std::move(action); }
bool RewardCallBackScripts::hasPending() { return static_cast<bool>(MyRewardCallBack()); }

RewardCallBackScripts::Action RewardCallBackScripts::take() {
    Action action;
    // Swapping with a new, empty action guarantees an empty slot, which a plain move would not.
    action.swap(MyRewardCallBack());
    return action;
}

void RewardCallBackScripts::clear() { MyRewardCallBack() = nullptr; }

}  // namespace tidewake
