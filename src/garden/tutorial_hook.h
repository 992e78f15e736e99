#pragma once

#include "engine/base/event.h"
#include "shell/ports.h"

namespace velmorra {

/// Something whose tap the tutorial can wait for.
class TutorialHook {
 public:
  using Handler = std::function<void(GardenTutorialTarget)>;

  /// `owner` is only the key for removing the handler.
  void AddClickEvent(const void* owner, Handler handler) { onClicked.Add(owner, std::move(handler)); }
  void RemoveClickEvent(const void* owner) { onClicked.Remove(owner); }

 protected:
  explicit TutorialHook(GardenTutorialTarget type) : type_(type) {}
  void CallClickEvent() { onClicked(type_); }

 private:
  GardenTutorialTarget type_;
  Event<GardenTutorialTarget> onClicked;
};

}  // namespace velmorra
