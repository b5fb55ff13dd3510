/*
 * Builds the data half and binds the public references to its fields, so data_ must stay the same
 * object for the manager's whole life.
 */
#include "game/core/GameManagerWithData.h"

#include "game/core/GameManagerData.h"

namespace game::core {

template <class T>
GameManagerWithData<T>::GameManagerWithData()
    : data_(std::make_unique<GameManagerData>(&config)),
      itemsData(data_->itemsData),
      ratedImagesData(data_->ratedImagesData),
      publishedImagesData(data_->publishedImagesData) {}

template <class T>
GameManagerWithData<T>::~GameManagerWithData() = default;

template class GameManagerWithData<model::Categories>;

}  // namespace game::core
