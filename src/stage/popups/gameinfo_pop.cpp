/*
 * Turns through a row of help pages, showing one at a time with its number. The pages are the
 * children of one node, so their count comes from the layout, and nowpage is the index of the
 * visible one.
 */
#include "stage/popups/gameinfo_pop.h"

#include <fmt/core.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "shell/shortcuts.h"

namespace velmorra {
namespace {

// Page i takes text 25 + i, so the texts must follow each other in page order.
constexpr int kFirstPageText = 25;

}  // namespace

void GameinfoPop::OnCreate() {
  for (const auto& page : Child("Pages").Children()) infopage.push_back(page.get());
  OnClick(*this, "Next", [this] { NextPage(); });
  OnClick(*this, "Close", [this] { Close(); });
}

void GameinfoPop::OnInit() {
  for (int i = 0; i < std::ssize(infopage); ++i) {
    infopage[i]->GetInChildren<Label>()->SetText(Localized(kFirstPageText + i));
  }
  nowpage = 0;
  nowpageSetting();
}

void GameinfoPop::NextPage() {
  // With three pages, a press at index 2 closes the popup.
  if (nowpage + 1 >= std::ssize(infopage)) return Close();
  ++nowpage;
  nowpageSetting();
  PlaySound("button_click");
}

void GameinfoPop::nowpageSetting() {
  for (Node* page : infopage) page->SetActive(page == infopage[nowpage]);
  Child<Label>("PageNumber").SetText(fmt::format("{}/{}", nowpage + 1, infopage.size()));
}

}  // namespace velmorra
