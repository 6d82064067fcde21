#pragma once
// A period countdown advanced by its owner: update(dt) reports true once the period has
// elapsed, and the excess over the period is dropped (no carry-over).

namespace Zelkor {

class UpdateTimer {
public:
    // Sets the period in seconds; immediately = the next update reports at once.
    void initialize(float updateTime, bool immediately) {
        m_updateTime = updateTime;
        m_elapsedTime = immediately ? updateTime : 0.0f;
    }
    // Adds dt seconds; true (and elapsed back to 0) when the period is reached.
    bool update(float dt) {
        m_elapsedTime += dt;
        if (m_updateTime <= m_elapsedTime) {
            m_elapsedTime = 0.0f;
            return true;
        }
        return false;
    }
    // Elapsed back to 0.
    void clearElapsedTime() { m_elapsedTime = 0.0f; }

    float updateTime() const { return m_updateTime; }
    float elapsedTime() const { return m_elapsedTime; }

private:
    float m_updateTime = 0.0f;
    float m_elapsedTime = 0.0f;
};

}  // namespace Zelkor
