/*
 * Turns the node tree into a flat list of draw commands and paints the parts of the output that
 * differ from the previous frame. Draw sets the scale from screen units to pixels, then ListNode
 * walks the tree while ListImage and ListText append to list_; painting starts once the list is
 * complete. DrawList::Changes compares it with shown_, the previous list, and Execute paints the
 * items that touch a changed region. The new list then becomes shown_, so incremental drawing
 * needs a target that still holds the previous frame's pixels.
 */
#include "platform/render/SceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

// Maps 0..1 to 0..255 with rounding, so 0.5 gives 128; values outside the range are clamped.
Uint8 Channel(float v) { return Uint8(std::clamp(std::lround(v * 255.0f), 0L, 255L)); }

SDL_RendererFlip Flip(Vec2 scale) {
  int flip = SDL_FLIP_NONE;
  if (scale.x < 0) flip |= SDL_FLIP_HORIZONTAL;
  if (scale.y < 0) flip |= SDL_FLIP_VERTICAL;
  return SDL_RendererFlip(flip);
}

// An opaque picture at full alpha is copied, not blended (a background is most of the screen).
SDL_BlendMode BlendFor(const TextureRef& t, Uint8 alpha) {
  return alpha == 255 && t.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

}  // namespace

SceneDrawer::SceneDrawer(SDL_Renderer* renderer)
    : renderer_(renderer), sprites_(renderer, stats_), texts_(renderer, fonts_, stats_) {}

void SceneDrawer::Clear() {
  sprites_.Clear();
  texts_.Clear();
  // The old list refers to textures of the caches just cleared, so it is forgotten too. The zero
  // size makes the next Draw paint everything, even when called as incremental.
  shown_.clear();
  shownWidth_ = shownHeight_ = 0;
}

SceneDrawer::PixelRect SceneDrawer::ToPixels(float x, float y, float width, float height) const {
  // Screen space has y up from the bottom; the output has y down from the top.
  PixelRect r;
  // The edges are rounded, not the size, so rectangles that share an edge leave no gap or overlap.
  // At scale 1, x = 0.4 with width 10.2 gives 0 to 11, although the width alone would round to 10.
  r.x0 = int(std::lround(x * scaleX_));
  r.x1 = int(std::lround((x + width) * scaleX_));
  // On a screen 100 high at scale 1, y = 10 with height 20 covers output rows 70 up to 90.
  r.y0 = int(std::lround((screenHeight_ - (y + height)) * scaleY_));
  r.y1 = int(std::lround((screenHeight_ - y) * scaleY_));
  return r;
}

bool SceneDrawer::OffScreen(const PixelRect& r) const {
  return r.x1 <= 0 || r.y1 <= 0 || r.x0 >= outputWidth_ || r.y0 >= outputHeight_;
}

const std::vector<SDL_Rect>& SceneDrawer::Draw(const World& world, int outputWidth, int outputHeight,
                                               bool incremental) {
  const Vec2 screen = world.ScreenSize();
  outputWidth_ = outputWidth;
  outputHeight_ = outputHeight;
  scaleX_ = screen.x > 0 ? float(outputWidth) / screen.x : 1.0f;
  scaleY_ = screen.y > 0 ? float(outputHeight) / screen.y : 1.0f;
  screenHeight_ = screen.y;

  list_.clear();
  texts_listed_.clear();
  for (Node* root : world.RootsInDrawOrder()) ListNode(*root, 1.0f);

  const SDL_Rect whole{0, 0, outputWidth, outputHeight};
  // After a change of size the old pixels cannot be kept, so the whole output is drawn again.
  const bool kept = incremental && shownWidth_ == outputWidth && shownHeight_ == outputHeight;
  drawn_ = kept ? DrawList::Changes(shown_, list_, outputWidth, outputHeight) : std::vector<SDL_Rect>{whole};
  for (const SDL_Rect& region : drawn_) {
    stats_.pixelsDrawn += std::int64_t(region.w) * region.h;
    const bool all = region.x == 0 && region.y == 0 && region.w == outputWidth && region.h == outputHeight;
    // Execute leaves its own blend mode, colour and clip on the renderer, so all three are set
    // again for each region before it is cleared to black.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (all) {
      SDL_RenderClear(renderer_);
    } else {
      SDL_RenderFillRect(renderer_, &region);  // clearing ignores the clip rectangle; filling does not
    }
    for (const DrawItem& item : list_) {
      // Unchanged items are painted too, because clearing the region wiped their pixels there.
      if (!all && !SDL_HasIntersection(&region, &item.dst)) continue;
      Execute(item, all ? nullptr : &region);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  // list_ receives the old frame's items here and is emptied at the start of the next Draw, so
  // both vectors keep their storage.
  std::swap(shown_, list_);
  shownWidth_ = outputWidth;
  shownHeight_ = outputHeight;
  // The caches are told that the frame is over only after the items using their textures have been
  // painted.
  sprites_.EndFrame();
  texts_.EndFrame();
  if (!drawn_.empty()) ++stats_.framesDrawn;
  return drawn_;
}

void SceneDrawer::Execute(const DrawItem& item, const SDL_Rect* region) {
  SDL_Rect clip{};
  const SDL_Rect* use = region;
  if (item.clipped) {
    if (region) {
      // The renderer has a single clip rectangle, so the item's clip and the region are combined
      // into one; without an overlap nothing would show.
      if (!SDL_IntersectRect(&item.clip, region, &clip)) return;
    } else {
      clip = item.clip;
    }
    use = &clip;
  }
  SDL_RenderSetClipRect(renderer_, use);
  if (!item.texture) {
    SDL_SetRenderDrawBlendMode(renderer_, item.blend);
    SDL_SetRenderDrawColor(renderer_, item.color.r, item.color.g, item.color.b, item.color.a);
    SDL_RenderFillRect(renderer_, &item.dst);
    return;
  }
  // Colour, alpha and blend mode stay on the texture between draws, and several items can share
  // one texture, so they are set each time.
  SDL_SetTextureColorMod(item.texture, item.color.r, item.color.g, item.color.b);
  SDL_SetTextureAlphaMod(item.texture, item.color.a);
  SDL_SetTextureBlendMode(item.texture, item.blend);
  if (item.flip == SDL_FLIP_NONE)
    SDL_RenderCopy(renderer_, item.texture, &item.src, &item.dst);
  else
    SDL_RenderCopyEx(renderer_, item.texture, &item.src, &item.dst, 0.0, nullptr, item.flip);
}

// Leaving at an inactive or dying node drops its whole subtree. A node's own components are listed
// before its children, so children paint over their parent and later siblings over earlier ones.
void SceneDrawer::ListNode(const Node& node, float alpha) {
  if (!node.ActiveInHierarchy() || node.IsDestroying()) return;
  // The fade groups of this node: their alphas multiply with the ones above, unless one of them
  // ignores the groups above (as FadeGroup::StateOf reads them).
  float own = 1.0f;
  bool ignoreAbove = false;
  for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
    auto* group = dynamic_cast<const FadeGroup*>(node.ComponentAt(i));
    if (!group || !group->Enabled()) continue;
    own *= group->Alpha();
    ignoreAbove = ignoreAbove || group->IgnoreParentGroups();
  }
  // With 0.5 from above and a group of 0.5 here, the result is 0.25, or 0.5 when the group ignores
  // those above. Children receive this value, so the cut applies to the whole subtree.
  const float combined = (ignoreAbove ? 1.0f : alpha) * own;

  for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
    const Component* c = node.ComponentAt(i);
    if (!c->IsActiveAndEnabled()) continue;
    if (auto* image = dynamic_cast<const Image*>(c))
      ListImage(node, *image, combined);
    else if (auto* text = dynamic_cast<const Text*>(c))
      ListText(node, *text, combined);
  }
  for (std::size_t i = 0; i < node.ChildCount(); ++i) ListNode(*node.Child(i), combined);
}

void SceneDrawer::ListImage(const Node& node, const Image& image, float alpha) {
  const Vec2 scale = node.WorldScale();
  if (scale.x == 0 || scale.y == 0) return;
  Color c = image.GetColor();
  if (auto* button = node.GetComponent<Button>()) {
    const Color t = button->CurrentTint();
    c = {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
  }
  const SDL_Color color{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a * alpha)};
  // Tested after rounding, so an alpha too faint for one 8-bit step is not listed either.
  if (color.a == 0) return;
  const float fill = image.FillAmount();
  if (fill <= 0) return;
  const Rect r = node.WorldRect();
  PixelRect dest = ToPixels(r.x, r.y, r.width, r.height);
  if (dest.Width() <= 0 || dest.Height() <= 0 || OffScreen(dest)) return;

  const SpriteRef& sprite = image.GetSprite();
  if (!sprite) {
    // A plain block of the colour; the fill shows its left part (the right part when mirrored).
    const int w = int(std::lround(dest.Width() * fill));
    if (w <= 0) return;
    DrawItem block;
    // A block 200 pixels wide at fill 0.25 is 50 wide; mirrored, it starts at x1 - 50 and so sits
    // against the right edge.
    block.dst = {scale.x < 0 ? dest.x1 - w : dest.x0, dest.y0, w, dest.Height()};
    block.color = color;
    block.blend = color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    list_.push_back(block);
    ++stats_.imagesDrawn;
    return;
  }
  if (!sprite->bitmap || sprite->bitmap->Empty()) return;
  if (sprite->sliceLeft > 0 || sprite->sliceTop > 0 || sprite->sliceRight > 0 || sprite->sliceBottom > 0)
    ListSliced(image, dest, color);
  else
    ListPicture(node, image, dest, color);
}

// Chooses between the texture at its own size, a resized copy, and the own-size texture stretched
// by the renderer, then lists one item.
void SceneDrawer::ListPicture(const Node& node, const Image& image, PixelRect dest, SDL_Color color) {
  const Sprite& sprite = *image.GetSprite();
  const auto& bitmap = sprite.bitmap;
  const Vec2 scale = node.WorldScale();
  const float ax = std::fabs(scale.x), ay = std::fabs(scale.y);
  // A horizontal squash (the card flip) draws the picture made for the unsquashed size, narrowed by
  // the renderer: the size it would have with the horizontal scale equal to the vertical one.
  const bool squashed = ax < ay;
  // A node 100 wide with scale 0.3 across and 1 down, at one pixel per unit, asks for a picture
  // 100 wide and draws it 30 wide. The wanted size does not depend on the horizontal scale, so one
  // copy serves the whole squash.
  const int wantW = squashed ? int(std::lround(node.Size().x * ay * scaleX_)) : dest.Width();
  const int wantH = dest.Height();

  TextureRef texture;
  int texW = bitmap->width, texH = bitmap->height;
  // One pixel of difference is accepted because separately rounded edges can make a rectangle a
  // pixel larger or smaller than the picture. The destination is then set to the exact texture
  // size, except when squashed, where it must stay narrow.
  if (std::abs(wantW - texW) <= 1 && std::abs(wantH - texH) <= 1) {
    // Its own size: drawn 1:1, so no pixel is resampled.
    texture = sprites_.Native(sprite);
    if (!squashed) {
      dest.x1 = dest.x0 + texW;
      dest.y1 = dest.y0 + texH;
    }
  } else if ((texture = sprites_.Scaled(sprite, wantW, wantH))) {
    // src is measured in the pixels of the chosen texture, so these must follow the resized copy.
    texW = wantW;
    texH = wantH;
  } else {
    texture = sprites_.Native(sprite);
  }
  if (!texture) return;

  const float fill = image.FillAmount();
  SDL_Rect src{0, 0, texW, texH};
  SDL_Rect dst{dest.x0, dest.y0, dest.Width(), dest.Height()};
  if (fill < 1) {
    // Source and destination are cut by the same fraction, so the picture is revealed rather than
    // squeezed. When mirrored, the visible part is anchored at the right edge, where the flipped
    // picture begins.
    src.w = int(std::lround(texW * fill));
    dst.w = int(std::lround(dest.Width() * fill));
    if (scale.x < 0) dst.x = dest.x1 - dst.w;
    if (src.w <= 0 || dst.w <= 0) return;
  }
  DrawItem item;
  item.texture = texture.texture;
  item.textureId = texture.id;
  item.src = src;
  item.dst = dst;
  item.color = color;
  item.blend = BlendFor(texture, color.a);
  item.flip = Flip(scale);
  list_.push_back(item);
  ++stats_.imagesDrawn;
}

void SceneDrawer::ListSliced(const Image& image, PixelRect dest, SDL_Color color) {
  const Sprite& sprite = *image.GetSprite();
  const TextureRef texture = sprites_.Native(sprite);
  if (!texture) return;
  const int bw = sprite.bitmap->width, bh = sprite.bitmap->height;
  // The second border gets only what the first leaves, so the cuts never cross: with a width of
  // 20, borders of 15 and 10 become 15 and 5.
  const int left = std::clamp(sprite.sliceLeft, 0, bw), right = std::clamp(sprite.sliceRight, 0, bw - left);
  const int top = std::clamp(sprite.sliceTop, 0, bh), bottom = std::clamp(sprite.sliceBottom, 0, bh - top);
  // Corners keep their pixel size; a rectangle smaller than two corners shrinks them evenly.
  const int w = dest.Width(), h = dest.Height();
  // Borders of 20 and 20 in a rectangle 30 wide give k = 0.75, so each is drawn 15 wide. Both axes
  // share the smaller factor, which keeps the corners' proportions.
  double k = 1.0;
  if (left + right > w) k = std::min(k, double(w) / (left + right));
  if (top + bottom > h) k = std::min(k, double(h) / (top + bottom));
  const int dl = int(std::lround(left * k)), dr = int(std::lround(right * k));
  const int dt = int(std::lround(top * k)), db = int(std::lround(bottom * k));
  // Four cuts per axis bound three bands. A picture 32 wide with borders of 8 is cut at 0, 8, 24
  // and 32; drawn 100 wide from 0, the cuts fall at 0, 8, 92 and 100, so only the middle
  // stretches.
  const int sx[4] = {0, left, bw - right, bw};
  const int sy[4] = {0, top, bh - bottom, bh};
  const int dx[4] = {dest.x0, dest.x0 + dl, dest.x1 - dr, dest.x1};
  const int dy[4] = {dest.y0, dest.y0 + dt, dest.y1 - db, dest.y1};

  const float fill = image.FillAmount();
  DrawItem piece;
  piece.texture = texture.texture;
  piece.textureId = texture.id;
  piece.color = color;
  piece.blend = BlendFor(texture, color.a);
  if (fill < 1) {
    // A partial fill clips the finished layout instead of narrowing it, so corners and middle stay
    // in place while the fill changes.
    piece.clipped = true;
    piece.clip = {dest.x0, dest.y0, int(std::lround(w * fill)), h};
    if (piece.clip.w <= 0) return;
  }
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      piece.src = {sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
      piece.dst = {dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
      // Skips bands without a border and middles with no room. Rounding can even make a middle
      // negative: borders of 15 and 15 in a width of 15 are drawn as 8 and 8, leaving -1.
      if (piece.src.w <= 0 || piece.src.h <= 0 || piece.dst.w <= 0 || piece.dst.h <= 0) continue;
      list_.push_back(piece);
    }
  }
  ++stats_.imagesDrawn;
}

void SceneDrawer::ListText(const Node& node, const Text& text, float alpha) {
  if (text.GetText().empty()) return;
  const Vec2 scale = node.WorldScale();
  const float ax = std::fabs(scale.x), ay = std::fabs(scale.y);
  if (ax == 0 || ay == 0) return;
  const Color c = text.GetColor();
  const Uint8 a = Channel(c.a * alpha);
  if (a == 0) return;
  // The font size follows the vertical scale alone, so a horizontal squash does not ask for a new
  // size at each step.
  const int pixels = int(std::lround(text.FontSize() * ay * scaleY_));
  if (pixels < 1) return;
  const Rect r = node.WorldRect();
  const PixelRect box = ToPixels(r.x, r.y, r.width, r.height);
  const bool squashed = ax < ay;
  const Alignment align = text.GetAlignment();
  const float across = HorizontalFraction(align), down = VerticalFractionFromTop(align);

  TextTextures::Request request;
  request.text = text.GetText();
  request.font = text.Font();
  request.pixels = pixels;
  request.rgb = Uint32(Channel(c.r)) << 16 | Uint32(Channel(c.g)) << 8 | Channel(c.b);
  // As in ListPicture, the box is taken at its unsquashed width, so the request stays the same
  // while a card turns.
  request.boxWidth = squashed ? int(std::lround(node.Size().x * ay * scaleX_)) : box.Width();
  request.lineAlign = across < 0.25f ? 0 : across > 0.75f ? 2 : 1;
  const TextTextures::Texture* t = texts_.Get(request);
  if (!t) return;
  // Too big for the box: smaller sizes down to the floor, each wrapped where it is too wide.
  const int boxHeight = box.Height();
  const auto fits = [&](const TextTextures::Texture* x) {
    // The text is measured in its texture's pixels, so when squashed its widths are narrowed
    // before being compared with the narrowed box.
    const auto drawn = [&](int w) { return squashed ? int(std::lround(w * (ax / ay))) : w; };
    return drawn(x->width) <= box.Width() && drawn(x->widestWord) <= box.Width() && x->height <= boxHeight;
  };
  if (!fits(t)) {
    const int floor = std::max(1, int(std::lround(pixels * Text::MinFontScale)));
    const int step = std::max(1, pixels / 24);
    // From 48 pixels the step is 2; with a floor of 29 the sizes tried are 46, 44 and so on to 30,
    // then 29 instead of jumping past it to 28. The floor size is kept even if it still does not
    // fit.
    for (int p = pixels - step; p >= floor; p = (p > floor && p - step < floor) ? floor : p - step) {
      request.pixels = p;
      const TextTextures::Texture* smaller = texts_.Get(request);
      // If a smaller size cannot be made, the last one obtained is used.
      if (!smaller) break;
      t = smaller;
      if (fits(t) || p == floor) break;
    }
  }
  // Recorded before the width and off-screen checks, so a text that ends up not drawn is still in
  // this list, with both the size used and the size asked for.
  texts_listed_.push_back({&node, box.Width(), boxHeight, squashed ? int(std::lround(t->width * (ax / ay))) : t->width,
                           t->height, request.pixels, pixels,
                           squashed ? int(std::lround(t->widestWord * (ax / ay))) : t->widestWord});

  const int w = squashed ? int(std::lround(t->width * (ax / ay))) : t->width;
  if (w <= 0) return;
  // The spare room is shared out by the alignment: a text 120 wide centred in a box of 200 starts
  // 40 in. One wider than its box gets a negative offset: 120 in 100 starts 10 before it.
  SDL_Rect dst{box.x0 + int(std::lround((box.Width() - w) * across)),
               box.y0 + int(std::lround((box.Height() - t->height) * down)), w, t->height};
  if (OffScreen({dst.x, dst.y, dst.x + dst.w, dst.y + dst.h})) return;
  DrawItem item;
  item.texture = t->texture;
  item.textureId = t->id;
  item.src = {0, 0, t->width, t->height};
  item.dst = dst;
  // The texture already carries the text's colour, so it is modulated with white and only the
  // alpha varies.
  item.color = {255, 255, 255, a};
  item.flip = Flip(scale);
  list_.push_back(item);
  ++stats_.textsDrawn;
}

}  // namespace platform
