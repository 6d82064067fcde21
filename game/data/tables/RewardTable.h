/*
 * Declares the reward row and its table. parse fills every field whatever the type, so a reader
 * should look at rewardType before relying on the counts, the option item id or the package id.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/table/Table.h"
#include "framework/table/TableRow.h"
#include "game/data/enums/eRewardType.h"

namespace tidewake {

// A reward: gold (min..max, max excluded), an option item, no-ads or a package.
class RewardRow : public Zelkor::TableRow {
public:
    void parse(const Cells& cells, int32_t& i) override;

    tidewake::eRewardType rewardType() const { return m_rewardType; }
    int32_t minCount() const { return m_minCount; }
    int32_t maxCount() const { return m_maxCount; }
    int32_t optionItemId() const { return m_optionItemId; }
    int32_t rewardPackageId() const { return m_rewardPackageId; }
    const std::string& spriteName() const { return m_spriteName; }

private:
    // Stays None until parse has run, with the counts and ids at 0.
    tidewake::eRewardType m_rewardType = tidewake::eRewardType::None;
    int32_t m_minCount = 0;
    int32_t m_maxCount = 0;
    int32_t m_optionItemId = 0;
    int32_t m_rewardPackageId = 0;
    std::string m_spriteName;
};

class RewardTable : public Zelkor::Table<RewardRow> {};

}  // namespace tidewake
