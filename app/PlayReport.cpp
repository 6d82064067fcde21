#include "app/PlayReport.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "app/StateHash.h"
#include "engine/prefs/Preferences.h"
#include "game/data/tables/FishTable.h"
#include "game/fishing/fish/Fish.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/text/StringHelper.h"
#include "game/data/user/User.h"
#include "game/scenes/messages/PlaySceneTarget.h"

namespace tidewake {

namespace {

// Records whose change at a gold payment names what was bought.
const char* const kGearKeys[] = {"Boat", "Crew", "Rod", "Reel", "FishLine", "OptionItem", "Aquarium", "Map"};

const char* stateName(int32_t state) {
    static const char* const names[] = {"Intro",  "Idle",       "Move", "ControlPower", "Casting",
                                        "Reeling", "ReelingEnd", "Fail", "ReelReturn"};
    return state >= 0 && state < 9 ? names[state] : "-";
}

std::string fishName(int32_t tableId) {
    if (!GameTableManager::instance().isLoaded()) return "fish " + std::to_string(tableId);
    auto row = GameTableManager::instance().getRow<FishRow>(eTable::Fish, tableId);
    if (!row) return "fish " + std::to_string(tableId);
    const std::string name = StringHelper::get(row->nameId());
    return name.empty() ? "fish " + std::to_string(tableId) : name;
}

}  // namespace

PlayReport::Snapshot PlayReport::take() const {
    Snapshot s;
    if (!User::hasInstance()) return s;
    User& user = User::instance();
    s.valid = true;
    s.gold = user.userCurrency().gold();
    s.hold = user.userCarry().count();
    s.caught = user.userInfo().caughtFishCount();
    s.questNormal = user.userQuest().getQuestId(eQuestSlot::Normal);
    s.questHard = user.userQuest().getQuestId(eQuestSlot::Hard);
    s.questNormalDone = user.userQuest().isCompleted(eQuestSlot::Normal);
    s.questHardDone = user.userQuest().isCompleted(eQuestSlot::Hard);
    return s;
}

std::string PlayReport::caughtFishName() const {
    if (Player* player = currentPlayer()) {
        if (engine::Ref<FishHook> hook = player->fishHook()) {
            if (engine::Ref<Fish> fish = hook->hangedFish()) return fishName(fish->tableId());
        }
    }
    if (User::hasInstance()) {
        const auto& hold = User::instance().userCarry().getEnumerator();
        if (!hold.empty() && hold.back()) return fishName(hold.back()->fishTableId);
    }
    return "a fish";
}

void PlayReport::line(int64_t frame, const std::string& text) {
    if (m_quiet) return;
    std::fprintf(m_out, "frame %lld: %s\n", static_cast<long long>(frame), text.c_str());
    // Out at once, whole: the engine's log shares the terminal (stderr) and would otherwise land
    // inside a line left half in the buffer.
    std::fflush(m_out);
}

void PlayReport::note(int64_t frame, const std::string& text) {
    line(frame, "autoplay: " + text);
}

void PlayReport::sceneLoaded(int64_t frame, const std::string& name) {
    m_totals.scene = name;
    line(frame, "scene " + name);
}

void PlayReport::observe(int64_t frame, double seconds) {
    m_totals.frames = frame;
    m_totals.seconds = seconds;
    Snapshot now = take();
    if (now.valid && m_last.valid) {
        if (now.caught > m_last.caught) {
            m_totals.catches += now.caught - m_last.caught;
            line(frame, "caught " + caughtFishName() + (now.hold > m_last.hold ? " (kept in the hold)" : ""));
        }
        const int64_t delta = now.gold - m_last.gold;
        if (delta > 0) {
            m_totals.goldEarned += delta;
            if (now.hold < m_last.hold) {
                ++m_totals.sales;
                if (m_totals.firstSaleFrame < 0) m_totals.firstSaleFrame = frame;
                line(frame, "sold " + std::to_string(m_last.hold - now.hold) + " fish for " + std::to_string(delta) +
                                " gold, gold " + std::to_string(now.gold));
            } else {
                line(frame, "got " + std::to_string(delta) + " gold, gold " + std::to_string(now.gold));
            }
        } else if (delta < 0) {
            ++m_totals.purchases;
            std::string what;
            for (const char* key : kGearKeys) {
                const std::string text = engine::Preferences::getString(key);
                auto it = m_last.gear.find(key);
                if (it != m_last.gear.end() && it->second != text) what += std::string(what.empty() ? "" : ", ") + key;
            }
            line(frame, "bought " + (what.empty() ? std::string("something") : what) + " for " +
                            std::to_string(-delta) + " gold, gold " + std::to_string(now.gold));
        }
        // A claim draws a new quest, which may be the same row again with nothing credited.
        const int claimed = (now.questNormal != m_last.questNormal || (m_last.questNormalDone && !now.questNormalDone)) +
                            (now.questHard != m_last.questHard || (m_last.questHardDone && !now.questHardDone));
        if (claimed > 0) {
            m_totals.quests += claimed;
            line(frame, claimed > 1 ? "quests claimed" : "quest claimed");
        }
    }
    if (now.valid) {
        // Gear texts are read again only when the store changed since they were read (equipping
        // moves no gold): a steady frame reads and allocates nothing.
        const uint64_t changes = engine::Preferences::changeCount();
        if (!m_last.valid || changes != m_gearReadAt) {
            for (const char* key : kGearKeys) now.gear[key] = engine::Preferences::getString(key);
            m_gearReadAt = changes;
        } else {
            now.gear = std::move(m_last.gear);
        }
        m_totals.gold = now.gold;
        m_last = std::move(now);
    }
    while (seconds >= static_cast<double>(m_nextMinute) * 60.0) {
        line(frame, "minute " + std::to_string(m_nextMinute) + ": scene " + m_totals.scene + ", state " +
                        stateName(StateHash::fishingState()) + ", gold " + std::to_string(m_totals.gold) + ", hold " +
                        std::to_string(m_last.hold) + ", catches " + std::to_string(m_totals.catches) + ", sales " +
                        std::to_string(m_totals.sales));
        ++m_nextMinute;
    }
}

void PlayReport::printSummary() const {
    std::fprintf(m_out,
                 "summary: %lld frames, %.1f s, scene %s, %lld catches, %lld sales, %lld purchases, %lld quests, "
                 "gold %lld (earned %lld), state %s\n",
                 static_cast<long long>(m_totals.frames), m_totals.seconds, m_totals.scene.c_str(),
                 static_cast<long long>(m_totals.catches), static_cast<long long>(m_totals.sales),
                 static_cast<long long>(m_totals.purchases), static_cast<long long>(m_totals.quests),
                 static_cast<long long>(m_totals.gold), static_cast<long long>(m_totals.goldEarned),
                 m_totals.stateHash.c_str());
    std::fflush(m_out);
}

std::string PlayReport::json() const {
    const nlohmann::json j = {{"frames", m_totals.frames},       {"seconds", std::round(m_totals.seconds * 1000.0) / 1000.0},
                              {"catches", m_totals.catches},     {"sales", m_totals.sales},
                              {"gold", m_totals.gold},           {"goldEarned", m_totals.goldEarned},
                              {"purchases", m_totals.purchases}, {"quests", m_totals.quests},
                              {"scene", m_totals.scene},         {"stateHash", m_totals.stateHash}};
    return j.dump(2);
}

}  // namespace tidewake
