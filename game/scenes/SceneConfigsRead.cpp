// The reading of the scene builders' layout records, instantiated once here so that the builders
// read them through Config.h without the JSON library.
#include "engine/platform/ConfigRead.h"
#include "engine/platform/Fields.h"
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

namespace game::scenes {

// The field lists, defined beside their only reader so that the record headers do without them.
VELMO_FIELDS_OF(ColorToolsConfig, openSize, openTop, openRight, panelWidth, panelHeight, panelColor,
                backdropColor, textColor, titleFontSize, wheelSize, wheelPictureSize, knobSize, knobRingColor,
                sliderWidth, sliderHeight, sliderGap, handleSize, labelFontSize, finalSize, buttonWidth,
                buttonHeight, buttonFontSize, addColor, closeColor, buttonTextColor, loupeSize, loupeRing,
                loupeRingColor, loupeEdge, loupeEdgeColor, offsetTap)
VELMO_FIELDS_OF(ColoringSceneSplash, burstCount, lifeMin, lifeMax, speedMin, speedMax, gravity, drag, sizeMin,
                sizeMax, endSize, fadePower, softness)
VELMO_FIELDS_OF(ColoringSceneConfig, testCollectionId, testAssetName, referenceResolution, matchWidthOrHeight,
                cameraDepth, backgroundColor, plateColor, plateDepth, plateLayer, tapPickOffset, splash,
                splashDepth, splashPoolCapacity, splashScale, backText, backWidth, backHeight, backMargin,
                backFontSize, backColor, backTextColor, zoomOutTerm, zoomOutWidth, zoomOutHeight,
                zoomOutMargin, zoomOutColor, tutorialText, tutorialButtonText, tutorialDim, tutorialTextColor,
                tutorialFontSize, tutorialButtonWidth, tutorialButtonHeight, dissolveTweenTime,
                reproduceLayerDuration, showingFinalScreenTime, dissolveEdge, textureTiling, previewSize,
                previewBackground)
VELMO_FIELDS_OF(CommunityUiConfig, backdropColor, panelColor, textColor, mutedTextColor, accentColor,
                secondaryColor, buttonTextColor, overlayColor, cellColor, badgeColor, titleFontSize, fontSize,
                smallFontSize, buttonHeight, closeSize, menuPanelSize, menuMainImageSize, menuCellSize,
                finishPanelSize, finishMainImageSize, finishCellSize, cellSpacing, cellBorder,
                finishButtonSize, finishButtonColor, bubbleTweenTime, necessaryProgressToPublish, toastColor,
                toastSuccessColor, toastFailedColor, toastSize)
VELMO_FIELDS_OF(FinishConfettiBurst, position, color)
VELMO_FIELDS_OF(FinishScreenConfig, referenceResolution, matchWidthOrHeight, sortingOrder, backgroundColor,
                textColor, finishTextureSize, pictureSize, framePadding, frameColor, middlePanelHeight,
                middlePanelStartY, playButtonSize, playButtonColor, shineWidth, shineColor, topBarHeight,
                titleFontSize, titleTerm, bottomPanelHeight, bottomPanelColor, buttonWidth, buttonHeight,
                buttonSpacing, buttonFontSize, buttonColor, accentColor, buttonTextColor, nextPanelMargin,
                nextPanelHeight, nextPanelColor, nextHeaderHeight, nextArrowSize, nextArrowColor, nextColumns,
                nextGridPadding, nextItemSize, nextItemSpacing, nextFontSize, nextItemColor, nextOverlayColor,
                loadingCircleSize, loadingCircleThickness, loadingCircleColor, loadingCircleTurnSeconds,
                nextAdIconSize, nextAdIconColor, confettiTextureHeight, confettiLayer, confettiWorldX,
                confettiViewSize, confettiBurstCount, confettiLifeMin, confettiLifeMax, confettiSpeedMin,
                confettiSpeedMax, confettiGravity, confettiDrag, confettiSizeMin, confettiSizeMax,
                confettiEndSize, confettiFadePower, confettiSoftness, confetti, toastWidth, toastHeight,
                toastFontSize, toastColor, toastSuccessColor, toastFailedColor, shareImageSize,
                doneButtonSize, doneButtonPosition, doneFontSize, doneButtonColor)
VELMO_FIELDS_OF(FreeModePaletteConfig, palettesFile, bannerSpace, pagesHeight, stripHeight, tabsHeight,
                toolsHeight, panelColor, lineColor, swatchSize, swatchSpacing, centerOuterSize,
                centerInnerSize, centerOuterColor, centerInnerColor, referenceWidth, cellWidth,
                stripSnapSpeed, cellImageWidth, cellImageHeight, cellSelectGrow, cellWideSelectGrow,
                cellSideStep, cellWideSideStep, cellFontSize, cellTextColor, cellOutlineColor,
                cellOutlineWidth, tabFontSize, tabSelectedColor, tabDeselectedColor, tabTerms, tabSpacing,
                tabIconSize, tabIconWidth, tabIconColorFrom, tabIconColorTo, myColorsContentWidth,
                phoneSelectedWidthFactor, tabletWidthFactor, wideTabletPadding, slimTabletPadding,
                stripsTabletScaleX, cellTabletLabelScaleX, cellTabletTextureScaleY, toolWidth, toolSpacing,
                toolFontSize, toolColor, toolActiveColor, toolTextColor, toolTerms, sizeButton, sizeSpacing,
                sizePanelColor, sizeDotColor, sizeActiveColor, phoneMatch, tabletMatch)
VELMO_FIELDS_OF(PromoPageConfig, type, title, text, color, textColor, buttonText, googlePlayAppId,
                instagramUrl, tikTokUrl)
VELMO_FIELDS_OF(MenuPanelsConfig, whMatch, tabletSideOffset, promoHeight, promoMargin, timeToAutoScrollPages,
                promoTitleFontSize, promoTitleFontSizeShort, promoTextFontSize, promoButtonFontSize,
                promoButtonSize, promoButtonColor, promoButtonTextColor, dotSize, dotSpacing, dotColor,
                dotOnColor, promoPages, cornerButtonSize, cornerButtonFontSize, cornerButtonColor,
                cornerButtonTextColor, profileButtonText, settingsButtonText, tabsHeight, tabTitles,
                tabFontSize, tabsColor, tabActiveColor, tabInactiveColor, tabUnderline, pointerSize,
                pointerColor, scrollbarHeight, scrollbarColor, scrollbarHandleColor, profileBackground,
                profileBarHeight, profileTitle, backText, shareText, avatarSize, avatarFrameColor,
                defaultAvatarColor, chooseAvatarText, nameFontSize, namePlaceholder, nameColor,
                nameRenameColor, placeholderColor, likesLabel, likesFontSize, likesColor, profileTabTitles,
                galleryCellSize, galleryCellSpacing, galleryColumns, galleryCellColor, galleryEmptyText,
                publicationsEmptyText, avatarSelectorTitle, avatarSelectorEmptyText, closeText, backdropColor,
                settingsSize, settingsColor, settingsTitle, settingsFontSize, settingNames, switchSize,
                knobSize, trackColor, switchOnColor, knobColor, switchTextOn, switchTextOff, switchTextColor,
                privacyText, linkColor, doneText, buttonColor, buttonTextColor, buttonSize)
VELMO_FIELDS_OF(MenuSceneConfig, referenceResolution, matchWidthOrHeight, backgroundColor, headerHeight,
                headerColor, headerTextColor, appTitle, appTitleFontSize, arrowSize, arrowFontSize,
                pageTitleHeight, pageTitleFontSize, pageTitleColor, pageHint, pageHintFontSize, pageHintColor,
                cellsPerRowPhone, cellsPerRowTablet, cellSpacing, topSpacing, myGalleryTopSpacing,
                bottomPadding, snapSeconds, flickSpeed, cellColor, overlayColor, errorColor, errorMarkColor,
                cellBorder, badgeHeight, badgeFontSize, adBadgeText, adBadgeColor, newBadgeText,
                newBadgeColor, progressBadgeColor, yourArtText, publishedText, badgeTextColor, likesColor,
                myGalleryEmptyText, communityEmptyText, markerFontSize, markerColor, refreshText,
                downloadText, buttonColor, buttonTextColor, buttonSize, buttonFontSize)
VELMO_FIELDS_OF(PrepareSceneConfig, windowTitle, referenceResolution, matchWidthOrHeight, cameraDepth,
                pictureMargin, backgroundColor, highlightColor, panelHeightShare, panelColor, stripHeight,
                stripButtonSize, stripSpacing, stripPadding, numberFontSize, progressFontSize, progressColor,
                selectedMarkerHeight, selectedMarkerColor, fieldWidth, fieldHeight, buttonWidth, rowSpacing,
                fieldFontSize, fieldColor, fieldTextColor, buttonColor, buttonTextColor, fromPlaceholder,
                toPlaceholder, blackPlaceholder, swapText, blackText, statusFontSize, statusColor, helpText,
                previewInsetSize)
VELMO_FIELDS_OF(PreprocessingSceneConfig, moveStep, zoomStep, minOrthographicSize, resetPosition,
                resetOrthographicSize, patternScale, dissolveEdge, labelFontScale, labelBold,
                labelOutlineShare, labelOutlineColor)
VELMO_FIELDS_OF(StartSceneConfig, referenceResolution, matchWidthOrHeight, sortingOrder, skipInEditor,
                logoAnimationSec, imageHidingTime, imageHidingDelay, splashBackground, logoText, logoFontSize,
                logoColor, taglineText, taglineFontSize, taglineColor, loadingText, loadingFontSize,
                loadingColor, transitionColor, loadAdText, loadAdFontSize, loadAdColor)

}  // namespace game::scenes

// Each line provides the one read of a top-level layout record, so a builder that includes only
// Config.h, such as StartScene.cpp, gets its definition from here when the program links. A new
// record needs both a field list above and a line here. The lists have to come first, because a
// Fields() declared with an auto return type can't be used before its definition.
// ColoringSceneSplash, FinishConfettiBurst and PromoPageConfig have a field list but no line here,
// so this block gives them no read of their own as a whole section.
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
