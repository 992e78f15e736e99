/*
 * Fills and runs the popups that carry a message. The one-button and two-button popups read their
 * content from statics at each opening, and `OnInit` moves the waiting actions into the popup,
 * where the buttons find them. `NoticePop` works the other way round: it is opened first and then
 * handed its text and action by a call.
 */
#include "shell/popups/message_popups.h"

#include "engine/draw/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "shell/display/number_text.h"
#include "shell/popups/dialog_manager.h"
#include "shell/shortcuts.h"

namespace velmorra {
namespace {

constexpr int kDefaultCloseText = 359;
constexpr int kPictureWidth = 115;
/// The hammer lies askew in its picture, so it gets a size and a place of its own.
constexpr Vec2 kHammerSize{170, 160};
constexpr Vec3 kHammerPlace{15, -3.5f, 0};

}  // namespace

void OneButtonPopup::Describe(Fields& f) {
  f("TitleText", TitleText)("NoticeText", NoticeText)("CountText", CountText)("ImageSprite", ImageSprite);
  f("bgImageSprite", bgImageSprite)("OKButtonLabel", OKButtonLabel);
}

void OneButtonPopup::OnCreate() {
  OnClick(*this, "OK", [this] { OnOKClickButton(); });
}

void OneButtonPopup::OnInit() {
  ++openings_;
  ok_action_ = std::exchange(OKButtonAction, nullptr);
  // Taken here even for a popup without a second button, so that a leftover close action cannot
  // reach a later two-button opening.
  close_action_ = std::exchange(TwoButtonPopup::CloseButtonAction, nullptr);
  TitleText->SetText(Localized(TitleIndex));
  NoticeText->SetText(NoticeIndex < 0 ? "" : Localized(NoticeIndex));
  if (CountText) CountText->SetText(Count < 0 ? "" : WithPlus(Count));
  if (ImageSprite) SetImage();
  ResetAndSetOKButtonText();
}

void OneButtonPopup::SetImage() {
  ChangeImageAtlas(currentAtlasName);
  if (!ImageSprite->picture) FindImageFromAllAtlases();
  AdjustImageSize();
}

void OneButtonPopup::FindImageFromAllAtlases() {
  constexpr int kAtlases = static_cast<int>(AtlasNames::Max);
  // Steps on from the current atlas and wraps round by the remainder. If there were 4 atlases and
  // the search began at 2, it would try 3, 0, 1 and 2. The limit on tries ends it when no atlas
  // has the picture.
  for (int tries = 0; tries < kAtlases && !ImageSprite->picture; ++tries) {
    ChangeImageAtlas(static_cast<AtlasNames>((static_cast<int>(currentAtlasName) + 1) % kAtlases));
  }
}

void OneButtonPopup::ChangeImageAtlas(AtlasNames atlas) {
  currentAtlasName = atlas;
  ImageSprite->picture = FindRewardPicture(atlas, ImageName);
}

void OneButtonPopup::AdjustImageSize() {
  const bool isHammer = ImageName == BoosterPictureName(0);
  // The popup is used again for other rewards, so a picture that follows the hammer has to be
  // moved back to the origin.
  ImageSprite->node().localPosition = isHammer ? kHammerPlace : Vec3(0);
  FitToWidth(*ImageSprite, kPictureWidth);
  // Set after `FitToWidth`, so that the hammer's fixed size is the one that stays.
  if (isHammer) ImageSprite->size = kHammerSize;
}

void OneButtonPopup::ResetAndSetOKButtonText() {
  ResetCloseButtonText();
  if (OKButtonTextIdx > 0) OKButtonLabel->SetText(Localized(std::exchange(OKButtonTextIdx, 0)));
}

void OneButtonPopup::ResetCloseButtonText() { OKButtonLabel->SetText(Localized(oriOKButtonTextIdx)); }

void OneButtonPopup::OnOKClickButton() {
  // The action may open this popup again with the next message, which must then stay.
  const int opening = openings_;
  RunOnce(ok_action_);
  // If the action opened this popup again, `openings_` has moved on, say from 3 to 4, and the new
  // message is left alone. If the action has already hidden the popup, there is nothing left to
  // close.
  if (opening == openings_ && node().IsActive()) Close();
}

void OneButtonPopup::BackButtonClick() {
  if (isBackButtonWithoutCallback) return Close();
  OnOKClickButton();
}

std::string OneButtonPopup::BGSpriteName() const {
  return bgImageSprite && bgImageSprite->picture ? bgImageSprite->picture->name : "";
}

void TwoButtonPopup::Describe(Fields& f) {
  OneButtonPopup::Describe(f);
  f("closeButtonLabel", closeButtonLabel);
}

void TwoButtonPopup::OnCreate() {
  OneButtonPopup::OnCreate();
  OnClick(*this, "Cancel", [this] { OnCloseClickButton(); });
}

void TwoButtonPopup::OnInit() {
  OneButtonPopup::OnInit();
  if (closeButtonLabel) SetCloseButtonText();
}

void TwoButtonPopup::SetCloseButtonText() {
  const int once = std::exchange(CloseButtonTextIdx, 0);
  closeButtonLabel->SetText(Localized(once > 0 ? once : kDefaultCloseText));
}

void TwoButtonPopup::OnCloseClickButton() {
  // Closes before the action runs, the reverse of OK. An action that opens this popup again is
  // still fine: `Show` ends a close that is under way, and the new message stays.
  Close();
  RunOnce(close_action_);
}

void TwoButtonPopup::BackButtonClick() {
  if (isBackButtonWithoutCallback) return Close();
  OnCloseClickButton();
}

void NoticePop::OnCreate() {
  notice_txt = &Child<Label>("Notice");
  OnClick(*this, "OK", [this] { ButtonClick(); });
  OnClick(*this, "Close", [this] { ExitClick(); });
}

void NoticePop::notice_setting(std::string_view notice, Action action) {
  notice_txt->SetText(notice);
  // Replaces the action even when none is given, so the button never keeps one from an earlier
  // notice.
  button_action = std::move(action);
}

void NoticePop::ButtonClick() {
  Close();
  Run(button_action);
}

void OpenNotice(std::string_view notice, Action action) {
  if (auto* popup = DialogManager::Instance->Open<NoticePop>(DialogIds::NoticePopup)) {
    popup->notice_setting(notice, std::move(action));
  }
}

void NormalPop::OnCreate() {
  OnClick(*this, "Close", [this] { ExitClick(); });
}

}  // namespace velmorra
