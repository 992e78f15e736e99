#pragma once

#include <span>
#include <vector>

#include "playtest/bot/sketch.h"

namespace velmorra::playtest {

struct Move {
  int from = 0;
  int to = 0;
  /// No swap: the full jelly monster on `from` is sent to `to`.
  bool jump = false;
};

/// Every swap that would stand. Each is listed in both directions where the direction matters.
std::vector<Move> FindSwaps(Sketch sketch);
/// Every jump of the first monster that is full.
std::vector<Move> FindJumps(const Sketch& sketch);

/// Plays a move on a sketch, as a player does in their head: roughly, and without the pieces that fall in.
class Forecast {
 public:
  /// Bursts what the move bursts, and lets the rest fall.
  Forecast(const Sketch& before, Move move);

  /// The same for the lines that the fall has made. False when there is none.
  bool Cascade();

  Sketch sketch;

 private:
  Sketch::Square& At(int cell) { return sketch.squares[cell]; }

  // forecast.cpp
  void Swap(Move move);
  void Jump(Move move);
  void TakeLine(int cell);
  void Strike(int cell, bool jam = false);
  void StrikeAround(int cell, ColorType color);
  void Hit(int cell, std::optional<ColorType> beside);
  void Wear(int cell, int layer);
  void Count(MissionKind kind);
  void LayJam(int cell);
  void Fall();
  bool Pull(int cell);

  // forecast_blasts.cpp
  void Fire(int cell, ItemType type);
  void Combine(Move move);
  void FirePair(int cell, ItemType stronger, const Sketch::Piece& weaker);
  void Shoot(int from, Point step, bool jam);
  void Sweep(int centre, std::span<const Point> steps);
  void Blast(int centre, int range);
  void StrikeColor(ColorType color, ItemType turnsInto, bool jam);
  ColorType CommonestColor() const;

  /// The cells that this wave has struck, and those on which it has left a piece.
  std::bitset<Sketch::kCells> done_;
  /// The cells that a piece has fallen into.
  std::vector<int> landed_;
};

/// Whether a swap of the two fires a combination.
bool Combines(const Sketch::Piece& a, const Sketch::Piece& b);

}  // namespace velmorra::playtest
