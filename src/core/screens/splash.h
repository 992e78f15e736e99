#pragma once

#include "engine/scene/component.h"

namespace velmorra {

/// The scene "logo": two logos, and then the privacy consent until it is given.
class Splash final : public Component {
 public:
  void Describe(Fields& f) override;

  void agreetoPrivacy();
  void disagreetoPrivacy();
  void OpenPrivacy() const;
  void OpenTerms() const;
  /// Shows the consent panel while the player has refused, or not answered yet.
  void PrivacyPolicyPopup();
  /// Goes on to the game without the logos.
  Routine IOSStart();

 private:
  void OnCreate() override;
  void OnStart() override { StartRoutine(ShowLogos()); }

  Routine ShowLogos();
  void ShowConsent(bool shown);
  void EnterGame();

  Node* googlelogo = nullptr;
  Node* companylogo = nullptr;
  Node* privacyPrefab = nullptr;
};

}  // namespace velmorra
