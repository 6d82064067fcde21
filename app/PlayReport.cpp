/*
 * Tells the story of a run by watching the player's state from outside: observe takes a snapshot,
 * compares it with the one before and words the differences as a catch, a sale, a purchase or a
 * claimed quest. The running totals feed the lines per minute, the summary and the JSON. The
 * comparisons rest on m_last and m_gear, which therefore move forward only after the differences
 * have been told. The caller names the seed and start through setRun and fills in the state hash
 * before it asks for the summary. Quiet drops the lines but not the counting.
 */
#include "app/PlayReport.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/ScreenReader.h"
#include "app/StateHash.h"
#include "engine/prefs/Preferences.h"
#include "game/data/enums/eString.h"
#include "game/data/tables/BoatTable.h"
#include "game/data/tables/CrewTable.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/MapTable.h"
#include "game/data/tables/OptionItemTable.h"
#include "game/data/tables/QuestTable.h"
#include "game/player/user/User.h"
#include "game/fishing/map/Fish.h"
#include "game/scenes/messages/PlaySceneTarget.h"
#include "game/services/messages/StateCases.h"

namespace tidewake {

namespace {

// Fishing states the log follows.
constexpr int32_t kCasting = static_cast<int32_t>(eFishingCase::Casting);
constexpr int32_t kReeling = static_cast<int32_t>(eFishingCase::Reeling);
constexpr int32_t kFail = static_cast<int32_t>(eFishingCase::Fail);
constexpr int32_t kReelReturn = static_cast<int32_t>(eFishingCase::ReelReturn);

// Indexed by the state's value, so the names must keep the enum's order and the bound 9 must match
// their count. A value outside that range reads "-".
const char* stateName(int32_t state) {
    static const char* const names[] = {"Intro",  "Idle",       "Move", "ControlPower", "Casting",
                                        "Reeling", "ReelingEnd", "Fail", "ReelReturn"};
    return state >= 0 && state < 9 ? names[state] : "-";
}

// "BoxMenu" as "box menu".
std::string camelWords(std::string_view name) {
    std::string words;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // isupper and tolower are undefined for a negative char, which a byte of UTF-8 text can
        // be.
        const unsigned char c = static_cast<unsigned char>(name[i]);
        // A run of capitals is split as well: "UIMenu" would give "u i menu", so callers cut the
        // "UI" off first.
        if (std::isupper(c) && i > 0 && !words.empty() && words.back() != ' ') words += ' ';
        words += static_cast<char>(std::tolower(c));
    }
    return words;
}

// HUD controls that show a picture, not a text.
const char* controlWords(std::string_view name) {
    // tapWords asks this table first, so a name here wins over the text the control shows. The
    // match is on the whole name.
    static const std::pair<const char*, const char*> known[] = {
        {"BtnClose", "the close button"},        {"ShopButton", "the shop button"},
        {"BookButton", "the book button"},       {"BoxMenuButton", "the upgrade menu button"},
        {"AquariumButton", "the aquarium button"}, {"CarryButton", "the hold button"},
        {"Block", "the tutorial's message"},     {"UIPlayFishingButton", "the fishing button"},
    };
    for (const auto& [control, words] : known)
        if (name == control) return words;
    return nullptr;
}

// The words for the window an object lies in ("UISuccessWindow", a second copy
// "UIDailyReserveWindow_0"): "the success window"; empty outside one.
std::string windowWords(const engine::SceneObject& object) {
    // Starts at the parent and stops at the nearest window. In "UIDailyReserveWindow_0" the word
    // "Window" begins at index 14, so 12 letters from index 2 give "DailyReserve"; end > 2 passes
    // over a bare "UIWindow".
    for (const engine::Transform* t = object.transform().parent().get(); t; t = t->parent().get()) {
        const std::string& name = t->sceneObject().name();
        if (name == "SerProl") return "the agreement panel";
        const std::size_t end = name.find("Window");
        if (name.starts_with("UI") && end != std::string::npos && end > 2)
            return "the " + camelWords(std::string_view(name).substr(2, end - 2)) + " window";
    }
    return {};
}

// The list card an object lies in (its own or an ancestor), or null.
const engine::SceneObject* cardOf(const engine::SceneObject& object) {
    for (const engine::Transform* t = &object.transform(); t; t = t->parent().get())
        if (t->sceneObject().name().ends_with("LayoutGroupItem")) return &t->sceneObject();
    return nullptr;
}

// The name a card shows.
std::string cardName(const engine::SceneObject& card) {
    // The names are tried in this order, and one that is found but shows no text gives way to the
    // next.
    for (const char* name : {"TextName", "NamePanel", "Name"}) {
        auto found = ScreenReader::shownUnder(card, name);
        if (!found.empty()) {
            std::string text = ScreenReader::textUnder(*found.front());
            if (!text.empty()) return text;
        }
    }
    return {};
}

std::vector<int32_t> owned(const auto& entries) {
    std::vector<int32_t> ids;
    for (const auto& [id, entry] : entries)
        if (entry.isAcquired) ids.push_back(id);
    return ids;
}

// 0 stands for nothing new, and purchase tests the result as a truth value, so this relies on ids
// other than 0.
int32_t firstNew(const std::vector<int32_t>& before, const std::vector<int32_t>& after) {
    for (int32_t id : after)
        if (std::find(before.begin(), before.end(), id) == before.end()) return id;
    return 0;
}

}  // namespace

void PlayReport::setRun(uint32_t seed, const std::string& startTime) {
    m_totals.seed = seed;
    m_totals.startTime = startTime;
}

PlayReport::Snapshot PlayReport::take() const {
    Snapshot s;
    // Until the game has made its User the snapshot stays invalid, and observe then compares
    // nothing.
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
    s.fishingState = StateHash::fishingState();
    return s;
}

// Builds vectors and a map, so observe calls it only when gold fell, at the first valid snapshot
// or after a change in the store.
PlayReport::Gear PlayReport::readGear() {
    Gear g;
    if (!User::hasInstance()) return g;
    User& user = User::instance();
    g.rod = user.userRod().level();
    g.reel = user.userReel().level();
    g.line = user.userFishLine().level();
    g.boats = owned(user.userBoat().getBoatsEnumerator());
    g.crews = owned(user.userCrew().getCrewsEnumerator());
    for (const auto& [id, item] : user.userOptionItem().getItemsEnumerator()) g.items[id] = item.count;
    g.aquariumSlots = user.userAquarium().getSlotCount(user.userInfo().curAquariumId());
    g.maps = user.userMap().getAcquired();
    return g;
}

std::string PlayReport::fishText(int32_t tableId) {
    auto row = GameTableManager::instance().isLoaded()
                   ? GameTableManager::instance().getRow<FishRow>(eTable::Fish, tableId)
                   : nullptr;
    if (!row) return "fish " + std::to_string(tableId);
    std::string text = m_texts.named(row->nameId()) + ", worth " + std::to_string(row->price()) + " gold";
    // Size names are found by offset: a size type of 1 gives Small + 1 - 1, which is Small itself,
    // so the strings must follow one another in the order of the size types.
    if (row->eSizeType() != eSizeType::None)
        text += ", size " + m_texts.named(static_cast<int32_t>(eString::Small) + static_cast<int32_t>(row->eSizeType()) - 1);
    return text;
}

// The hook is asked first; when no fish hangs there, the last entry of the hold is taken as the
// catch.
std::string PlayReport::caughtFish() {
    if (Player* player = currentPlayer()) {
        if (engine::Ref<FishHook> hook = player->fishHook()) {
            if (engine::Ref<Fish> fish = hook->hangedFish()) return fishText(fish->tableId());
        }
    }
    if (User::hasInstance()) {
        const auto& hold = User::instance().userCarry().getEnumerator();
        if (!hold.empty() && hold.back()) return fishText(hold.back()->fishTableId);
    }
    return "a fish";
}

std::string PlayReport::questText(int32_t questId, int64_t& reward) {
    // Reset first, so a quest without a row adds no gold to the sum in observe.
    reward = 0;
    auto row = GameTableManager::instance().isLoaded()
                   ? GameTableManager::instance().getRow<QuestRow>(eTable::Quest, questId)
                   : nullptr;
    if (!row) return "quest " + std::to_string(questId);
    reward = row->reward();
    return "quest " + m_texts.named(row->nameId()) + " for " + std::to_string(reward) + " gold";
}

// Names the first difference found, in a fixed order from the rod to the maps, so two purchases in
// one frame are told as one. An empty result makes observe write "spent" instead of "bought".
std::string PlayReport::purchase(const Gear& before, const Gear& after) {
    auto levelUp = [&](eString name, int32_t level) {
        return m_texts.named(static_cast<int32_t>(name)) + " level " + std::to_string(level);
    };
    if (after.rod > before.rod) return levelUp(eString::Rod, after.rod);
    if (after.reel > before.reel) return levelUp(eString::Reel, after.reel);
    if (after.line > before.line) return levelUp(eString::FishLine, after.line);
    const GameTableManager& tables = GameTableManager::instance();
    if (const int32_t boat = firstNew(before.boats, after.boats)) {
        auto row = tables.getRow<BoatRow>(eTable::Boat, boat);
        return row ? "the boat " + m_texts.named(row->nameId()) : "boat " + std::to_string(boat);
    }
    if (const int32_t crew = firstNew(before.crews, after.crews)) {
        auto row = tables.getRow<CrewRow>(eTable::Crew, crew);
        return row ? "the crew member " + m_texts.named(row->nameId()) : "crew member " + std::to_string(crew);
    }
    for (const auto& [id, count] : after.items) {
        const auto it = before.items.find(id);
        // An item missing from the earlier gear counts as 0 held, so its first copy is a purchase
        // too.
        if (count <= (it == before.items.end() ? 0 : it->second)) continue;
        auto row = tables.getRow<OptionItemRow>(eTable::OptionItem, id);
        // The comma at the end is for observe, which adds "for" and the price: "bought item 7, now
        // 3 held, for 500 gold".
        return (row ? m_texts.named(row->nameId()) : "item " + std::to_string(id)) + ", now " + std::to_string(count) +
               " held,";
    }
    if (after.aquariumSlots > before.aquariumSlots)
        return "an aquarium slot, now " + std::to_string(after.aquariumSlots) + " slots,";
    if (const int32_t map = firstNew(before.maps, after.maps)) {
        auto row = tables.getRow<MapRow>(eTable::Map, map);
        return row ? "the map " + m_texts.named(row->mapNameId()) : "map " + std::to_string(map);
    }
    return {};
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

// Goes from fixed wording to derived wording: the table, then the name patterns of chests and
// cards, then the text the control shows, and last its own name without the "Btn" or "UI" in
// front. The card and the window around it are added after that.
std::string PlayReport::tapWords(const engine::SceneObject& object) {
    const std::string& name = object.name();
    std::string words;
    if (const char* known = controlWords(name)) {
        words = known;
    } else if (name.starts_with("UIPlayChestNotificatorItem")) {
        // 26 is the length of "UIPlayChestNotificatorItem"; what follows it in the name describes
        // the chest.
        words = "the " + camelWords(std::string_view(name).substr(26)) + " chest on the chest strip";
    } else if (name.ends_with("LayoutGroupItem")) {
        const std::string shown = cardName(object);
        // 17 is the "UI" in front plus the 15 letters of "LayoutGroupItem":
        // "UIBoatLayoutGroupItem" has 21 letters, so 4 are kept and give "boat".
        words = "the card " + (shown.empty() ? camelWords(name.substr(2, name.size() - 17)) : m_texts.withEnglish(shown));
    } else {
        const std::string shown = ScreenReader::textUnder(object);
        if (!shown.empty()) {
            words = m_texts.withEnglish(shown);
        } else {
            std::string_view bare = name;
            if (bare.starts_with("Btn")) bare.remove_prefix(3);
            else if (bare.starts_with("UI")) bare.remove_prefix(2);
            words = "the " + camelWords(bare);
        }
        if (const engine::SceneObject* card = cardOf(object)) {
            const std::string shownCard = cardName(*card);
            if (!shownCard.empty()) words += " on the card " + m_texts.withEnglish(shownCard);
        }
    }
    if (const std::string window = windowWords(object); !window.empty()) words += " in " + window;
    return words;
}

void PlayReport::tap(int64_t frame, const engine::SceneObject& object, const std::string& label) {
    if (m_quiet) return;
    // A purchase is told once, by what it bought (see observe).
    const bool buys = label.starts_with("upgrade ") || label.starts_with("buy ");
    if (buys && !m_verbose) return;
    std::string text;
    // The autoplay's reason stays: a tutorial step, or what a button is pressed for.
    if (label.starts_with("tutorial ")) text = label.substr(0, label.find(':') + 1) + " ";
    text += "tap " + tapWords(object);
    // What the label says beyond the object's name is kept: for an object "BtnA" with the label
    // "BtnA (hold full)" the text ends in " (hold full)".
    if (label.size() > object.name().size() && label.starts_with(object.name()))
        text += label.substr(object.name().size());
    // The raw name goes last, with the label only where it differs: "[BtnA]" or "[BtnA: upgrade
    // rod]".
    if (m_verbose) text += " [" + object.name() + (label == object.name() ? "" : ": " + label) + "]";
    note(frame, text);
}

void PlayReport::sceneLoaded(int64_t frame, const std::string& name) {
    m_totals.scene = name;
    line(frame, "scene " + name);
}

// Must run before observe moves m_last on, since it needs the old state and the old catch count.
// Casting, Reeling, Fail, ReelReturn, Idle tells only that the fish got away: Fail sets
// m_baitTaken, which silences the "nothing bit" line when ReelReturn ends. Casting, Reeling, Idle
// with no new catch does print that line.
void PlayReport::observeFishing(int64_t frame, int32_t state) {
    const int32_t last = m_last.fishingState;
    if (state == last) return;
    if (state == kCasting) m_baitTaken = false;
    if (state == kFail) {
        m_baitTaken = true;
        line(frame, "a fish took the bait and got away");
        // Returns before the test below, or going from Reeling to Fail would count as the line
        // coming in and clear the flag just set.
        return;
    }
    // The line is in: a catch is told by the catch count, a taken bait above.
    if ((last == kReeling || last == kReelReturn) && state != kReeling && state != kReelReturn) {
        if (!m_baitTaken && User::instance().userInfo().caughtFishCount() == m_last.caught) line(frame, "reeled in: nothing bit");
        m_baitTaken = false;
    }
}

void PlayReport::observe(int64_t frame, double seconds) {
    m_totals.frames = frame;
    m_totals.seconds = seconds;
    Snapshot now = take();
    // The first valid snapshot only becomes the base, so the gold and catches of a saved game are
    // not taken as earned in this run.
    if (now.valid && m_last.valid) {
        observeFishing(frame, now.fishingState);
        if (now.caught > m_last.caught) {
            m_totals.catches += now.caught - m_last.caught;
            line(frame, "caught " + caughtFish() + (now.hold > m_last.hold ? " (kept in the hold)" : ""));
        }
        // A claim draws a new quest, which may be the same row again with nothing credited.
        int64_t rewards = 0;
        // Each claim carries the old quest id, because the slot already holds the next quest by
        // the time the change is seen.
        const std::pair<bool, int32_t> claims[] = {
            {now.questNormal != m_last.questNormal || (m_last.questNormalDone && !now.questNormalDone), m_last.questNormal},
            {now.questHard != m_last.questHard || (m_last.questHardDone && !now.questHardDone), m_last.questHard},
        };
        // The net change of the frame decides what is told: a rise with fewer fish in the hold is
        // a sale, another rise beyond the quest rewards is other income, and a fall is a purchase.
        const int64_t delta = now.gold - m_last.gold;
        for (const auto& [claimed, questId] : claims) {
            if (!claimed) continue;
            ++m_totals.quests;
            int64_t reward = 0;
            const std::string quest = questText(questId, reward);
            rewards += reward;
            line(frame, "claimed the " + quest + ", gold " + std::to_string(delta > 0 ? now.gold : m_last.gold));
        }
        if (delta > 0) {
            m_totals.goldEarned += delta;
            if (now.hold < m_last.hold) {
                ++m_totals.sales;
                // Below 0 means no sale so far, so only the first one sets the frame.
                if (m_totals.firstSaleFrame < 0) m_totals.firstSaleFrame = frame;
                line(frame, "sold " + std::to_string(m_last.hold - now.hold) + " fish for " + std::to_string(delta) +
                                " gold, gold " + std::to_string(now.gold));
            } else if (delta != rewards) {
                // With 150 gained and 100 of it from quests this tells the other 50; when the
                // rewards explain the whole gain, the claim lines are enough.
                line(frame, "got " + std::to_string(delta - rewards) + " gold, gold " + std::to_string(now.gold));
            }
        } else if (delta < 0) {
            ++m_totals.purchases;
            const Gear gear = readGear();
            const std::string what = purchase(m_gear, gear);
            line(frame, (what.empty() ? std::string("spent") : "bought " + what + " for") + " " + std::to_string(-delta) +
                            " gold, gold " + std::to_string(now.gold));
            m_gear = gear;
            // Marks the gear as current, so the check below does not read it a second time in this
            // frame.
            m_gearReadAt = engine::Preferences::changeCount();
        }
    }
    if (now.valid) {
        // The gear is read again only when the store changed since it was read (equipping moves
        // no gold): a steady frame reads and allocates nothing.
        const uint64_t changes = engine::Preferences::changeCount();
        if (!m_last.valid || changes != m_gearReadAt) {
            m_gear = readGear();
            m_gearReadAt = changes;
        }
        m_totals.gold = now.gold;
        // Comes after the comparisons, which need the old snapshot. An invalid snapshot is not
        // stored, so m_last keeps the last state that was seen.
        m_last = now;
    }
    // A loop, so that a step across several minute marks prints a line for each. With m_nextMinute
    // at 2 the line comes once seconds reaches 120.
    while (seconds >= static_cast<double>(m_nextMinute) * 60.0) {
        line(frame, "minute " + std::to_string(m_nextMinute) + ": scene " + m_totals.scene + ", state " +
                        stateName(StateHash::fishingState()) + ", gold " + std::to_string(m_totals.gold) + ", hold " +
                        std::to_string(m_last.hold) + ", catches " + std::to_string(m_totals.catches) + ", sales " +
                        std::to_string(m_totals.sales));
        ++m_nextMinute;
    }
}

// Writes straight to m_out and past the quiet test in line, so the summary is printed in quiet
// mode too.
void PlayReport::printSummary() const {
    if (!played()) {
        // Nothing was seen of the player's state: no gold or scene to report.
        std::fprintf(m_out, "summary: %lld frames, %.1f s, nothing was played (the game did not start), seed %u, "
                            "start %s, state %s\n",
                     static_cast<long long>(m_totals.frames), m_totals.seconds, m_totals.seed,
                     m_totals.startTime.c_str(), m_totals.stateHash.c_str());
        std::fflush(m_out);
        return;
    }
    std::fprintf(m_out,
                 "summary: %lld frames, %.1f s, scene %s, %lld catches, %lld sales, %lld purchases, %lld quests, "
                 "gold %lld (earned %lld), seed %u, start %s, state %s\n",
                 static_cast<long long>(m_totals.frames), m_totals.seconds, m_totals.scene.c_str(),
                 static_cast<long long>(m_totals.catches), static_cast<long long>(m_totals.sales),
                 static_cast<long long>(m_totals.purchases), static_cast<long long>(m_totals.quests),
                 static_cast<long long>(m_totals.gold), static_cast<long long>(m_totals.goldEarned), m_totals.seed,
                 m_totals.startTime.c_str(), m_totals.stateHash.c_str());
    std::fflush(m_out);
}

std::string PlayReport::json() const {
    // Rounded to thousandths: 36000 frames of 1/60 s as a float come to about 600.00003, which is
    // written as 600.0.
    nlohmann::json j = {{"frames", m_totals.frames},       {"seconds", std::round(m_totals.seconds * 1000.0) / 1000.0},
                        {"catches", m_totals.catches},     {"sales", m_totals.sales},
                        {"gold", m_totals.gold},           {"goldEarned", m_totals.goldEarned},
                        {"purchases", m_totals.purchases}, {"quests", m_totals.quests},
                        {"scene", m_totals.scene},         {"stateHash", m_totals.stateHash},
                        {"seed", m_totals.seed},           {"startTime", m_totals.startTime},
                        {"played", played()}};
    if (!played()) {
        // null tells a reader of the file that nothing was seen, where 0 could be a real amount.
        j["gold"] = nullptr;
        j["goldEarned"] = nullptr;
        j["scene"] = nullptr;
    }
    return j.dump(2);
}

std::string PlayReport::checkStatsFile(const std::string& path) {
    std::error_code ec;
    // Asked before the open below, which creates a missing file.
    const bool existed = std::filesystem::exists(path, ec);
    bool writable = false;
    {
        // Appending leaves a file that is there as it is.
        std::ofstream out(path, std::ios::app);
        writable = static_cast<bool>(out);
    }
    // The inner block has closed the stream by now. A file that was not there before the check is
    // taken away again, so a run that fails later leaves no empty stats file.
    if (!existed) std::filesystem::remove(path, ec);
    return writable ? std::string() : "cannot write the stats file " + path;
}

}  // namespace tidewake
