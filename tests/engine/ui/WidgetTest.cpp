/*
 * Checks text entry and exclusive toggles by sending simulated input through the frames of the
 * shared fixture. Widgets are placed with y up from the bottom-left corner, while taps are given
 * in pixels with y down from the top, so on the 400-pixel screen a tap's height is 400 minus its
 * y.
 */
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace uitest;

namespace {
class WidgetTest : public UiFixture {};
}  // namespace

TEST_F(WidgetTest, InputFieldTakesTypedTextWithinItsLimit) {
    auto* box = Box("Field", root->node(), {0, 0, 200, 50});
    auto* field = box->node()->AddComponent<InputField>();
    auto* label = RectTransform::Create("Text", box->node());
    field->textComponent = label->node()->AddComponent<Text>();
    field->characterLimit = 5;
    std::vector<std::string> changes, ends;
    field->onValueChanged.Add([&](std::string s) { changes.push_back(s); });
    field->onEndEdit.Add([&](std::string s) { ends.push_back(s); });
    int keyboard = 0;
    auto k1 = InputField::onKeyboardShown.Add([&](float) { ++keyboard; });
    auto k2 = InputField::onKeyboardHidden.Add([&] { ++keyboard; });

    Input::Text("ignored");  // not focused yet
    Frame();
    // 400 - 375 = 25 units up, the middle of the 50-unit-high field.
    Tap({100, 375});
    EXPECT_TRUE(field->isFocused());
    Input::Text("Ann");
    Frame();
    Input::Text(
        "\bya\xD0\x96"
        "xyz");  // backspace, then more than the limit allows
    Frame();
    // "Ann" loses its last letter, then y, a and one two-byte character bring it to five
    // characters, so xyz is dropped. The limit counts characters, as the text is six bytes long.
    EXPECT_EQ(field->text(), "Anya\xD0\x96");
    EXPECT_EQ(field->textComponent->text(), field->text());
    Input::KeyDown(Key::Enter);
    Frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Anya\xD0\x96"}));
    // One change for each batch of text, not for each character.
    EXPECT_EQ(changes.size(), 2u);
    // A desktop raises no keyboard events by itself.
    EXPECT_EQ(keyboard, 0);
    // These events are static and the handlers refer to a local counter, so they must not outlive
    // the test.
    InputField::onKeyboardShown.Remove(k1);
    InputField::onKeyboardHidden.Remove(k2);
}

TEST_F(WidgetTest, TogglesInAGroupSwitchEachOtherOff) {
    auto* holder = RectTransform::Create("Group", root->node());
    auto* group = holder->node()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        auto* b = Box("Toggle", root->node(), {float(i) * 100, 0, 80, 80});
        auto* t = b->node()->AddComponent<Toggle>();
        auto* check = RectTransform::Create("Check", b->node());
        t->graphic = check->node()->AddComponent<engine::ui::Image>();
        t->group = group;
        toggles.push_back(t);
    }
    toggles[0]->SetIsOn(true);
    std::vector<bool> seen;
    // Added after the first SetIsOn, so only the switch-off caused by the second toggle is
    // recorded.
    toggles[0]->onValueChanged.Add([&](bool on) { seen.push_back(on); });
    Tap({140, 360});  // the second
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_FALSE(toggles[0]->graphic->enabled());
    EXPECT_EQ(seen, (std::vector<bool>{false}));
    Tap({140, 360});  // the one that is on stays on
    EXPECT_TRUE(toggles[1]->isOn());
}
