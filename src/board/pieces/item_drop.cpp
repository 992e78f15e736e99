#include "board/pieces/item_drop.h"

#include "board/cells/board.h"
#include "core/sound/sound_manager.h"

namespace velmorra {
namespace {

constexpr float kMaxSpeed = 20;
constexpr float kSideStartSpeed = 2.4f;
// What a frame adds to the acceleration of a new piece and of one that was at rest. On its later cells the
// second is added to the speed itself.
constexpr float kCreateGain = 0.03f;
constexpr float kGain = 0.08f;

/// A piece this close to the end of its way into a warp is out of sight.
constexpr float kSwallowedDistance = 0.2f;
constexpr float kLostDistance = 10;

constexpr float kLandingVolume = 0.5f;
constexpr float kLandingPitch = 3;

}  // namespace

void ItemDrop::Init() {
  C_Speed = C_StartSpeed;
  E_Speed = E_StartSpeed;
  Accel = 0;
  CreateDrop = false;
  FirstBoardDrop = true;
}

void ItemDrop::Init_Side() {
  Accel = 0;
  CreateDrop = FirstBoardDrop = false;
}

Routine ItemDrop::Co_ItemDrop(Item* item, Vec3 des, bool create, bool side, Board* bd, DROP_DIR drop_Dir) {
  if (create) CreateDrop = true;
  if (side) E_Speed = kSideStartSpeed + static_cast<float>(consecutively);

  Vec3& position = item->node().localPosition;
  const Vec3 direction = Normalized(des - position);
  while (true) {
    position += direction * (Time::Delta() * Accelerate());
    const float distance = glm::distance(position, des);
    if (distance > kLostDistance) {
      Debug::LogError("블록이 위로 이동 중이네...? {}", NameOf(drop_Dir));
      break;
    }
    if (Arrive(drop_Dir, *item, des) || (!bd && distance <= kSwallowedDistance)) break;
    co_await NextFrame();
  }
  position = {des.x, des.y, item->m_ItemType == ItemType::Rainbow ? position.z : des.z};
  EndMove(*item, side, bd, drop_Dir);
}

bool ItemDrop::Arrive(DROP_DIR drop_Dir, const Item& item, Vec3 des) {
  // A piece that an ability left level with its target must not sail past for a rounding error.
  constexpr float kSlack = 1e-4f;

  const Vec3 ahead = des - item.node().localPosition;
  switch (drop_Dir) {
    case DROP_DIR::U:
      return -ahead.y <= kSlack;
    case DROP_DIR::D:
      return ahead.y <= kSlack;
    case DROP_DIR::L:
      return ahead.x <= kSlack;
    case DROP_DIR::R:
      return -ahead.x <= kSlack;
    default:
      return false;
  }
}

float ItemDrop::Accelerate() {
  if (CreateDrop) {
    Accel += kCreateGain;
    return C_Speed = std::min(C_Speed + Accel, kMaxSpeed);
  }
  if (FirstBoardDrop) Accel += kGain;
  return E_Speed = std::min(E_Speed + (FirstBoardDrop ? Accel : kGain), kMaxSpeed);
}

void ItemDrop::EndMove(Item& item, bool side, Board* bd, DROP_DIR drop_Dir) {
  if (!bd) return Init();
  if (bd->CheckLastDrop()) {
    SoundManager::Instance->PlayEffect("drop", false, kLandingVolume, nullptr, kLandingPitch);
    item.ListDropAnima(drop_Dir);
    return Init();
  }
  if (side) return Init_Side();
  FirstBoardDrop = false;
  // A new piece that has caught up with the others goes on at their pace.
  if (CreateDrop && std::ranges::any_of(bd->GravityReference(), &Board::IsItemExist)) Init();
}

}  // namespace velmorra
