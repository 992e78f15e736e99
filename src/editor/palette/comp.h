#pragma once

#include "core/data/kinds.h"
#include "engine/input/pointer.h"

namespace velmorra {

class Sprite;

enum class CompType { Item, Panel, Drop, Etc };
VELMORRA_ENUM(EtcType, Focus);

/// One entry of the palette: a picture, and something that a cell can take.
class Comp : public Component, public PointerTarget {
 public:
  void Describe(Fields& f) override;
  /// Takes the picture on its own object, unless one was set.
  void Init();
  /// What it places, in the words of the stage file.
  virtual std::string Caption() const = 0;

  /// Tells which of the classes below this is.
  const CompType m_CompType;
  Sprite* m_Image = nullptr;

 protected:
  explicit Comp(CompType type) : m_CompType(type) {}

 private:
  void OnPress(const PointerEvent& event) override;
  void OnClick(const PointerEvent& event) override;
};

class ItemComp final : public Comp {
 public:
  ItemComp() : Comp(CompType::Item) {}
  void Describe(Fields& f) override;
  std::string Caption() const override;

  ItemType m_ItemType = ItemType::Normal;
  ColorType m_ColorType = ColorType::None;
};

class PanelComp final : public Comp {
 public:
  PanelComp() : Comp(CompType::Panel) {}
  void Describe(Fields& f) override;
  std::string Caption() const override { return CaptionWith(Value); }
  /// For a cell, which keeps its own warp number.
  std::string CaptionWith(int value) const;
  bool IsWarp() const { return m_PanelType == PanelType::Warp_In || m_PanelType == PanelType::Warp_Out; }

  PanelType m_PanelType = PanelType::Default_Full;
  /// The hits it takes; for a cracker or a ring, its colour.
  int Defence = 1;
  /// The number that a newly placed warp gets.
  int Value = 0;
};

class DropComp final : public Comp {
 public:
  DropComp() : Comp(CompType::Drop) {}
  void Describe(Fields& f) override;
  std::string Caption() const override;

  DROP_DIR m_DropDir = DROP_DIR::U;
};

class EtcComp final : public Comp {
 public:
  EtcComp() : Comp(CompType::Etc) {}
  void Describe(Fields& f) override;
  std::string Caption() const override { return std::string(NameOf(m_EtcType)); }

  EtcType m_EtcType = EtcType::Focus;
};

/// Gives an image the picture and the colour of an entry, and shows it.
void ShowEntry(Sprite& image, const Comp& entry);

}  // namespace velmorra
