#pragma once
// What the catalogue loader hands its outcomes to: GameManager (through its data half).

namespace game::remote {

class IItemsDataLoader {
public:
    virtual ~IItemsDataLoader() = default;
    // The first outcome of the process: the cached copy, else the built-in catalogue.
    virtual void LoadLocalItemsData() = 0;
    // A later successful download.
    virtual void UpdateItemsData() = 0;
};

}  // namespace game::remote
