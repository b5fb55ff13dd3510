// The reading of the scene builders' layout records, instantiated once here so that the builders
// read them through Config.h without the JSON library.
#include "engine/platform/ConfigRead.h"
#include "game/scenes/ColorToolsConfig.h"
#include "game/scenes/ColoringSceneConfig.h"
#include "game/scenes/CommunityUiConfig.h"
#include "game/scenes/FinishScreenConfig.h"
#include "game/scenes/FreeModePaletteConfig.h"
#include "game/scenes/MenuPanelsConfig.h"
#include "game/scenes/MenuSceneConfig.h"
#include "game/scenes/PrepareSceneConfig.h"
#include "game/scenes/PreprocessingSceneConfig.h"
#include "game/scenes/StartSceneConfig.h"

VELMO_CONFIG_READ(game::scenes::ColorToolsConfig)
VELMO_CONFIG_READ(game::scenes::ColoringSceneConfig)
VELMO_CONFIG_READ(game::scenes::CommunityUiConfig)
VELMO_CONFIG_READ(game::scenes::FinishScreenConfig)
VELMO_CONFIG_READ(game::scenes::FreeModePaletteConfig)
VELMO_CONFIG_READ(game::scenes::MenuPanelsConfig)
VELMO_CONFIG_READ(game::scenes::MenuSceneConfig)
VELMO_CONFIG_READ(game::scenes::PrepareSceneConfig)
VELMO_CONFIG_READ(game::scenes::PreprocessingSceneConfig)
VELMO_CONFIG_READ(game::scenes::StartSceneConfig)
