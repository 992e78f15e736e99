#pragma once

#include "services/ports.h"

namespace velmorra {

/// The popups as the outside services reach them.
class ServicePopups final : public ServicePopupsPort {
 public:
  bool IsActive(DialogIds id) override;
  void CloseAll() override;
  void OpenNoticePopup(const std::string& text, Action action) override;
  void RefreshGameCenter() override;
  void PayShopVideoReward() override;
};

}  // namespace velmorra
