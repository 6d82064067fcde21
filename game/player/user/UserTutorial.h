#pragma once
// Which tutorial steps are cleared (saved under "Tutorial").

#include <cstdint>
#include <map>
#include <memory>

#include "game/data/records/UserTutorialData.h"

namespace tidewake {

class UserTutorial {
public:
    struct Tutorial {
        int32_t tableId = 0;
        bool isClear = false;
    };
    using Tutorials = std::map<int32_t, Tutorial>;

    // One entry per tutorial row, none cleared.
    void initialize();
    // With a record: each known saved step cleared as saved; a cleared step also clears every
    // later step of its nextId chain that the record lists after it.
    void setData(const std::shared_ptr<UserTutorialData::Data>& data);
    void saveData() const;

    // A known step cleared; saved.
    void complete(int32_t tableId);
    // Every step cleared; saved.
    void completeAll();
    bool isCompleted(int32_t tableId) const;
    bool isAllCompleted() const { return m_isAllCompleted; }
    void updateCompletedAll();
    // The first step not cleared, in id order; 0 when all are.
    int32_t getLatestId() const;
    const Tutorials& getEnumerator() const { return m_tutorials; }

private:
    Tutorials m_tutorials;
    bool m_isAllCompleted = false;
};

}  // namespace tidewake
