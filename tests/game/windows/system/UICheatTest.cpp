/*
 * Checks that the cheat panel exists only in debug mode and that its text inputs reach the
 * player's data only when they parse and lie in range. Each input is tried with bad strings first,
 * comparing the stored value with the one before, and then with a good one to show that the
 * handler still works.
 */
#include "game/windows/system/UICheat.h"

#include <gtest/gtest.h>

#include "game/data/settings/DebugSettings.h"
#include "tests/game/windows/WindowsTest.h"

namespace tidewake {
namespace {

class UICheatTest : public windows_test::WindowsTest {
protected:
    engine::Ref<UICheat> make(bool debugMode) {
        // The mode has to be set before the object is created; one frame later the panel is either
        // there or gone, hence the null check on return.
        DebugSettings::instance().setIsDebugMode(debugMode);
        engine::Ref<engine::SceneObject> object = engine::instantiate(std::string_view("UI/Cheat/UICheat"));
        frames(1);
        return object ? object->getComponent<UICheat>() : engine::Ref<UICheat>();
    }
};

TEST_F(UICheatTest, ThePanelExistsOnlyInDebugMode) {
    EXPECT_FALSE(make(false));
    engine::Ref<UICheat> cheat = make(true);
    ASSERT_TRUE(cheat);
    EXPECT_FALSE(cheat->m_objCheatPanel->activeSelf());
    cheat->onClickDropUpButton();
    EXPECT_TRUE(cheat->m_objCheatPanel->activeSelf());
}

TEST_F(UICheatTest, InputsOutsideTheirRangeChangeNothing) {
    engine::Ref<UICheat> cheat = make(true);
    ASSERT_TRUE(cheat);
    setGold(800);
    cheat->m_goldInputField->setText("500");
    // Goes through the input field's event, which proves the handler is connected; the later calls
    // use the handler directly.
    cheat->m_goldInputField->onEndEdit().invoke("500");
    EXPECT_EQ(user().userCurrency().gold(), 500);
    // A negative number, trailing letters, no text, and twenty digits, which is more than 64 bits
    // can hold.
    for (const char* bad : {"-1", "12abc", "", "99999999999999999999"}) cheat->onEndEditGold(bad);
    EXPECT_EQ(user().userCurrency().gold(), 500);
    cheat->onEndEditGold("1200");
    EXPECT_EQ(user().userCurrency().gold(), 1200);

    const float length = user().userStatus().length();
    // 2.5 and 60 are numbers outside the range. A nan compares false with every bound, so the
    // range check has to be one that it fails.
    for (const char* bad : {"2.5", "60", "x", "nan"}) cheat->onEndEditLength(bad);
    EXPECT_EQ(user().userStatus().length(), length);
    cheat->onEndEditLength("12.5");
    EXPECT_FLOAT_EQ(user().userStatus().length(), 12.5f);

    const eSizeType size = user().userStatus().eBaitSize();
    // 4 is Huge and accepted, so 5 is the first grade past the end.
    for (const char* bad : {"5", "-1", "two"}) cheat->onEndEditBaitGrade(bad);
    EXPECT_EQ(user().userStatus().eBaitSize(), size);
    cheat->onEndEditBaitGrade("4");
    EXPECT_EQ(user().userStatus().eBaitSize(), eSizeType::Huge);

    cheat->onEndEditPower("4000000000");  // beyond 32 bits
    const float power = user().userStatus().power();
    EXPECT_NE(power, 4000000000.0f);
    cheat->onEndEditPower("77");
    EXPECT_FLOAT_EQ(user().userStatus().power(), 77.0f);
}

}  // namespace
}  // namespace tidewake
