#pragma once

#include "board/ports.h"
#include "engine/scene/component.h"
#include "services/ports.h"

namespace velmorra {

/// Opens the stage's popups for the board, and tells the ads which continue a video has paid for.
class StagePopupOpener final : public Component, public StagePopups, public ContinueOfferPort {
 public:
  void CloseAll() override;
  void Open(DialogIds id) override;
  void OpenMissionPopup(const Stage& stage) override;
  void OpenContinuePopup(int continueType, int failCnt) override;
  Admob_NativeAdUI* NativeAdUI() override;
  int ContinueType() override;
};

}  // namespace velmorra
