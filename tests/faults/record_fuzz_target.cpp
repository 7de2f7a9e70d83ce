// libFuzzer's entry for the record reader: the first byte picks the data file, the rest are the
// file's bytes. Build with -DDORIMBA_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ and run
// `build-fuzz/record_fuzz -max_total_time=60`.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/faults/record_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto& readers = dorimba::faults::fileReaders();
  const dorimba::faults::FileReader& reader = readers[data[0] % readers.size()];
  const std::string broken =
      dorimba::faults::checkRecordBytes(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), reader);
  if (!broken.empty()) {
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(reader.file.size()), reader.file.data(), broken.c_str());
    std::abort();
  }
  return 0;
}
