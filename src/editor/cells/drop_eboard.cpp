#include "editor/cells/drop_eboard.h"

#include "editor/palette/comp.h"

namespace velmorra {
namespace {

struct Image {
  std::string_view name;
  DROP_DIR dir;
};

// In the order in which they are stored.
constexpr Image kImages[] = {{"Drop_U", DROP_DIR::D},
                             {"Drop_D", DROP_DIR::U},
                             {"Drop_L", DROP_DIR::R},
                             {"Drop_R", DROP_DIR::L},
                             {"Drop_Last", DROP_DIR::List}};

/// A faint arrow, for the direction that a cell has until it is given one.
constexpr std::string_view kImplied = "Implied";

}  // namespace

void DropEBoard::SetDropImage(const DropComp& dropComp) {
  Child(std::ranges::find(kImages, dropComp.m_DropDir, &Image::dir)->name).Show();
  if (dropComp.m_DropDir != DROP_DIR::List) Child(kImplied).Hide();
}

void DropEBoard::DeleteDropImage() {
  for (const Image& image : kImages) Child(image.name).Hide();
  Child(kImplied).Show();
}

std::vector<DROP_DIR> DropEBoard::DropComps() const {
  std::vector<DROP_DIR> dirs;
  if (Child(kImplied).IsActive()) dirs.push_back(DROP_DIR::U);
  for (const Image& image : kImages) {
    if (Child(image.name).IsActive()) dirs.push_back(image.dir);
  }
  return dirs;
}

}  // namespace velmorra
