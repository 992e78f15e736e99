/*
 * Asks for two consents once and remembers the answer as 1 in the protected store. `Init` either
 * runs the callback at once or opens the panel with both boxes cleared; `OnClickContinue` stores
 * the answer and raises `OnComplete`.
 */
#include "core/screens/agreement.h"

#include "core/save/security_prefs.h"
#include "engine/ui/button.h"

namespace velmorra {
namespace {

constexpr std::string_view kAgreementKey = "GamePlayAgreement";

}  // namespace

void Agreement::OnCreate() {
  OnClick(*this, "AgreePrivacy", [this] { OnClickAgreePrivacy(); });
  OnClick(*this, "AgreeService", [this] { OnClickAgreeService(); });
  OnClick(*this, "Continue", [this] { OnClickContinue(); });
}

void Agreement::Init(Action onComplete) {
  if (SecurityPrefs::GetInt(kAgreementKey) == 1) return Run(onComplete);
  isAgreePrivacy = isAgreeService = false;
  Refresh();
  node().Show();
  // A second `Init` replaces the callback of the first, which would otherwise run as well.
  OnComplete.Remove(this);
  if (onComplete) OnComplete.Add(this, std::move(onComplete));
}

void Agreement::OnClickAgreePrivacy() {
  isAgreePrivacy = !isAgreePrivacy;
  Refresh();
}

void Agreement::OnClickAgreeService() {
  isAgreeService = !isAgreeService;
  Refresh();
}

void Agreement::OnClickContinue() {
  SecurityPrefs::SetInt(kAgreementKey, 1);
  node().Hide();
  OnComplete();
}

void Agreement::Refresh() {
  Child("PrivacyCheck").SetActive(isAgreePrivacy);
  Child("ServiceCheck").SetActive(isAgreeService);
  // The cover goes away when both boxes are ticked.
  Child("ButtonCover").SetActive(!isAgreePrivacy || !isAgreeService);
}

}  // namespace velmorra
