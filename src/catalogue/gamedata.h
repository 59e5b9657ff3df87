#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/time.h"

// The content that the games draw from.
namespace fennel::gamedata {

inline constexpr std::array<std::string_view, 8> eggWrappers{"wrap31", "wrap32", "wrap33", "wrap34",
                                                             "wrap35", "wrap36", "wrap37", "wrap38"};

inline constexpr std::array<std::string_view, 2> soundsEggShow{"chicken-elements-fade", "chest-egg-show"};

inline constexpr std::array<std::string_view, 5> balloon_types{"balloons_blue", "balloons_green", "balloons_purple",
                                                               "balloons_red", "balloons_yellow"};
inline constexpr std::array<std::string_view, 5> balloons{
    "balloons_blue.png", "balloons_green.png", "balloons_purple.png", "balloons_red.png", "balloons_yellow.png"};
inline constexpr Time timeToLevelComplete = 9500ms;
inline constexpr Vec2 balloonsVelocity{40, 150};
inline constexpr int numberOfBalloons = 30;
inline constexpr std::array<Vec2, 4> baloonsScale{{{0.7, 0.7}, {0.8, 0.8}, {0.9, 0.9}, {1, 1}}};

// `toy` names the picture in each of the three toy folders, and is the toy's key among those that have been found.
struct Toy {
  std::string_view toy;
};
using ToyPage = std::array<Toy, 9>;

inline constexpr std::array<ToyPage, 6> allToys{{
    {{{"1.png"}, {"2.png"}, {"3.png"}, {"4.png"}, {"5.png"}, {"6.png"}, {"7.png"}, {"8.png"}, {"9.png"}}},
    {{{"10.png"}, {"11.png"}, {"13.png"}, {"14.png"}, {"15.png"}, {"16.png"}, {"17.png"}, {"18.png"}, {"19.png"}}},
    {{{"21.png"}, {"23.png"}, {"27.png"}, {"29.png"}, {"30.png"}, {"34.png"}, {"35.png"}, {"40.png"}, {"43.png"}}},
    {{{"44.png"}, {"45.png"}, {"46.png"}, {"49.png"}, {"52.png"}, {"55.png"}, {"61.png"}, {"62.png"}, {"63.png"}}},
    {{{"64.png"}, {"65.png"}, {"68.png"}, {"72.png"}, {"74.png"}, {"75.png"}, {"81.png"}, {"82.png"}, {"84.png"}}},
    {{{"85.png"}, {"86.png"}, {"87.png"}, {"88.png"}, {"89.png"}, {"90.png"}, {"91.png"}, {"92.png"}, {"93.png"}}},
}};

inline constexpr std::array<std::string_view, 6> animals{"bear.png", "cat.png", "dog.png",
                                                         "fox.png",  "pig.png", "panda.png"};

// A prop's centre is measured from the centre of the content area, where the capsule that wears it stands.
struct Prop {
  std::string_view name;
  double x, y;
};

inline constexpr std::array<Prop, 6> props{{
    {"party-hat.png", 8, -178},
    {"crown.png", 0, -160},
    {"glasses.png", 0, -72},
    {"bow-tie.png", 0, 30},
    {"moustache.png", 0, -36},
    {"flower.png", 58, -142},
}};

// Every toy's file name, page by page.
std::vector<std::string> toyNames();

}  // namespace fennel::gamedata
