#include "game/scenes/PromptDialogsConfig.h"

#include "engine/platform/ConfigRead.h"
#include "engine/platform/Fields.h"

namespace game::scenes {

// The field lists, defined beside their only reader so that the record headers do without them.
VELMO_FIELDS_OF(PromptCard, color, shows, likes)
VELMO_FIELDS_OF(PromptDialogsConfig, rateUsHeight, starCount, starFontSize, starSpacing, starColor,
                starFilledColor, starGlyph, closeSize, feedbackHeight, feedbackAccent, tikTokHeight,
                cardWidth, cardHeight, cardSpacing, counterFontSize, counterColor, tikTokAccent, cards)

bool PromptDialogsConfig::LoadAssets() {
    return engine::Config::Read("PromptDialogsConfig", *this);
}

}  // namespace game::scenes

VELMO_CONFIG_READ(game::scenes::PromptDialogsConfig)
