#pragma once
// A tween of one value through a getter and a setter: float, Vector2, Vector3 or Color. The start
// value is read at start-up (the first advance after the delay); values in between are
// start * (1 - p) + end * p for the eased progress p, so both ends are exact.

#include <functional>

#include "engine/tween/TweenCore.h"

namespace engine {

template <class T>
class ValueTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(TweenTarget target, Getter getter, Setter setter, T end, float duration)
        : TweenCore(std::move(target), duration),
          m_getter(std::move(getter)),
          m_setter(std::move(setter)),
          m_end(end) {}

    T startValue() const { return m_start; }
    T endValue() const { return m_end; }

protected:
    void capture() override {
        if (m_getter) m_start = m_getter();
    }
    void apply(float p) override {
        if (m_setter) m_setter(m_start * (1.0f - p) + m_end * p);
    }

private:
    Getter m_getter;
    Setter m_setter;
    T m_start{};
    T m_end;
};

}  // namespace engine
