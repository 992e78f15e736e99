#pragma once

#include "engine/base/per_scene.h"

namespace velmorra {

class Activity;
class AdMobSdk;
class AttributionSdk;
class AudienceSdk;
class FirebaseSdk;
class GamesSdk;
class MarketingSdk;
class PrivacySdk;
class SocialSdk;
class VideoAdsSdk;

/// What the host supplies in place of a phone's services, set before a scene gets its first notice. Outcomes
/// arrive on the main thread, on a later frame than the call, and never after the scene has unloaded.
struct Sdks {
  Activity* activity = nullptr;
  AdMobSdk* admob = nullptr;
  AudienceSdk* audience = nullptr;
  VideoAdsSdk* videoAds = nullptr;
  FirebaseSdk* firebase = nullptr;
  AttributionSdk* attribution = nullptr;
  MarketingSdk* marketing = nullptr;
  GamesSdk* games = nullptr;
  SocialSdk* social = nullptr;
  PrivacySdk* privacy = nullptr;
};

inline Sdks& sdks = PerScene<Sdks>();

}  // namespace velmorra
