#pragma once
// Device vibration by intensity over a back end chosen by platform. A game derives from it and
// says when vibration is on: `class Vib : public Zelkor::VibrationManager<Vib>`.

#include <cstdint>
#include <memory>

#include "engine/device/Application.h"
#include "framework/console/Console.h"
#include "framework/manager/Vibration.h"
#include "framework/manager/VibrationAndroid.h"
#include "framework/manager/VibrationIos.h"
#include "framework/singleton/PlainSingleton.h"

namespace Zelkor {

template <class T>
class VibrationManager : public PlainSingleton<T> {
public:
    enum class eIntensity : int32_t { High = 0, Mid = 1, Low = 2 };

    virtual ~VibrationManager() = default;
    void Dispose() { Dispose(true); }
    virtual bool isEnable() = 0;
    // iPhone: the iPhone back end; Android: the Android one; anything else does nothing.
    virtual void initialize(engine::DevicePlatform platform) {
        switch (platform) {
            case engine::DevicePlatform::IPhone:
                createIos();
                break;
            case engine::DevicePlatform::Android:
                createAndroid();
                break;
            default:
                m_vibration = std::make_unique<Vibration>();
                break;
        }
    }
    virtual void createAndroid() { m_vibration = std::make_unique<VibrationAndroid>(); }
    virtual void createIos() { m_vibration = std::make_unique<VibrationIos>(); }
    virtual void vibrate(eIntensity intensity) { vibrate(getIntensityDuration(intensity)); }
    // Milliseconds; asserts duration > 0 (only logs). The back ends ignore 0 or less.
    virtual void vibrate(int64_t duration) {
        Console::assert_(duration > 0, "invalid vibrate duration {0}", duration);
        if (isEnable() && m_vibration) m_vibration->vibrate(duration);
    }
    // High 150, Mid 80, Low 20 milliseconds; any other value 0.
    virtual int64_t getIntensityDuration(eIntensity intensity) {
        switch (intensity) {
            case eIntensity::High:
                return 150;
            case eIntensity::Mid:
                return 80;
            case eIntensity::Low:
                return 20;
        }
        return 0;
    }
    virtual void Dispose(bool disposing) { (void)disposing; }

    Vibration* backEnd() const { return m_vibration.get(); }

protected:
    VibrationManager() = default;

private:
    std::unique_ptr<Vibration> m_vibration;
};

}  // namespace Zelkor
