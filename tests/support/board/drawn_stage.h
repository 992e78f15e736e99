#pragma once

#include <string>
#include <string_view>

#include "core/data/stage.h"

namespace velmorra {

/// A stage drawn as text: a row a line, a word a cell, from the top left corner. All other cells are holes.
///
///     r   g-        ?+ice2   _
///     bT  .+wafer1  bread3   1+exit
///
/// A word is a piece, layers, or both, joined by '+'.
/// - Colours: r y g b p o, and ? for any. Alone it is an ordinary piece; else follows one of - row clearer,
///   | column clearer, x cross, * bomb, f butterfly, B bear, T time bomb, M mystery, C chameleon, J jelly
///   monster, K key.
/// - Without a colour: @ rainbow, G ghost, D donut, S spiral, 1 to 6 foods, . no piece, _ a hole.
/// - Layers, with their hit points or colour's number: lolly ice bottle bread cream cracker tree ring wafer
///   cakeA..cakeD jewelA..jewelD jam magic wall source exit den; warpin and warpout with their number; the
///   creators feeder, mkfood, mkspiral, mkbomb, mkkey and mkkeyfood.
/// - beltSLR is a belt's Start (Mid, End), in at the Left (Top, Right, Bottom) and out at the Right.
/// - fromL, fromUL and so on give the sides that pieces come from; list marks a start of gravity.
///
/// Nothing spawns, all colours are in the pool, there are 30 moves, and the one goal is out of reach.
Stage DrawStage(std::string_view drawing);

/// Columns and rows of a drawing.
Point SizeOf(std::string_view drawing);

/// The top left cells of the board in play, in the same words: pieces and stacks, without markers.
std::string DrawBoard(Point size);

/// A drawing with single blanks between words and " / " between rows, which is how `DrawBoard` writes.
std::string Tidy(std::string_view drawing);

/// Replaces the goals, and switches on their families.
void SetGoals(Stage& stage, const std::vector<MissionInfo>& goals);

}  // namespace velmorra
