/*
 * Holds menu sizes, mostly as Long and Wide pairs, and picks one of each pair by the tablet state.
 * The size getters follow the flag given to SetTabletState, while IsTablet and GetGridItemsDelta
 * ask the GameConfig. The two sources are set separately, so changing one leaves the other as it
 * was.
 */
#pragma once
// Menu layout sizes for a long (phone) and a wide (tablet) screen, read from "MenuSizesConfig".

namespace game::configs {

class GameConfig;

class MenuSizesConfig {
public:
    float promoPanelHeightLong = 725, promoPanelHeightWide = 625;
    float promoCenterPanelSpacingLong = 160, promoCenterPanelSpacingWide = 192;
    float promoButtonsWidthLong = 579, promoButtonsWidthWide = 665;
    int promoButtonsPaddingLeftLong = -45, promoButtonsPaddingLeftWide = -85;
    float collectionBackWidthLong = 1420, collectionBackWidthWide = 1580;
    int itemsGridSidePaddingLong = 55, itemsGridSidePaddingWide = 236;
    int itemsGridCellSizeLong = 510, itemsGridCellSizeWide = 450;
    float nonNotchDevicesYOffset = 0;
    float tabletWideYOffset = 0;

    // The return type is deduced, so a caller must come after the definition in the same
    // translation unit.
    static inline auto Fields();  // in game/configs/MenuSizesConfig.cpp

    // Editor values from the "MenuSizesConfig" asset; missing ones keep their defaults.
    bool LoadAssets();

    // The config whose isTablet IsTablet and GetGridItemsDelta read.
    void SetGameConfig(const GameConfig* config) { gameConfig_ = config; }
    // Until this is called the size getters return the Long values.
    void SetTabletState(bool isTablet) { isTablet_ = isTablet; }

    float promoPanelHeight() const { return isTablet_ ? promoPanelHeightWide : promoPanelHeightLong; }
    float promoCenterPanelSpacing() const {
        return isTablet_ ? promoCenterPanelSpacingWide : promoCenterPanelSpacingLong;
    }
    float promoButtonsWidth() const { return isTablet_ ? promoButtonsWidthWide : promoButtonsWidthLong; }
    int promoButtonsPaddingLeft() const {
        return isTablet_ ? promoButtonsPaddingLeftWide : promoButtonsPaddingLeftLong;
    }
    float collectionBackWidth() const {
        return isTablet_ ? collectionBackWidthWide : collectionBackWidthLong;
    }
    int itemsGridSidePadding() const {
        return isTablet_ ? itemsGridSidePaddingWide : itemsGridSidePaddingLong;
    }
    int itemsGridCellSize() const { return isTablet_ ? itemsGridCellSizeWide : itemsGridCellSizeLong; }
    // Difference in promo panel height from the phone layout: 625 - 725 = -100 on a tablet with
    // the defaults.
    float extraOffset() const { return isTablet_ ? promoPanelHeightWide - promoPanelHeightLong : 0.0f; }

    bool IsTablet() const;
    int GetGridItemsDelta() const;

private:
    // Not owned, so the config must outlive this object or be replaced through SetGameConfig.
    const GameConfig* gameConfig_ = nullptr;
    bool isTablet_ = false;
};

}  // namespace game::configs
