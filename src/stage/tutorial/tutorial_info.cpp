/*
 * Reads the stage tutorials' pages from their resource files and decides which offered screen
 * element a page's target means. LoadTutorialPages takes the stage from each file's name and
 * numbers the pages that have no number of their own. Describe and Transfer name the fields by
 * which pages and cells are read. Serves is asked per offered element, and needs the stage and
 * page that loading has filled in.
 */
#include "stage/tutorial/tutorial_info.h"

#include <charconv>

#include "core/data/match_define.h"
#include "engine/data/resources.h"

namespace velmorra {
namespace {

struct TutorialFile {
  std::vector<TutorialInfo> pages;
  void Describe(Fields& f) { f("pages", pages); }
};

// The whole name after the last slash must be a number: "Tutorials/12" gives 12, while "12b" or an
// empty name gives 0, which the loader skips.
int StageOfFile(std::string_view path) {
  const std::string_view name = path.substr(path.rfind('/') + 1);
  int stage = 0;
  const auto [end, error] = std::from_chars(name.begin(), name.end(), stage);
  return error == std::errc() && end == name.end() ? stage : 0;
}

}  // namespace

void Transfer(Fields& f, BoardInfo& info) {
  // The short form sets the coordinate alone, so `touch` and `addPos` keep their values.
  if (f.Reading() && f.Peek() == Fields::Kind::List) return Transfer(f, info.coordinate);
  f.BeginRecord();
  f("at", info.coordinate)("touch", info.touch)("addPos", info.addPos);
  f.EndRecord();
  const Rect grid{{0, 0}, {MatchDefine::MaxX - 1, MatchDefine::MaxY - 1}};
  if (info.touch && !grid.Contains(info.coordinate)) f.Fail("a cell to touch must lie on the board");
}

void TutorialInfo::Describe(Fields& f) {
  f("page", m_Page)("text", m_TextTableIndex)("talkBox", m_TalkBox_Hight);
  f("cells", List_MaskBoard)("targets", List_MaskTarget)("arrowBottom", m_ArrowBottom)("seeds", List_Seed);
}

bool TutorialTarget::Serves(const TutorialInfo& page, const TargetInfo& target) const {
  // An unset Stage or Page falls back to the page's own value, which then equals itself and fits.
  return target.type == UIType::ThreeMatch && Index == target.index &&
         Stage.value_or(page.m_Stage) == page.m_Stage && Page.value_or(page.m_Page) == page.m_Page;
}

std::vector<TutorialInfo> LoadTutorialPages() {
  std::vector<TutorialInfo> all;
  for (const std::string& path : Resources::List("Tutorials")) {
    const int stage = StageOfFile(path);
    if (stage == 0) continue;
    int place = 0;
    for (TutorialInfo page : Resources::Load<TutorialFile>(path).pages) {
      page.m_Stage = stage;
      if (page.m_Page < 0) page.m_Page = place;
      // Numbered pages count too: an unnumbered page that stands third gets 2.
      ++place;
      all.push_back(std::move(page));
    }
  }
  return all;
}

}  // namespace velmorra
