#include "platform/render/DrawList.h"

#include <algorithm>

namespace platform {
namespace {

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  if (Empty(a)) return b;
  if (Empty(b)) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{0, 0, 0, 0};
}

bool Overlap(const SDL_Rect& a, const SDL_Rect& b) { return !Empty(Intersection(a, b)); }

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

bool Same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Merges overlapping regions until none overlap; true when anything merged.
bool MergeOverlapping(std::vector<SDL_Rect>& regions) {
  bool any = false;
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < regions.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < regions.size() && !merged; ++j)
        if (Overlap(regions[i], regions[j])) {
          regions[i] = Union(regions[i], regions[j]);
          regions.erase(regions.begin() + std::ptrdiff_t(j));
          merged = any = true;
        }
  }
  return any;
}

}  // namespace

SDL_Rect DrawItem::Bounds() const { return clipped ? Intersection(dst, clip) : dst; }

bool DrawItem::operator==(const DrawItem& o) const {
  return textureId == o.textureId && (texture == nullptr) == (o.texture == nullptr) && Same(src, o.src) &&
         Same(dst, o.dst) && clipped == o.clipped && (!clipped || Same(clip, o.clip)) && color.r == o.color.r &&
         color.g == o.color.g && color.b == o.color.b && color.a == o.color.a && blend == o.blend && flip == o.flip &&
         text == o.text;
}

std::vector<SDL_Rect> DrawList::Changes(const std::vector<DrawItem>& before, const std::vector<DrawItem>& after,
                                        int width, int height) {
  const SDL_Rect target{0, 0, width, height};
  std::vector<SDL_Rect> regions;
  auto add = [&](const SDL_Rect& r) {
    const SDL_Rect on = Intersection(r, target);
    if (!Empty(on)) regions.push_back(on);
  };
  // What both frames start and end with is unchanged; an item shown or hidden shifts the ones after
  // it, so the ends are matched from both sides. In between, lists of equal length are compared item
  // by item (separate changes stay separate); otherwise every item there counts as changed.
  std::size_t head = 0;
  while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
  std::size_t tail = 0;
  while (tail < before.size() - head && tail < after.size() - head &&
         before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
    ++tail;
  const std::size_t oldEnd = before.size() - tail, newEnd = after.size() - tail;
  if (oldEnd - head == newEnd - head) {
    for (std::size_t i = head; i < oldEnd; ++i) {
      if (before[i] == after[i]) continue;
      add(before[i].Bounds());
      add(after[i].Bounds());
    }
  } else {
    for (std::size_t i = head; i < oldEnd; ++i) add(before[i].Bounds());
    for (std::size_t i = head; i < newEnd; ++i) add(after[i].Bounds());
  }
  if (regions.empty()) return regions;

  // Grow the regions over every resampled item they touch, old or new, until none is cut.
  for (bool grew = true; grew;) {
    grew = MergeOverlapping(regions);
    if (regions.size() > kMaxRegions) {
      SDL_Rect all{0, 0, 0, 0};
      for (const SDL_Rect& r : regions) all = Union(all, r);
      regions = {all};
    }
    for (SDL_Rect& region : regions)
      for (const auto* list : {&before, &after})
        for (const DrawItem& item : *list) {
          if (!item.Resampled()) continue;
          const SDL_Rect b = Intersection(item.Bounds(), target);
          if (Overlap(region, b) && !Contains(region, b)) {
            region = Union(region, b);
            grew = true;
          }
        }
  }
  // Most of the screen: one whole frame is simpler and no slower.
  long long area = 0;
  for (const SDL_Rect& r : regions) area += (long long)r.w * r.h;
  if (area * 10 >= (long long)width * height * 6) return {target};
  return regions;
}

}  // namespace platform
