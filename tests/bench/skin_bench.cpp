// Start-up cost of the skin: decoding the container stored in the main
// window's definition and applying its description (what TSkinData adds
// before the main window shows); and how soon a damaged container that names
// millions of entries is refused. Figures in milliseconds, in the test output.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/median_ms.h"
#include "container_writer.h"
#include "skin/portable/lzh.h"
#include "skin/portable/skin_reader.h"
#include "skin/win/data/skin_data.h"
#include "toolkit/win/message_box.h"
#include "win/app_support.h"
#include "win/skin_support.h"

int main() {
  TMessageBoxRecorder boxes(IDOK);
  FreshApplication();
  const std::vector<std::uint8_t> stream = EmbeddedSkinStream();
  if (stream.size() < 8) {
    std::printf("no skin in the main window's definition\n");
    return 1;
  }
  const int runs = 30;
  double decode = MedianMs(runs, [&](int) {
    TMemoryStream container;
    container.Write(stream.data() + 4, static_cast<std::int64_t>(stream.size() - 4));
    TSkinReader reader;
    reader.Load(container);
  });
  double create = MedianMs(runs, [&](int) { TSkinData data(nullptr); });
  bool ok = true;
  double whole = MedianMs(runs, [&](int) {
    TSkinData data(nullptr);
    data.ReadSkinStream(stream);
    ok = ok && !data.NoSkin;
  });
  // The largest names text the decoder produces, nothing but line ends.
  std::vector<std::uint8_t> layout = LayOutContainer({}, 70000);
  const std::size_t lineEnds = static_cast<std::size_t>(TLZH::MaxDecodedSize) - layout.size();
  layout.insert(layout.end(), lineEnds, '\n');
  for (int i = 0; i < 4; ++i) layout[4 + i] = static_cast<std::uint8_t>(lineEnds >> (8 * i));
  const std::vector<std::uint8_t> damaged = CompressContainer(layout);
  bool refused = true;
  double refuse = MedianMs(3, [&](int) {
    TMemoryStream container;
    container.Write(damaged.data(), static_cast<std::int64_t>(damaged.size()));
    TSkinReader reader;
    refused = refused && !reader.Load(container);
  });

  std::printf("skin stream %zu bytes\n", stream.size());
  std::printf("decode container: %.2f ms (median of %d)\n", decode, runs);
  std::printf("skin data component without a skin: %.2f ms (median of %d)\n", create, runs);
  std::printf("component, decode and apply (ReadSkinStream, LoadSkin): %.2f ms (median of %d)\n", whole, runs);
  std::printf("refuse a damaged container of %zu bytes naming %zu empty entries: %.0f ms (median of 3)\n",
              damaged.size(), lineEnds, refuse);
  if (!refused) {
    std::printf("the damaged container was taken\n");
    return 1;
  }
  if (!ok || !boxes.Calls.empty()) {
    std::printf("the skin did not apply\n");
    return 1;
  }
  return 0;
}
