/*
 * Gives the base catalogue record, polymorphic so that richer records such as LibraryItem can
 * derive from it.
 */
#pragma once
#include <string>

#include "game/model/ItemType.h"

namespace game::model {

// Catalogue record of one picture.
struct Item {
    std::string itemName;
    int categoryId = 0;
    ItemType type = ItemType::Free;
    bool isOffline = false;

    Item() = default;
    explicit Item(std::string name) : itemName(std::move(name)) {}
    // Declaring a destructor suppresses the implicit moves, and declaring moves deletes the
    // implicit copies, so all four are defaulted below.
    virtual ~Item() = default;
    Item(const Item&) = default;
    Item& operator=(const Item&) = default;
    Item(Item&&) = default;
    Item& operator=(Item&&) = default;

    static inline auto Fields();  // in game/model/ModelFields.h
};

}  // namespace game::model
