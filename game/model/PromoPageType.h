#pragma once
// Kinds of pages of the menu's promo carousel; the numbers are stored with the page templates.
namespace game::model {

enum class PromoPageType { None = 0, Main = 1, Rate = 2, Recommend = 4, Social = 5 };

}  // namespace game::model
