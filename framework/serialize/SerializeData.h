#pragma once

namespace Zelkor {

// Base of every saved record: carries no data, only lets a store hold records of any type.
class SerializeData {
public:
    SerializeData() = default;
    SerializeData(const SerializeData&) = default;
    SerializeData(SerializeData&&) = default;
    SerializeData& operator=(const SerializeData&) = default;
    SerializeData& operator=(SerializeData&&) = default;
    virtual ~SerializeData() = default;
};

}  // namespace Zelkor
