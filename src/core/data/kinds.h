#pragma once

#include "engine/base/enum.h"

// The enumerations of stage files. Files hold the members' names, misspelt ones too.

namespace velmorra {

/// `CondItem_Last` only marks the end of the special pieces.
VELMORRA_ENUM(ItemType, None = -1, Normal, Line_X, Line_Y, Line_C, Bomb, Rainbow, Butterfly, CondItem_Last,
              Donut = 20, Spiral, JellyBear, TimeBomb, Mystery = 30, Chameleon, JellyMon = 35, Ghost,
              Key = 40, BonusCross = 90, BonusBomb, Misson_Food1 = 100, Misson_Food2, Misson_Food3,
              Misson_Food4, Misson_Food5, Misson_Food6);

/// `Rnd` asks for a colour of the stage's pool; no piece keeps it.
VELMORRA_ENUM(ColorType, None, RED, YELLOW, GREEN, BLUE, PURPLE, ORANGE, Rnd);

/// Kinds below zero lie over the piece, the others under it or in its place.
VELMORRA_ENUM(PanelType, Lolly_Cage = -10, Ice_Cage = -11, Bottle_Cage = -12, Creator_Food = -20,
              Creator_Sprial = -21, Creator_TimeBomb = -22, Creator_Food_Sprial = -23,
              Creator_Food_TimeBomb = -24, Creator_Sprial_TimeBomb = -25, Creator_Key = -26,
              Creator_Key_Food = -27, Creator_Key_TimeBomb = -28, Warp_In = -30, Warp_Out = -31,
              FoodArrive = -32, JellyBearStart = -33, Fixed_Block = 19, Bread_Block, IceCream_Creator,
              IceCream_Block, ConveyerBelt, Cake_A, Cake_B, Cake_C, Cake_D, Cracker, S_Tree, MagicColor, Ring,
              JewelTree_A, JewelTree_B, JewelTree_C, JewelTree_D, Wafer_floor = 80, Jam, Creator_Empty = 90,
              Default_Full = 100, Default_Empty, Default_Default);

/// The side that a cell's pieces come from. `List` marks a cell where gravity starts.
VELMORRA_ENUM(DROP_DIR, U, D, L, R, List);

VELMORRA_ENUM(MissionType, OrderN, OrderS, Wafer, Food, Bear, IceCream, Jam);

/// The colours have the numbers of `ColorType`.
VELMORRA_ENUM(MissionKind, None, Red, Yellow, Green, Blue, Purple, Orange, Donut, Spiral, Bread, LollyCage,
              IceCage, Cracker, Bottle, S_Tree, Line, Line_Line, Cross, Cross_Line, Cross_Cross, Bomb,
              Bomb_Line, Bomb_Cross, Bomb_Bomb, Rainbow, Rainbow_Line, Rainbow_Cross, Rainbow_Bomb,
              Rainbow_Rainbow, TimeBomb, Wafer, StrawberryCake, ChocolatePiece, MintCake, Parfait, WhiteCake,
              Hamburger, Bear, IceCream, Jam);

VELMORRA_ENUM(ConveyerBeltType, Start, Mid, End);
/// Clockwise, so opposite sides differ by 2.
VELMORRA_ENUM(ConveyerBeltDir, Left, Top, Right, Bottom);

/// The rows and columns of the mystery piece's weight table.
VELMORRA_ENUM(MysterySettingType, Mystery_Basic, Mystery_Easy, Mystery_Normal, Mystery_Hard, Mystery_Candy,
              Mystery_Special, Mystery_Icecream, Mystery_IceCreamCreator, Mystery_Bear, Mystery_Last_Test);
VELMORRA_ENUM(MysteryItemType, Normal, Line, Bomb, XLine, Rainbow, Normal_Ice, Line_Ice, Bomb_Ice, XLine_Ice,
              Rainbow_Ice, Bread1, Bread2, Bread3, Bread4, Bread5, IceCream, JellyBear, Spiral, TimeBomb,
              Normal_Lolly, Chameleon, Last);

/// The rows and columns of the candy tree's weight table.
VELMORRA_ENUM(S_TreeSettingType, Basic, Easy, Normal, Hard, Last_Test);
VELMORRA_ENUM(S_TreeItemType, Normal, Line_X, Line_Y, Line_C, Bomb, Rainbow, Donut, Spiral, JellyBear,
              TimeBomb, Mystery, Chameleon, JellyMon, Ghost, Key, Last);

}  // namespace velmorra
