/*
 * Reads the clock, the time zone, the language and the country from the system and its
 * environment. Local time is the time since 1970 with the present offset from UTC added, so
 * SystemLocalNow rests on SystemUtcOffsetSeconds.
 */
#include "desktop/system/locale.h"

#include <langinfo.h>
#include <locale.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace velmorra {

DateTime SystemLocalNow() {
  const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::Of({.year = 1970}).AddSeconds(sinceEpoch.count() + SystemUtcOffsetSeconds());
}

int SystemUtcOffsetSeconds() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int>(local.tm_gmtoff);
}

std::string SystemLanguage() {
  // The first variable that is set and not empty decides, and the later ones are not looked at.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !value[0]) continue;
    // Such as "de_AT.UTF-8@euro", or a list with colons.
    const std::string locale = value;
    // Chinese keeps a region, reduced to two: "zh_HK.UTF-8" gives "zh_TW", and "zh_SG" gives
    // "zh_CN".
    if (locale.starts_with("zh")) {
      const bool traditional = locale.starts_with("zh_TW") || locale.starts_with("zh_HK");
      return traditional ? "zh_TW" : "zh_CN";
    }
    // Cuts at the first separator, so "de_AT.UTF-8" and "de:en" both give "de".
    const std::string language = locale.substr(0, locale.find_first_of("_.@:"));
    return language == "C" || language == "POSIX" ? "en" : language;
  }
  return "en";
}

std::string SystemCountry() {
  const locale_t locale = newlocale(LC_ADDRESS_MASK, "", nullptr);
  if (!locale) return {};
  // The text belongs to the locale, so it is copied before the locale is freed.
  const std::string code = nl_langinfo_l(_NL_ADDRESS_COUNTRY_AB3, locale);
  freelocale(locale);
  return code.starts_with(' ') ? "" : code;
}

}  // namespace velmorra
