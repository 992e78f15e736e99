/*
 * Names the members under which the service ids are read from the settings file. `Settings` reads
 * with unknown members rejected, so a name changed here must change in the JSON too, or the whole
 * file is refused.
 */
#include "core/service_settings.h"

#include "engine/data/fields.h"

namespace velmorra {

void ServiceSettings::AdMob::Describe(Fields& f) {
  f("App_ID", App_ID)("Video_ID", Video_ID)("Banner_ID", Banner_ID);
  f("Medium_ID", Medium_ID)("Full_ID", Full_ID)("NativeAd_ID", NativeAd_ID);
}

void ServiceSettings::VideoAds::Describe(Fields& f) {
  f("App_Id", App_Id)("TestMode", TestMode)("RewordAd_Id", RewordAd_Id)("SkipAd_ID", SkipAd_ID);
}

void ServiceSettings::Product::Describe(Fields& f) { f("korean", korean)("other", other); }

void ServiceSettings::Describe(Fields& f) {
  f("admob", admob)("audience", audience)("videoAds", videoAds);
  f("gardenBannerProducts", gardenBannerProducts)("standIns", standIns);
}

}  // namespace velmorra
