#pragma once

#include "support/core/core_fixture.h"

namespace velmorra {

/// A loaded game whose readers of outside data can be fed any bytes. They may refuse them and log errors;
/// what they accept must come out the same when it is written and read again. A broken promise throws.
class Readers : public CoreTest {
 public:
  Readers();

  /// `reader` is the name of a folder of inputs/.
  void Feed(std::string_view reader, std::string_view bytes);

 private:
  void FeedStage(std::string_view bytes);
  void FeedTable(std::string_view bytes);
  void FeedStored(std::string_view bytes);
  void FeedCloud(std::string_view bytes);
  void FeedTime(std::string_view bytes);
};

}  // namespace velmorra
