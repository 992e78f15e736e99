#include "services/ads/ad_mark.h"

#include "core/tables/table_data_manager.h"
#include "engine/ui/label.h"

namespace velmorra {

void AdMark::OnShown() {
  constexpr int kAdText = 1050;
  // The result popup is opened for a moment before the texts are loaded.
  if (TableDataManager::Instance->HasText(kAdText)) Child<Label>("Text").SetText(Localized(kAdText));
}

}  // namespace velmorra
