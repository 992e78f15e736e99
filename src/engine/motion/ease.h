#pragma once

#include "engine/base/enum.h"

namespace velmorra {

VELMORRA_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
              InOutCubic, InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InBack, OutBack,
              InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce);

/// How far an eased motion has come at `t`, from 0 to 1.
float Eased(Ease ease, float t);

}  // namespace velmorra
