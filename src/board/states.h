#pragma once

#include "engine/base/enum.h"

namespace velmorra {

/// The steps of a turn. Those from `TimeBomb` to `BearSpawn` run once a move, in this order.
VELMORRA_ENUM(StepType, Wait, Shuffling, Matching, TimeBomb, IceCream, ConveyerBelt, Chameleon, MagicColor,
              BearJump, BearSpawn, Mission, Clear, Fail);

VELMORRA_ENUM(MatchState, PrepareGame, Playing, Shuffling, BonusTime, GameClear, GameFail);

/// What a press on the board does: swap, aim a booster, send the jelly monster, or nothing.
VELMORRA_ENUM(TouchState, Switching, CashItemUse, JellyMonDrop, NotTouch);

VELMORRA_ENUM(FailType, None, Limit_Move, TimeBombOver, ShufflingOver);

VELMORRA_ENUM(MoveAddType, None, Continue, Post);

/// The eight neighbours of a cell.
VELMORRA_ENUM(SQR_DIR, NONE, TOP, BOTTOM, LEFT, RIGHT, TOPRIGHT, TOPLEFT, BOTTOMLEFT, BOTTOMRIGHT);

constexpr SQR_DIR kSides[] = {SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::LEFT, SQR_DIR::RIGHT};

/// For one of the four sides.
constexpr SQR_DIR Opposite(SQR_DIR side) {
  using enum SQR_DIR;
  if (side == TOP || side == BOTTOM) return side == TOP ? BOTTOM : TOP;
  return side == LEFT ? RIGHT : LEFT;
}

}  // namespace velmorra
