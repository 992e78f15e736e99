// libFuzzer's entry. The environment variable READER names the reader; run.sh sets it.

#include <cstdlib>

#include "fuzz/readers.h"

namespace {

class Target : public velmorra::Readers {
  void TestBody() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const char* const reader = std::getenv("READER");
  // Never destroyed: a fixture outside a test has nobody to report to.
  static Target& target = *new Target;
  target.Feed(reader ? reader : "stage", {reinterpret_cast<const char*>(data), size});
  return 0;
}
