/*
 * Builds links with escaped query values and hands them to the host; an empty address stays empty
 * throughout, so OpenLink ignores it.
 */
#include "shell/options/links.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/platform/host.h"

namespace velmorra {
namespace {

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("-_.~").find(c) != std::string_view::npos;
}

}  // namespace

std::string MyEscapeURL(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    // Works byte by byte, so a two-byte UTF-8 "é" becomes "%C3%A9". The cast keeps bytes above
    // 0x7F from being formatted as negative numbers where char is signed.
    escaped += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return escaped;
}

std::string LinkWithQuery(std::string_view address,
                          std::initializer_list<std::pair<std::string_view, std::string_view>> query) {
  std::string link(address);
  if (link.empty()) return link;
  char separator = '?';
  for (const auto& [name, value] : query) {
    // The exchange yields '?' for the first pair and '&' afterwards. Only values are escaped, so
    // names must already be fit for a URL.
    link += fmt::format("{}{}={}", std::exchange(separator, '&'), name, MyEscapeURL(value));
  }
  return link;
}

void OpenLink(std::string_view link) {
  if (!link.empty()) Engine::Get().host().OpenLink(link);
}

}  // namespace velmorra
