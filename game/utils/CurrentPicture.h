#pragma once
// The picture being opened or coloured. It lives here so the path helpers need nothing above utils;
// core::GameSessionData::CollectionId and ::Item name the same two values.
#include <memory>

namespace game::model {
struct Item;
}

namespace game::utils {

struct CurrentPicture {
    static inline int collectionId = 0;
    static inline std::shared_ptr<model::Item> item;
};

}  // namespace game::utils
