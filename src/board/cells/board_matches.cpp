/*
 * Finds pieces of one color in lines and squares around a cell, without changing the board. The
 * line searches step outward until a cell cannot join the run and leave the starting cell out of
 * the result, whereas CollectLine and Find2X2Match include it. Lines test with CanJoinRun, but the
 * square compares colors only.
 */
#include "board/cells/board.h"

namespace velmorra {
namespace {

/// A line of three is a piece and two partners.
constexpr int kPartners = 2;

}  // namespace

int Board::CountRun(ColorType color, SQR_DIR dir) const {
  int length = 0;
  for (const Board* bd = Neighbor(dir); bd && bd->CanJoinRun(color); bd = bd->Neighbor(dir)) ++length;
  return length;
}

void Board::FindMatches_Dir_Recursive(ColorType color, std::vector<Board*>& list, SQR_DIR dir) const {
  for (Board* bd = Neighbor(dir); bd && bd->CanJoinRun(color); bd = bd->Neighbor(dir)) list.push_back(bd);
}

// One partner on the left and one on the right make 1 + 1 = 2, which is enough. One on the left
// and one above do not, because the axes are summed apart.
bool Board::IsInLine() const {
  if (!IsItemMatch()) return false;
  const ColorType color = m_Item->m_Color;
  return CountRun(color, SQR_DIR::LEFT) + CountRun(color, SQR_DIR::RIGHT) >= kPartners ||
         CountRun(color, SQR_DIR::TOP) + CountRun(color, SQR_DIR::BOTTOM) >= kPartners;
}

std::vector<Board*> Board::FindLine(SQR_DIR first, SQR_DIR second, int matches) const {
  std::vector<Board*> line;
  if (!IsItemMatch()) return line;
  FindMatches_Dir_Recursive(m_Item->m_Color, line, first);
  FindMatches_Dir_Recursive(m_Item->m_Color, line, second);
  // A run that is too short gives an empty list, so callers need not check the length again.
  if (std::ssize(line) < matches) line.clear();
  return line;
}

std::vector<Board*> Board::FindMatchesHorizontal() const {
  return FindLine(SQR_DIR::LEFT, SQR_DIR::RIGHT, kPartners);
}

std::vector<Board*> Board::FindMatchesVertical() const {
  return FindLine(SQR_DIR::TOP, SQR_DIR::BOTTOM, kPartners);
}

// Each axis has to reach the number by itself. With matches at 2, two partners across and one
// above return just the two across.
std::vector<Board*> Board::FindMatchesAround(int matches) const {
  std::vector<Board*> found = FindLine(SQR_DIR::LEFT, SQR_DIR::RIGHT, matches);
  for (Board* bd : FindLine(SQR_DIR::TOP, SQR_DIR::BOTTOM, matches)) found.push_back(bd);
  return found;
}

bool Board::CheckSameColor(const Board* bd) const {
  return m_Item && bd && bd->m_Item && bd->m_Item->m_Color == m_Item->m_Color;
}

void Board::FindMatches_X_Recursive(ColorType color, std::vector<Board*>& list) {
  CollectLine(color, list, SQR_DIR::LEFT, SQR_DIR::RIGHT);
}

void Board::FindMatches_Y_Recursive(ColorType color, std::vector<Board*>& list) {
  CollectLine(color, list, SQR_DIR::TOP, SQR_DIR::BOTTOM);
}

void Board::CollectLine(ColorType color, std::vector<Board*>& list, SQR_DIR first, SQR_DIR second) {
  // The list also serves as the record of visited cells, which stops the walk from turning back. A
  // list that already holds this cell therefore gains nothing.
  if (!CanJoinRun(color) || std::ranges::count(list, this) > 0) return;
  list.push_back(this);
  for (SQR_DIR dir : {first, second}) {
    if (Board* next = Neighbor(dir)) next->CollectLine(color, list, first, second);
  }
}

std::vector<Board*> Board::Find2X2Match() {
  for (SQR_DIR across : {SQR_DIR::LEFT, SQR_DIR::RIGHT}) {
    for (SQR_DIR along : {SQR_DIR::TOP, SQR_DIR::BOTTOM}) {
      Board* beside = Neighbor(across);
      // Also proves that the cell exists, which the next line needs to reach the fourth corner.
      if (!CheckSameColor(beside)) continue;
      const std::vector<Board*> square{this, beside, Neighbor(along), beside->Neighbor(along)};
      if (!CheckSameColor(square[2]) || !CheckSameColor(square[3])) continue;

      std::vector<Board*> match = square;
      // Walks the four corners and not the growing match, so the match extends one step beyond the
      // square and no further.
      for (const Board* corner : square) {
        for (SQR_DIR side : kSides) {
          Board* next = corner->Neighbor(side);
          if (CheckSameColor(next) && std::ranges::count(match, next) == 0) match.push_back(next);
        }
      }
      return match;
    }
  }
  return {};
}

}  // namespace velmorra
