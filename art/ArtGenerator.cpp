#include "art/ArtGenerator.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <future>
#include <system_error>
#include <vector>

#include "art/BackgroundArt.h"
#include "art/BadgeArt.h"
#include "art/CardBackArt.h"
#include "art/ClassicFaceSet.h"
#include "art/ControlArt.h"
#include "art/FacePreview.h"
#include "art/IconArt.h"
#include "art/LargeIndexFaceSet.h"
#include "art/TableArt.h"

namespace solitaire {

using namespace platform;

static_assert(ArtGenerator::kBackCount == art::CardBackArt::kCount);
static_assert(ArtGenerator::kBackgroundCount == art::BackgroundArt::kCount);

namespace {

void DrawFaces(ArtCatalogue& catalogue, int w, int h) {
  catalogue.SetFaceSet(0, art::LargeIndexFaceSet::Build(catalogue, 0, w, h));
  catalogue.SetFaceSet(1, art::ClassicFaceSet::Build(catalogue, 1, w, h));
  for (int set = 0; set < ArtGenerator::kFaceSetCount; ++set) art::FacePreview::Build(catalogue, set);
}

void DrawBackground(ArtCatalogue& catalogue, const ArtSizeClass& size, int index) {
  const int preview = std::max(16, int(std::lround(size.ShorterSide() / 6.0)));
  art::BackgroundArt::Build(catalogue, index, size.screenWidth, size.screenHeight, preview);
}

void DrawTheRest(ArtCatalogue& catalogue, const ArtSizeClass& size, unsigned parts) {
  if (parts & ArtGenerator::kBacks) {
    for (int i = 0; i < ArtGenerator::kBackCount; ++i)
      art::CardBackArt::Build(catalogue, i, size.cardWidth, size.cardHeight);
    catalogue.SetBackCount(ArtGenerator::kBackCount);
  }
  if (parts & ArtGenerator::kTable) art::TableArt::Build(catalogue, size);
  if (parts & ArtGenerator::kControls) art::ControlArt::Build(catalogue, size);
  if (parts & ArtGenerator::kBadges) art::BadgeArt::Build(catalogue, size);
  if (parts & ArtGenerator::kIcons) art::IconArt::Build(catalogue, size);
}

// Runs the job on its own thread when one can be had, else at once; wait() joins it either way.
std::future<void> Start(bool parallel, std::function<void()> job) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  // The web build has no threads, and its std::async would wait forever on the job it could not start.
  parallel = false;
#endif
  if (parallel) {
    try {
      return std::async(std::launch::async, std::move(job));
    } catch (const std::system_error&) {
      // No thread to be had: draw it here instead.
    }
  }
  job();
  std::promise<void> done;
  done.set_value();
  return done.get_future();
}

}  // namespace

ArtSizeClass ArtGenerator::Drawable(const ArtSizeClass& requested) {
  ArtSizeClass size = requested;
  size.screenWidth = std::max(64, size.screenWidth);
  size.screenHeight = std::max(64, size.screenHeight);
  size.cardWidth = std::max(24, size.cardWidth);
  size.cardHeight = std::max(size.cardWidth, size.cardHeight);
  if (!(size.uiScale >= 0.25f)) size.uiScale = 0.25f;
  return size;
}

unsigned ArtGenerator::PartsChanged(const ArtSizeClass& from, const ArtSizeClass& to) {
  const ArtSizeClass a = Drawable(from), b = Drawable(to);
  unsigned parts = 0;
  // What each part's drawing reads of the size class (see DrawFaces, DrawBackground, DrawTheRest).
  const bool card = a.cardWidth != b.cardWidth || a.cardHeight != b.cardHeight;
  if (card) parts |= kFaces | kBacks;
  if (a.ShorterSide() != b.ShorterSide() || a.LongerSide() != b.LongerSide()) parts |= kBackgrounds;
  if (card || a.uiScale != b.uiScale) parts |= kTable | kControls | kBadges | kIcons;
  return parts;
}

ArtCatalogue ArtGenerator::Generate(const ArtSizeClass& requested, unsigned parts, bool parallel) {
  // Keep every picture drawable: tiny or broken sizes are raised to the smallest sensible ones.
  const ArtSizeClass size = Drawable(requested);
  // The face sets, each background and the rest go into catalogues of their own, drawn side by side,
  // then merged: each part's pixels depend on nothing but the size class, so the result is the same
  // on one thread or many.
  ArtCatalogue catalogue(size);
  std::vector<ArtCatalogue> pieces(1 + kBackgroundCount, ArtCatalogue(size));
  std::vector<std::future<void>> running;
  if (parts & kFaces) {
    running.push_back(Start(parallel, [&] { DrawFaces(pieces[0], size.cardWidth, size.cardHeight); }));
  }
  // The backgrounds are only listed here, each picture drawn when first found: no work for a thread.
  if (parts & kBackgrounds) {
    for (int i = 0; i < kBackgroundCount; ++i) DrawBackground(pieces[std::size_t(1 + i)], size, i);
  }
  DrawTheRest(catalogue, size, parts);
  for (std::future<void>& job : running) job.wait();
  for (ArtCatalogue& piece : pieces) catalogue.Merge(std::move(piece));
  if (parts & kBackgrounds) catalogue.SetBackgroundCount(kBackgroundCount);
  return catalogue;
}

}  // namespace solitaire
