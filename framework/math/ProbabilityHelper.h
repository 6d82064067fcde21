#pragma once

#include <cstdint>
#include <vector>

namespace Zelkor {

// Chance tests and weighted choices on the engine's random source.
class ProbabilityHelper {
public:
    // A weighted choice of ids. The list is reshuffled by every selectId.
    class Selector {
    public:
        struct Data {
            int32_t id = 0;
            float probability = 0.0f;
            Data() = default;
            Data(int32_t _id, float _probability) : id(_id), probability(_probability) {}
        };

        // Empties the list.
        void clear() { m_datas.clear(); }
        // Appends an entry; weights need not sum to anything in particular.
        void add(int32_t id, float probability) { m_datas.emplace_back(id, probability); }
        // Sum of all weights.
        float getTotalProbability() const;
        // An id drawn by weight (the list is shuffled in place first); 0 for an empty list.
        int32_t selectId();
        // The entries in their current order.
        const std::vector<Data>& datas() const { return m_datas; }

    private:
        std::vector<Data> m_datas;
    };

    // True with probability p (0..1): p >= a draw in [0, 1], both ends included.
    static bool isIn(float p);
};

}  // namespace Zelkor
