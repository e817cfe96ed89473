/*
 * Hands each libFuzzer input to ProbeStream; an exception that escapes ends the run.
 */
#include "fuzz/StreamProbe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ProbeStream({reinterpret_cast<const char*>(data), size});
  return 0;
}
