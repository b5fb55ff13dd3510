/*
 * Turns the numbers table into text labels in the scene and back again. Init builds a label for
 * each layer the picture data lists under a colour, and _numberTexts keeps them by layer index.
 * That index is the id the other methods take, so a slot without a label stays in place as an
 * empty reference and is skipped or answered with zero.
 */
#include "game/prep/NumbersManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/geometry/ColoringConsts.h"

namespace game::prep {

namespace {
constexpr const char* kTag = "[Numbers] ";
}

void NumbersManager::Init(const NumbersData& numbers, const ByNumbersData& data) {
    // Old nodes must go first: the assign below would drop the references and leave the nodes in
    // the scene.
    RemoveAllNumbers();
    _numberTexts.assign(static_cast<size_t>(data.activeLayersCount()), {});
    const auto colorCount = static_cast<int>(data.GetUniqueColors().size());
    for (int k = 0; k < colorCount; ++k) {
        for (int layer : data.GetCurrentLayersById(k)) {
            // A layer beyond the numbers table has no position to use, so its slot stays empty.
            if (layer < 0 || layer >= static_cast<int>(numbers.data.size())) {
                engine::Log::Warning(std::string(kTag) + "Layers length more than numbers, id = " + std::to_string(layer));
                continue;
            }
            const NData& entry = numbers.data[static_cast<size_t>(layer)];
            const NumberLabel* tmpl = numberTemplate.get();
            engine::Node* n = tmpl ? engine::Node::Clone(tmpl->node(), node()) : engine::Node::Create("", node());
            n->SetName(std::to_string(layer));
            // Activated explicitly, as the template itself is kept inactive.
            n->SetActive(true);
            n->SetLocalPosition({entry.position.x, entry.position.y, kLabelDepth});
            auto* label = tmpl ? n->GetComponent<NumberLabel>() : n->AddComponent<NumberLabel>();
            const engine::Vec2 box = tmpl ? tmpl->boxSize : engine::Vec2{1, 1};
            // k counts from 0 but palette numbers from 1, so the layers of colour 2 read "3".
            label->text = std::to_string(k + 1);
            label->boxSize = {box.x * entry.scale, box.y * entry.scale};
            label->color = geometry::ColoringConsts::NumberDefaultColor32;
            _numberTexts[static_cast<size_t>(layer)] = label;
        }
    }
}

// Switches each label's own node: with criteria 0.5 a box 0.4 wide is hidden and one 0.5 wide is
// shown.
void NumbersManager::UpdateNumbersVisible(float criteria) {
    for (auto& label : _numberTexts)
        if (auto* l = label.get()) l->node()->SetActive(l->boxSize.x >= criteria);
}

void NumbersManager::SetNumbersShown(bool shown) {
    node()->SetActive(shown);
}

bool NumbersManager::numbersShown() const {
    return node()->activeSelf();
}

void NumbersManager::HighlightNumbers(const std::vector<int>& layers) {
    // Resetting all labels first clears the previous selection, which is not remembered anywhere.
    for (auto& label : _numberTexts)
        if (auto* l = label.get()) l->color = geometry::ColoringConsts::NumberDefaultColor32;
    for (int layer : layers) {
        NumberLabel* l = layer >= 0 && layer < static_cast<int>(_numberTexts.size())
                             ? _numberTexts[static_cast<size_t>(layer)].get()
                             : nullptr;
        if (!l) {
            engine::Log::Warning(std::string(kTag) + "Something went wrong on HighlightNumbers at " + std::to_string(layer));
            continue;
        }
        l->color = geometry::ColoringConsts::NumberHighlightColor32;
    }
}

void NumbersManager::RemoveNumber(int id) {
    if (id < 0 || id >= static_cast<int>(_numberTexts.size())) return;
    if (auto* l = _numberTexts[static_cast<size_t>(id)].get()) engine::Node::Destroy(l->node());
    // The slot is emptied, not erased, or every later label would answer to the wrong layer.
    _numberTexts[static_cast<size_t>(id)] = {};
}

engine::Vec3 NumbersManager::GetNumberPosition(int id) const {
    if (id < 0 || id >= static_cast<int>(_numberTexts.size())) return {};
    const auto* l = _numberTexts[static_cast<size_t>(id)].get();
    return l ? l->node()->position() : engine::Vec3{};
}

void NumbersManager::RemoveAllNumbers() {
    for (auto& label : _numberTexts)
        if (auto* l = label.get()) engine::Node::Destroy(l->node());
    // No slots remain, so ToNumbers returns an empty table until the next Init.
    _numberTexts.clear();
}

std::vector<NData> NumbersManager::ToNumbers() const {
    std::vector<NData> out(_numberTexts.size());
    for (size_t i = 0; i < _numberTexts.size(); ++i)
        if (const auto* l = _numberTexts[i].get()) {
            const engine::Vec3 p = l->node()->position();
            // Depth is dropped because Init sets it again; a label at (3, 2) with a box 0.4 wide
            // gives {{3, 2}, 0.4}.
            out[i] = {{p.x, p.y}, l->boxSize.x};
        }
    return out;
}

}  // namespace game::prep
