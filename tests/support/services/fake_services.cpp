/*
 * Gives a scene one set of fakes and points `sdks` and `servicesPorts` at it, so the services meet
 * fakes on both sides.
 */
#include "support/services/fake_services.h"

#include "engine/engine.h"
#include "engine/scene/template.h"
#include "services/components.h"
#include "services/sdk/sdks.h"

namespace velmorra {
namespace {

struct Holder : Component {
  FakeServices fakes;
};

constexpr std::string_view kFronts =
    R"({"use": "Scenes/Threematch/Services", "children": [{"name": "StandInCanvas", "Canvas": null}]})";

}  // namespace

FakeServices& FakeServices::Connect(Node& root) {
  FakeServices& f = root.AddChild("FakeServices").Add<Holder>().fakes;
  // Filled by position: analytics takes three slots and social two, one for each interface they
  // implement.
  sdks = {&f.activity,  &f.admob,     &f.audience, &f.videoAds, &f.analytics,
          &f.analytics, &f.analytics, &f.games,    &f.social,   &f.social};
  servicesPorts = {&f.above, &f.above, &f.above, &f.above, &f.above};
  ConnectCoreToServices(root);
  return f;
}

FakeServices& FakeServices::Install(Node& root) {
  FakeServices& fakes = Connect(root);
  RegisterServicesComponents(Engine::Get().components());
  Template::Parse(kFronts, "fronts").Instantiate(&root);
  // Connect ran before the fronts existed, so the core is connected again now that they do.
  ConnectCoreToServices(root);
  return fakes;
}

}  // namespace velmorra
