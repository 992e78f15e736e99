#pragma once

#include "core/data/kinds.h"
#include "core/pool/restore.h"

namespace velmorra {

class ParticleSystem;

/// A spark that flies from one object to another, either of which it can make tremble.
class Spark : public BaseRestore {
 protected:
  /// One end of the flight.
  struct Terminal {
    Lease<Node> object;
    /// Where it stood before it trembled.
    float x = 0;
    bool trembling = false;
  };

  explicit Spark(float vibrationTime) : VibrationTime(vibrationTime) {}

  /// The spark stays `afterglow` seconds longer than its flight.
  void Begin(Node& start, Node& end, float time, float afterglow);
  void DoMove(float depth);
  void OnVibration(Terminal& terminal);
  /// Puts back what trembles. Anything else may be on its way down the board and is left alone.
  void RePosition();
  void ReStore() { Restore(); }
  void OnHidden() override;

  Terminal Start, End;
  float RunTime = 0;
  Action CompleteAction;
  /// How long an end grows as it starts to tremble. It is never longer than the shortest flight so far.
  float VibrationTime;

 private:
  void OnUpdate() override;

  bool on = true;
};

/// The spark of the rainbow and the thunder, in a piece's colour.
class RainbowConvertEffect final : public Spark {
 public:
  enum class EffectOptions { None = 0, Vibration_Start = 1, Vibration_End = 2, Scale = 4 };

  RainbowConvertEffect() : Spark(0.9f) {}

  /// `onComplete` runs on arrival, unless the spark is put away first. `Rnd` shows in any colour.
  void SetInfo(Node& start, Node& end, float time, ColorType colorType,
               std::initializer_list<EffectOptions> options = {}, Action onComplete = nullptr);

 private:
  void OnCreate() override;
  void OnVibration_Start() { OnVibration(Start); }
  void OnVibration_End() { OnVibration(End); }

  std::vector<ParticleSystem*> WorldModule;
};

/// A sparkle that grows on its way and makes its target tremble. No ability uses it.
class RainbowMoveEffect final : public Spark {
 public:
  RainbowMoveEffect() : Spark(0.8f) {}

  void SetInfo(Node& start, Node& end, float time);
};

}  // namespace velmorra
