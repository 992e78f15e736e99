/*
 * Holds a table of offsets for plant pictures, looked up by name. It is built on the first call
 * and the same map is handed out on every later one, so references into it stay valid.
 */
#include "garden/data/plant_position_data.h"

namespace velmorra {

const PlantPositionData::Positions& PlantPositionData::positions() {
  // The keys view string literals, which outlive the map. They must match exactly, capitals and
  // spaces included, as in "Jelly bean Tree". A map built from a list keeps one entry per key, so
  // a repeated name would not add a second set. The three offsets follow the picture numbers,
  // which start at 1 while the array starts at 0: "Candy Canes" at level 12 uses picture 2, whose
  // offset is entry 1, {-11, -33}.
  static const Positions table{
      {"Cherry Pop", {{{1.4, -33}, {0, -33}, {10, -33}}}},
      {"Candy Canes", {{{-3.2, -33.5}, {-11, -33}, {-3, -33}}}},
      {"Tulip Candy", {{{-3.2, -33.5}, {-11, -33}, {3, -33}}}},
      {"Gummy Hearts", {{{3, -33.5}, {-6, -33}, {-3, -33}}}},
      {"Marshmallow", {{{0, -33}, {-3, -33}, {-5, -33}}}},
      {"Sour Watermelon", {{{0, -33}, {3, -33}, {-7, -33}}}},
      {"Gummy Rings", {{{1.4, -33}, {-13.66, -33}, {0, -33}}}},
      {"Jello Tree", {{{1.4, -33}, {-8, -33}, {0, -33}}}},
      {"Whistle Candy", {{{1.4, -33}, {-8, -33}, {0, -33}}}},
      {"Rainbow Sticks", {{{0, -33}, {3, -33}, {-3, -33}}}},
      {"Macaron Tree", {{{0, -33}, {-3, -33}, {-12, -33}}}},
      {"Pop Head", {{{0, -33}, {1.68, -33}, {-9.5, -33}}}},
      {"Flower Mint", {{{0, -33}, {-3, -33}, {4, -33}}}},
      {"Ice Rockets", {{{0, -33}, {-3, -33}, {4, -33}}}},
      {"Choco Bar", {{{0, -33}, {-11, -33}, {11, -33}}}},
      {"Ice Mint", {{{0, -33}, {-16, -33}, {16, -33}}}},
      {"Pudding Bonsai", {{{0, -33}, {1.8, -33}, {-3, -33}}}},
      {"Donut Tree", {{{0, -33}, {-5, -32}, {-3.13, -33}}}},
      {"Gummy Bonsai", {{{0, -33}, {5, -32}, {0, -33}}}},
      {"Choco Marshmallow", {{{0, -33}, {8, -32}, {3, -33}}}},
      {"Mint Lollipop", {{{0, -33}, {-4.5, -33}, {0, -33}}}},
      {"Jelly bean Tree", {{{0, -33}, {-3, -33}, {3, -33}}}},
      {"Cotton Candy", {{{0, -33}, {0, -33}, {10, -33}}}},
      {"Choco Truffle", {{{1.4, -33}, {21, -33}, {-10.5, -33}}}},
      {"Candy Apple", {{{-3, -33}, {5.5, -33}, {0, -33}}}},
      {"Fruit Icepop", {{{1.4, -33}, {3, -33}, {-10.5, -33}}}},
      {"Cheesecake Tree", {{{1.4, -33}, {0, -33}, {0, -33}}}},
      {"Toffee Forest", {{{1.4, -33}, {-3, -33}, {0, -33}}}},
      {"Mocha Choco", {{{0, -34}, {2, -32}, {-1.5, -32}}}},
      {"Corn and Cherry", {{{0, -34}, {-3, -32}, {0, -32}}}},
      {"Strawberry Donut", {{{0, -33}, {10.8, -32}, {-3.13, -33}}}},
      {"Cookie Tree", {{{0, -33.5}, {-2.7, -33}, {17.45, -35}}}},
  };
  return table;
}

}  // namespace velmorra
