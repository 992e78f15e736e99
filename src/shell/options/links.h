#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace velmorra {

/// Percent-encodes all but letters, digits and "-_.~"; a space becomes "%20".
std::string MyEscapeURL(std::string_view text);
/// Empty when the address is.
std::string LinkWithQuery(std::string_view address,
                          std::initializer_list<std::pair<std::string_view, std::string_view>> query);
/// Opens a link outside the game. One that the build does not supply, and so is empty, opens nothing.
void OpenLink(std::string_view link);

}  // namespace velmorra
