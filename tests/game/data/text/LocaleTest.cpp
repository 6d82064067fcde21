/*
 * Checks how the language and the country code are derived from the device. Languages are mapped
 * from a SystemLanguage, either passed in or taken from the value stored by setSystemLanguage. The
 * country code comes from a replaceable callback, and its outcomes are told apart by their log
 * lines, because three of the four cases return the same empty string.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/device/AndroidBridge.h"
#include "engine/device/Application.h"
#include "game/data/text/LanguageHelper.h"
#include "game/data/text/UtilLocale.h"
#include "tests/support/EngineTest.h"

namespace tidewake {
namespace {

class LocaleTest : public testing_support::EngineTest {
protected:
    // Both settings are static, so a callback or language left behind would still answer in the
    // next test.
    void TearDown() override {
        UtilLocale::setLocaleClass({});
        LanguageHelper::setSystemLanguage(SystemLanguage::Unknown);
        EngineTest::TearDown();
    }
};

TEST_F(LocaleTest, DeviceLanguages) {
    struct Case {
        SystemLanguage system;
        eLanguage language;
    };
    const Case cases[] = {
        {SystemLanguage::Korean, eLanguage::Kr},
        {SystemLanguage::ChineseSimplified, eLanguage::Cn},
        {SystemLanguage::ChineseTraditional, eLanguage::Tw},
        {SystemLanguage::Dutch, eLanguage::Ni},
        {SystemLanguage::Arabic, eLanguage::Ar},
        {SystemLanguage::French, eLanguage::Fr},
        // Decided by the language code, which is always empty: English.
        {SystemLanguage::Chinese, eLanguage::En},
        {SystemLanguage::Hindi, eLanguage::En},
        {SystemLanguage::Unknown, eLanguage::En},
    };
    for (const Case& c : cases) EXPECT_EQ(LanguageHelper::getDeviceLanguage(c.system), c.language);
    // Without an argument the stored language is used, here still Unknown.
    EXPECT_EQ(LanguageHelper::getDeviceLanguage(), eLanguage::En);
    LanguageHelper::setSystemLanguage(SystemLanguage::German);
    EXPECT_EQ(LanguageHelper::getDeviceLanguage(), eLanguage::De);
}

TEST_F(LocaleTest, CountryCodeThroughTheAndroidBridge) {
    EXPECT_EQ(UtilLocale::GetCountryCode(), "");
    EXPECT_TRUE(log().contains(engine::LogType::Normal, "cls null"));

    // The callback exists but yields no value, which is reported differently from having no
    // callback.
    UtilLocale::setLocaleClass([] { return std::optional<std::string>(); });
    // Clearing keeps a line from an earlier call from satisfying the next check.
    log().clear();
    EXPECT_EQ(UtilLocale::GetCountryCode(), "");
    EXPECT_TRUE(log().contains(engine::LogType::Normal, "locale null"));

    UtilLocale::setLocaleClass([] { return std::optional<std::string>("KR"); });
    log().clear();
    EXPECT_EQ(UtilLocale::GetCountryCode(), "KR");
    EXPECT_TRUE(log().contains(engine::LogType::Normal, "Android country: KR"));

    // Without an Android host there is no class to ask.
    engine::Application::setPlatform(engine::DevicePlatform::IPhone);
    log().clear();
    // The KR callback is still set, so the empty result comes from the platform alone.
    EXPECT_EQ(UtilLocale::GetCountryCode(), "");
    EXPECT_TRUE(log().contains(engine::LogType::Normal, "cls null"));
}

}  // namespace
}  // namespace tidewake
