#pragma once

#include <string>
#include <string_view>

namespace velmorra {

/// Whether this is an http, https or mailto link without control characters.
bool IsOpenableLink(std::string_view url);

/// Hands a link to the desktop's `opener` as its only argument, with no shell, and does not wait for it.
/// False, with a warning logged, when the link is refused or the program cannot be started.
bool OpenLinkOutside(std::string_view url, std::string opener = "xdg-open");

}  // namespace velmorra
