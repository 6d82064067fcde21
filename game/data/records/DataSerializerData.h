// The stored records' shapes, one per saved part of the player.
#pragma once

#include <memory>
#include <utility>

#include "framework/serialize/SerializeData.h"

namespace tidewake {

// Holds the one record of a store key; each key has a holder class of its own.
class DataSerializerData {
public:
    virtual ~DataSerializerData() = default;

    // Prepares a fresh holder; does nothing unless a holder overrides it.
    virtual void initialize() {}
    // Replaces the held record (nullptr: no record).
    virtual void setData(std::shared_ptr<Zelkor::SerializeData> data) { m_data = std::move(data); }
    // The held record, or nullptr.
    virtual std::shared_ptr<Zelkor::SerializeData> getData() const { return m_data; }

protected:
    std::shared_ptr<Zelkor::SerializeData> m_data;
};

}  // namespace tidewake
