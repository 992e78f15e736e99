/*
 * Puts a question's texts and actions into the static fields of the message popups, and reads or
 * shifts a popup's depth.
 */
#include "garden/popups/question.h"

#include "engine/draw/layer.h"
#include "shell/popups/message_popups.h"

namespace velmorra {

void Question::Prepare(Action accept, Action decline) const {
  OneButtonPopup::Count = 0;
  OneButtonPopup::ImageName.clear();
  OneButtonPopup::TitleIndex = title;
  OneButtonPopup::NoticeIndex = notice;
  OneButtonPopup::OKButtonTextIdx = okText;
  OneButtonPopup::isBackButtonWithoutCallback = false;
  OneButtonPopup::OKButtonAction = std::move(accept);
  TwoButtonPopup::CloseButtonAction = std::move(decline);
}

int DepthOf(const Component& popup) { return popup.node().Require<Layer>().depth; }

// Works by difference: going from 10 to 25 shifts the layers by 15 and keeps their spacing.
void SetDepth(const Component& popup, int depth) { Layer::ShiftDepths(popup.node(), depth - DepthOf(popup)); }

}  // namespace velmorra
