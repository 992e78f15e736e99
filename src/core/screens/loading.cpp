/*
 * Switches the overlay and picks which of its two pictures shows; hiding leaves the pictures as
 * they were.
 */
#include "core/screens/loading.h"

#include "core/base/debug.h"

namespace velmorra {

void Loading::SetShow(bool v, LoadingType type) {
  Debug::Log("Loading Set : {}", v ? "True" : "False");
  m_isShow = v;
  root->SetActive(v);
  if (!v) return;
  loading1->SetActive(type == LoadingType::Circle);
  loading2->SetActive(type == LoadingType::Icon);
}

}  // namespace velmorra
