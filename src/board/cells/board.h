#pragma once

#include <optional>

#include "board/blockers/panel.h"
#include "board/pieces/item.h"
#include "board/states.h"
#include "core/pool/object_pool.h"

namespace velmorra {

class BottleCagePanel;
class ConveyerBeltPanel;
class GravityDisplayer;
class RingPanel;

/// From one cell to the next, in world units.
constexpr float kCellPitch = MatchDefine::BoardWidth;

/// One of the 81 cells: at most one piece, a stack of blockers, and the flags that tell whether it is at
/// rest.
class Board final : public Component, public KeptAcrossStages {
 public:
  // Neighbours and directions (board.cpp). Beyond the edge of the grid there is null.

  int Index() const { return X + MatchDefine::MaxX * Y; }
  bool Equals(const Board* bd) const { return bd && bd->X == X && bd->Y == Y; }
  /// In the world.
  Vec3 GetBoardPos() const { return node().Position(); }

  Board* Neighbor(SQR_DIR dir) const { return neighbors_[static_cast<size_t>(dir)]; }
  Board* Neighbor(DROP_DIR dir) const { return dir == DROP_DIR::List ? nullptr : Neighbor(SideOf(dir)); }
  /// 0 top, 1 bottom, 2 right, 3 left.
  Board* Neighbor(int side) const;
  Board* Top() const { return Neighbor(SQR_DIR::TOP); }
  Board* Bottom() const { return Neighbor(SQR_DIR::BOTTOM); }
  Board* Left() const { return Neighbor(SQR_DIR::LEFT); }
  Board* Right() const { return Neighbor(SQR_DIR::RIGHT); }
  Board* TopLeft() const { return Neighbor(SQR_DIR::TOPLEFT); }
  Board* TopRight() const { return Neighbor(SQR_DIR::TOPRIGHT); }
  Board* BottomLeft() const { return Neighbor(SQR_DIR::BOTTOMLEFT); }
  Board* BottomRight() const { return Neighbor(SQR_DIR::BOTTOMRIGHT); }

  /// This cell and those beyond it up to the edge; at most `rimit` of them when that is above 0.
  std::vector<Board*> GetBoardDir(SQR_DIR dir, int rimit);
  /// The square round this cell, or only its outer ring; top row first.
  std::vector<Board*> GetBoardAround(int range, bool onlyboundary) const;
  /// The same round the block of four whose top left cell this is.
  std::vector<Board*> GetBoardAround2X2(int range, bool onlyboundary) const;

  /// The side that pieces come from now.
  DROP_DIR Drop_Dir() const { return PossibleDrop_Dirs[SeleteDropIndex]; }
  void SetDrop_Dir(DROP_DIR dir);
  /// Whether the cell lies in an enabled column and, where the stage counts rows, in an enabled row.
  bool IsOnSpawnLine(const Stage::SpawnColumns& columns, const Stage::SpawnRows& rows) const;
  bool HasSeveralDropDirs() const { return PossibleDrop_Dirs.size() > 1; }
  Board* Drop() const { return Neighbor(Drop_Dir()); }
  Board* RealDrop() const { return m_IsWarpOutBoard ? m_WarpInBoard : Drop(); }
  /// The neighbour in each drop direction, null ones included.
  std::vector<Board*> Drops() const;
  bool IsFedBy(const Board* bd) const;
  /// The cells beside the feeding one, looking towards the source.
  Board* DropLeft() const;
  Board* DropRight() const;
  /// The neighbours that this cell feeds.
  std::vector<Board*> DropReference() const;
  /// The same for the arrows, which pass through walls but not into an empty creator.
  std::vector<Board*> GravityReference() const;
  /// The cell that supplies this one, through a warp or across holes.
  Board* GetDropBoard() const;
  Board* GetTopBoard() const;
  /// The unit vector towards the source.
  Vec3 GetDropVector() const;
  Vec3 GetWarpDropVector() const;
  /// Where a marker sits on the downstream edge.
  Vec3 GetDropPanelPostion(PanelType type) const;
  void SetDropRotation(Node& marker) const;

  // What the piece allows; false without one

  bool IsItemExist() const { return m_Item != nullptr; }
  bool IsItemMatch() const { return m_Item && m_Item->Match; }
  bool IsItemSwitch() const { return m_Item && m_Item->Switch; }
  bool IsItemDrop() const { return m_Item && m_Item->Drop; }
  bool IsItemBrust() const { return m_Item && m_Item->m_Brust; }
  bool IsItemArountBrust() const { return m_Item && m_Item->ArountBrust; }
  bool IsItemHaveNextItem() const { return m_Item && m_Item->HaveNextItem; }
  bool Holds(ItemType type) const { return m_Item && m_Item->m_ItemType == type; }

  // What the blockers allow

  bool IsPanelItemExist() const { return stack_.flags.ItemExist; }
  bool IsPanelItemDrop() const { return stack_.flags.ItemDrop; }
  bool IsPanelItemMatch() const { return stack_.flags.ItemMatch; }
  bool IsPanelItemSwitch() const { return stack_.flags.ItemSwitch; }
  bool IsPanelItemBrust() const { return stack_.flags.ItemBrust; }
  bool IsPanelBrust() const { return stack_.flags.PanelBrust; }
  bool IsPanelDestory() const { return stack_.flags.PanelDestroy; }
  bool IsPanelArountBrust() const { return stack_.flags.ArountBrust; }
  bool IsPanelTogetherMission() const { return stack_.flags.TogetherMission; }
  bool IsPanelCage() const { return stack_.cage; }
  bool IsPanelFixed() const { return stack_.fixed; }
  bool IsPanelNeverMission() const { return stack_.neverMission; }
  bool IsHole() const { return stack_.hole; }
  bool IsNowPanelBrust() const { return !m_ListPanel.empty() && m_ListPanel.back()->PanelBrust; }
  bool IsPanelBrustDestroy() const { return IsNowPanelBrust() && m_ListPanel.back()->PanelDestroy; }

  // Both together, at this moment

  /// Something bursts, is hit, is about to be hit or moves in.
  bool IsBusy() const {
    return m_ItemBrusting || m_DropAnim || m_PanelBrusting || m_PanelBrusting_Ctn > 0 || delayed_hits_ > 0;
  }
  bool IsItemSettled() const { return !m_ItemBrusting && !m_DropAnim; }
  bool IsNowItemEmpty() const { return !m_Item && IsPanelItemExist(); }
  bool IsNowItemMatch() const { return IsItemMatch() && IsPanelItemMatch(); }
  bool IsNowItemBrust() const { return IsItemBrust() && IsPanelItemBrust() && !m_ItemBrusting; }
  bool IsNowItemDrop() const { return m_Item && IsItemSettled() && MayItemLeave() && IsPanelItemDrop(); }
  bool IsNowItemSwitch() const { return IsItemSwitch() && IsPanelItemSwitch(); }
  bool IsNowMatchSwitch() const { return IsItemMatch() && IsNowItemSwitch(); }
  bool IsNowPanelBrustDestroy() const { return IsPanelBrustDestroy() && !m_PanelBrusting; }
  bool IsNowBoardBrust() const { return IsNowItemBrust() || IsNowPanelBrustDestroy(); }
  /// The cell can pass a piece on.
  bool IsCondItemDrop() const {
    return (!m_Item || MayItemLeave()) && IsPanelItemExist() && IsPanelItemDrop();
  }

  // Setting up, and the piece (board_setup.cpp)

  void Init(int x, int y, const Stage& stage);
  /// Stops whatever runs on the cell and lowers every flag that stands for it.
  void StopActivity();

  /// Puts a new piece in place of the old one, which counts for the goals. `falling` starts it a cell
  /// upstream, `score` shows its creation score, and `copy` keeps `val` as its counter. Null for `None`.
  Item* GenItem(ItemType type, ColorType color, int val = 0, bool falling = false, bool score = false,
                bool copy = false);
  /// Puts the twin of a piece that leaves another cell into this one.
  Item* GenCopyOf(const Item& original);
  /// A piece that stands on the cell without belonging to it, for a flight. The caller destroys it.
  Item* CreateItem(ItemType type, ColorType color);
  /// Removes the piece without counting it.
  void ItemDestroy();

  // Blockers, markers and jam (board_blockers.cpp)

  /// Lays a layer of the stage in the way that its kind asks for.
  void LayPanel(const PanelData& layer);
  void DefaultPanel(PanelType type, int def, int val, std::string_view addInfo);
  Panel* GenPanel(PanelType type, int def, int val = 0, std::string_view addInfo = {});
  void GenSpecialPanel(PanelType type, int def, int val, std::string_view addInfo);
  /// The lowest of that kind in the stack.
  Panel* GetPanel(PanelType type) const;
  template <class T>
  T* GetPanel() const {
    for (Panel* panel : m_ListPanel) {
      if (auto* match = dynamic_cast<T*>(panel)) return match;
    }
    return nullptr;
  }
  /// The top left quarter of the cake or jewel tree whose other `quarter` lies here.
  Panel* FindAnchor(PanelType quarter) const;
  ConveyerBeltPanel* GetConveyerBeltPanel() const;
  /// The tile and the whole stack.
  void PanelDestroy();
  void PanelDestroy(PanelType type) { PanelDestroy(GetPanel(type)); }
  void PanelDestroy(Panel* panel);
  // These two empty the lists of blockers and of markers for the next stage.
  static void AddMgrVarClear();
  static void SpecialPanelDestory();

  bool IsJamPanelPossible() const;
  void JamPanelCreate(float delay);
  /// Lays the jam that a shot carries, and tells whether the shot carries it on.
  bool JamPanelCreateCountinue(bool jam);

  // Lines of one colour (board_matches.cpp). No result holds the cell itself unless it says so.

  /// The row and the column through the cell, each if it has at least `matches` partners.
  std::vector<Board*> FindMatchesAround(int matches) const;
  std::vector<Board*> FindMatchesHorizontal() const;
  std::vector<Board*> FindMatchesVertical() const;
  /// Appends the run of that colour from the neighbour in `dir` outwards.
  void FindMatches_Dir_Recursive(ColorType color, std::vector<Board*>& list, SQR_DIR dir) const;
  /// The length of that run.
  int CountRun(ColorType color, SQR_DIR dir) const;
  bool IsInLine() const;
  bool CheckSameColor(const Board* bd) const;
  // These three include the cell.
  void FindMatches_X_Recursive(ColorType color, std::vector<Board*>& list);
  void FindMatches_Y_Recursive(ColorType color, std::vector<Board*>& list);
  std::vector<Board*> Find2X2Match();

  // Bursts (board_burst.cpp)

  /// Bursts the piece if it can burst now, else hits a blocker. The cell is busy during `delay` unless
  /// `rangebrust` is set.
  void Brust(bool rangebrust, float delay, bool sound, bool comboscore);
  /// Fires the piece's combination with a partner of that kind; with `None` the piece only completes.
  void CombineBrust(ItemType combinetype);
  /// Hands the piece out at a food exit.
  void Take();
  void AroundBrust();
  /// Hits one blocker: directly, or from the bursting neighbour `arroundRoot`.
  void PanelBrust(Board* arroundRoot);
  void ShowSore_Init(Board* db, ColorType color);
  void MysteryChange(ColorType color);

  // Gravity (board_gravity.cpp, board_refill.cpp)

  /// One pass up the chain that feeds this cell. Tells whether the cell can hand a piece on to `pb`.
  bool GravityDropItemRow(Board* pb);
  /// The pass for a board whose pieces all fall straight down.
  bool DropItemRow(Board* pb);
  bool TopSpawnItem();
  bool CreatorSpawnItem(Board* top);
  bool CreatorSpawnItem_Side(const Board* side);
  void WarpOutItemCreate(Board* top);
  void WarpInItemDestroy(Board* top);
  /// Takes the piece of `drop` and starts its fall.
  void ItemDrop(Board* drop, bool side);
  void ItemDropAnim(bool create, bool side);
  Board* SideDrop(const Board* bd);
  bool IsCheckDropLine(const Board* side) const;
  void ChangeDropDir(Board* drop);
  /// Whether the cells downstream are settled, so that a piece here goes no further.
  bool CheckLastDrop();

  int X = 0;
  int Y = 0;
  const Stage* m_CSD = nullptr;
  Item* m_Item = nullptr;
  /// The background tile, which is no part of the stack.
  Panel* m_DefaultPanel = nullptr;
  /// Bottom first. It changes only through `GenPanel` and `PanelDestroy`.
  std::vector<Panel*> m_ListPanel;
  GravityDisplayer* m_GravityDisplayer = nullptr;

  std::vector<DROP_DIR> PossibleDrop_Dirs{DROP_DIR::U};
  int SeleteDropIndex = 0;
  /// The stage names this cell as a start of the gravity pass.
  bool isListDrop = false;

  /// The kind of the creator that the cell carries.
  std::optional<PanelType> m_Creator;
  bool m_IsCreatorEmpty = false;
  bool m_IsWarpInBoard = false;
  bool m_IsWarpOutBoard = false;
  /// An entrance's exit, and an exit's entrance.
  Board* m_WarpOutBoard = nullptr;
  Board* m_WarpInBoard = nullptr;
  bool m_IsConveyerBeltBoard = false;
  bool m_IsCakeBoard = false;
  bool m_IsJamBoard = false;
  bool m_IsRingBoard = false;
  /// The piece that a moving belt has lifted off this cell.
  Item* CoveyerItem = nullptr;

  /// What to make here once the piece has burst.
  ItemType m_NextItemType = ItemType::None;
  /// The piece changed and must be tested for lines.
  bool m_MatchingCheck = false;
  bool m_isMatchBrust = false;
  bool m_ItemBrusting = false;
  bool m_PanelBrusting = false;
  int m_PanelBrusting_Ctn = 0;
  bool m_DropAnim = false;
  bool ScoreShowing = false;

  static inline auto& m_ListMagicColorBoard = PerScene<std::vector<Board*>>();
  static inline auto& m_ListBottlePanel = PerScene<std::vector<BottleCagePanel*>>();
  static inline auto& m_ListRingPanel = PerScene<std::vector<RingPanel*>>();
  static inline auto& m_ListWarpPanel = PerScene<std::vector<Panel*>>();
  static inline auto& m_ListFoodArvPanel = PerScene<std::vector<Panel*>>();
  static inline auto& m_ListBearStartPanel = PerScene<std::vector<Panel*>>();
  static inline auto& m_ListConveyerBeltPanel = PerScene<std::vector<ConveyerBeltPanel*>>();
  /// The number of entrances, which is how often a piece may warp in one cascade.
  static inline int& m_WarpCount = PerScene(0);
  /// While set, new pieces at the top take the colours of `List_Seed`, first to last.
  static inline bool& isTutorialSeed = PerScene(false);
  static inline auto& List_Seed = PerScene<std::vector<ColorType>>();

 private:
  /// The stack's flags, combined whenever it changes: gravity asks for them all the time.
  struct StackSummary {
    PanelFlags flags{.ArountBrust = false, .TogetherMission = false};
    bool cage = false;
    bool fixed = false;
    bool neverMission = false;
    bool hole = false;
  };

  /// Directions that run in a circle would carry a piece round for ever; no honest way down is this long.
  static constexpr int kMaxFallsPerCascade = 2 * MatchDefine::MaxCell;

  static SQR_DIR SideOf(DROP_DIR dir) { return kSides[static_cast<size_t>(dir)]; }
  bool MayItemLeave() const {
    return m_Item->Drop && m_Item->m_FallCount < kMaxFallsPerCascade &&
           !(m_IsWarpInBoard && m_Item->m_WarpPassCount >= m_WarpCount);
  }
  bool CanJoinRun(ColorType color) const {
    return IsNowItemMatch() && IsItemSettled() && m_Item->m_Color == color;
  }
  bool Feeds(const Board* bd) const {
    return bd && !IsPanelFixed() && !bd->IsPanelFixed() && bd->IsFedBy(this);
  }
  std::vector<Board*> Square(int before, int after, bool onlyboundary) const;
  std::vector<Board*> FindLine(SQR_DIR first, SQR_DIR second, int matches) const;
  void CollectLine(ColorType color, std::vector<Board*>& list, SQR_DIR first, SQR_DIR second);

  void FindNeighbors();
  void SetDropDirs(const Stage& stage);
  Panel* MakePanel(PanelType type, int def, int val, std::string_view addInfo);
  void Register(Panel& panel);
  Board* FindWarpPartner(PanelType type, int val) const;
  void SummarizeStack();
  Routine Co_JamPanelCreate(float delay);

  Routine Co_Brust(float delay, bool sound, bool comboscore);
  void StartBrust(float delay, bool sound, bool comboscore);
  void BeginItemBrust();
  void CompleteItemBrust(bool comboscore, bool hitPanel);
  Routine Co_ItemBrustComplete();
  void PlaceNextItem(ColorType color);
  Panel* FindPanelToHit(bool fromNeighbor) const;
  Routine Co_PanelBrustComplete(Lease<Panel> panel);
  Routine Co_RefusedBrust(float delay);
  Routine Co_ShowScore(Board* db, ColorType color);
  Routine Co_TakeComplete();

  bool PullFromSource(Board* source);
  bool PullFromSide();
  bool IsDownstreamSettled(unsigned walk);
  static bool CheckLastDrop(Board* dropReference, unsigned walk);
  bool SpawnKind(ItemType type, bool istop);

  std::array<Board*, 9> neighbors_{};
  StackSummary stack_;
  /// The side that is tried first for a diagonal drop.
  SQR_DIR Side_Dir = SQR_DIR::TOPLEFT;
  // These two end the gravity pass and the settle test where warps or directions form a loop.
  bool on_gravity_walk_ = false;
  unsigned last_settle_walk_ = 0;
  static inline unsigned& settle_walks_ = PerScene(0u);
  int delayed_hits_ = 0;
  /// Gathered since the last display, which waits for the two below.
  int m_BrustScore = 0;
  bool m_ItemScoreDelay = false;
  bool m_PanelScoreDelay = false;
};

}  // namespace velmorra
