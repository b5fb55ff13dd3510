#pragma once
// The number labels of a by-numbers picture, one per layer that still has to be coloured, each
// showing its colour's number. Labels sit under this manager's node at (x, y, -5) with a box of
// the template's size times their scale; the template box is 1 x 1, so a saved box width is the
// label's scale and the numbers file reads back unchanged.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/prep/ByNumbersData.h"
#include "game/prep/NumberLabel.h"
#include "game/prep/NumbersData.h"

namespace game::prep {

class NumbersManager : public engine::Component {
public:
    static constexpr float kLabelDepth = -5.0f;
    // An inactive label every label is cloned from (font, colours' layer, its 1 x 1 box); without
    // one, a plain label of that box.
    engine::Ref<NumberLabel> numberTemplate;

    void Init(const NumbersData& numbers, const ByNumbersData& data);
    // A label is shown exactly when its box width is not below criteria.
    void UpdateNumbersVisible(float criteria);
    // Shows or hides every label at once (a preview with or without the numbers); the labels and
    // their own visibility stay as they are.
    void SetNumbersShown(bool shown);
    bool numbersShown() const;
    // Every label in the default colour, the listed layers' labels in the highlight colour.
    void HighlightNumbers(const std::vector<int>& layers);
    void RemoveNumber(int id);
    // World position of layer id's label; zero when it has none.
    engine::Vec3 GetNumberPosition(int id) const;
    void RemoveAllNumbers();
    // One slot per layer, empty where a layer has no label.
    const std::vector<engine::Ref<NumberLabel>>& GetNumbers() const { return _numberTexts; }
    // The labels as a numbers table: one entry per layer slot, {0, 0} and scale 0 for an empty one.
    std::vector<NData> ToNumbers() const;

private:
    std::vector<engine::Ref<NumberLabel>> _numberTexts;
};

}  // namespace game::prep
