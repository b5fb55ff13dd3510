#pragma once
// The editions whose data folders the community service keeps. Own is this edition's folder reached
// through its own lists; the others mark pictures that came through a sibling's "cross_hub" list.
namespace game::community {

enum class Hub {
    Own,
    Quabel,
    Dorsel,
    Nimra,
    Tavrin,
    Wendrit,
    Torvik,
    Ostrel3D,
    Quabel3D,
};

}  // namespace game::community
