/*
 * Tells regular collections from temporary ones by the explicit values 0 and 2; 1 names no type.
 */
#pragma once

namespace game::model {

enum class CollectionType { Regular = 0, Temporary = 2 };

}  // namespace game::model
