#pragma once

#include <string>
#include <vector>

namespace velmorra {

/// What is wrong with a board that has handed the turn to the player, one line each: a busy cell, a piece
/// that is hidden, off its cell, owned twice or by no cell, or a live counter that differs from the board.
/// Empty for a sound board, and whenever it is not the player's turn.
std::vector<std::string> FindBoardFaults();

}  // namespace velmorra
