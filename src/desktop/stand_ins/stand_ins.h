#pragma once

#include "desktop/stand_ins/desktop_activity.h"

namespace velmorra {

class ComponentRegistry;
class Node;

void RegisterStandInComponents(ComponentRegistry& registry);

/// Gives a scene that has had no notice yet the desktop's stand-in for every SDK. They end with the scene.
void InstallStandIns(Node& root, DeviceLocale locale);

/// Whether a video or an interstitial covers the game. Both end by themselves.
bool IsFullScreenAdUp();

}  // namespace velmorra
