#include "game/coloring/TouchCameraConfig.h"

#include "engine/platform/ConfigRead.h"
#include "engine/platform/Fields.h"

namespace game::coloring {

// The field list, defined beside its only reader so that the record header does without it.
VELMO_FIELDS_OF(TouchCameraConfig, clickDurationThreshold, doubleclickDurationThreshold, longTapProgressDelay,
                tiltMoveDotTreshold, tiltHorizontalDotThreshold, dragStartDistanceThresholdRelative,
                longTapStartsDrag, camOverzoomMargin, camOverdragMargin, camFollowFactor, autoScrollDamp,
                zoomBackSpringFactor, dragBackSpringFactor, autoScrollVelocityMax, dampFactorTimeMultiplier,
                focusSeconds, longTapRingSize, longTapRingThickness, longTapRingColor, longTapRingTrackAlpha)

TouchCameraConfig TouchCameraConfig::Load() {
    TouchCameraConfig c;
    engine::Config::Read("TouchCameraConfig", c);
    return c;
}

}  // namespace game::coloring

VELMO_CONFIG_READ(game::coloring::TouchCameraConfig)
