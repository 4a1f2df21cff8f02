// art-gallery OUTDIR [--size WxH] [--card WIDTH]: draws the art for a screen size and lays it out on PNG sheets —
// every face of each face set (composed as the card objects compose them), every back, every
// background, the interface pictures, and a mock table — so the pictures can be looked at.

#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "art/ArtGenerator.h"
#include "art/ArtNames.h"
#include "art/FaceComposer.h"
#include "art/GallerySheets.h"
#include "platform/art/ArtPaint.h"
#include "platform/art/CairoCanvas.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: art-gallery OUTDIR [--size WxH] [--card WIDTH]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  std::filesystem::path out = argv[1];
  int width = 1080, height = 1920, cardWidth = 0;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--size" && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width < 64 || height < 64) return Usage();
    } else if (arg == "--card" && i + 1 < argc) {
      cardWidth = std::atoi(argv[++i]);
      if (cardWidth < 24) return Usage();
    } else {
      return Usage();
    }
  }
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  if (ec) {
    std::fprintf(stderr, "art-gallery: cannot create %s: %s\n", out.c_str(), ec.message().c_str());
    return 1;
  }
  platform::ArtSizeClass size = platform::ArtSizeClass::ForScreen(width, height);
  if (cardWidth > 0) {
    size.cardWidth = cardWidth;
    size.cardHeight = int(cardWidth * 1.4);
  }
  const auto start = std::chrono::steady_clock::now();
  const platform::ArtCatalogue catalogue = solitaire::ArtGenerator::Generate(size);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("generated %zu pictures for %dx%d (cards %dx%d) in %.1f ms\n", catalogue.Count(), width, height,
              size.cardWidth, size.cardHeight, ms);
  const std::vector<std::filesystem::path> sheets = solitaire::art::GallerySheets::WriteAll(catalogue, out);
  for (const auto& sheet : sheets) std::printf("%s\n", sheet.c_str());
  return sheets.empty() ? 1 : 0;
}
