// Reading a property file of 1,000 lines as the SDK's tools keep them: mostly "key = value" pairs, with a
// comment every tenth line and a blank line every twenty-fifth. Reading is opening the file, checking it
// is UTF-8 text and building the ordered table; the budget is 1 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "publisher/PropertyOper.h"

namespace {

std::string WriteThousandLines() {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "pelorin-bench.properties";
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  for (int i = 0; i < 1000; ++i) {
    if (i % 25 == 24) out << "\n";
    else if (i % 10 == 0) out << "# section " << i / 10 << ": values the publisher's tool keeps\n";
    else out << "vantoro.sdk.parameter_" << i << " = https://example.com/pelorin/value/" << i * 7919 << "\n";
  }
  return file.string();
}

void BM_PropertyOperLoadThousandLines(benchmark::State& state) {
  const std::string file = WriteThousandLines();
  for (auto _ : state) {
    pelorin::game::PropertyOper properties(file);
    benchmark::DoNotOptimize(properties.Count());
  }
  state.SetItemsProcessed(state.iterations() * 1000);
  std::filesystem::remove(file);
}
BENCHMARK(BM_PropertyOperLoadThousandLines)->Unit(benchmark::kMicrosecond);

}  // namespace
