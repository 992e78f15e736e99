/*
 * Looks its text up anew at each showing, so a changed table or index appears then.
 */
#include "core/screens/table_text.h"

#include "core/tables/table_data_manager.h"
#include "engine/ui/label.h"

namespace velmorra {

void TableText::OnShown() { node().Require<Label>().SetText(Localized(index)); }

}  // namespace velmorra
