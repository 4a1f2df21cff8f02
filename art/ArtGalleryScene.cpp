/*
 * Turns an art catalogue into scene nodes, one page at a time, so each picture can be looked at as
 * the renderer draws it. BuildPage matches a page name to one of four builders; each opens a root
 * through the same page helper, lays out a grid from the world's screen size and fills it with
 * fitted, labelled cells or with faces stacked from layers. Pages lists the names that BuildPage
 * accepts. Both split the interface pictures with the same function, so the list fits only when
 * Pages is given the screen size the world has. Nothing is kept between calls.
 */
#include "art/ArtGalleryScene.h"

#include <algorithm>
#include <cmath>

#include "art/ArtNames.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace solitaire {

using namespace platform;

namespace {

constexpr Color kGround{0.17f, 0.19f, 0.22f, 1};
constexpr Color kLabel{0.88f, 0.9f, 0.93f, 1};
// The band at the top of a page that holds the title; page content starts below it, at y =
// kTitleHeight.
constexpr float kTitleHeight = 64;
constexpr float kGap = 7;
constexpr float kLabelHeight = 22;

// A child whose rectangle is given from the parent's top-left corner, y down, in pixels.
Node* Place(Node* parent, const std::string& name, float x, float y, float w, float h) {
  Node* node = parent->AddChild(name);
  // Anchors and pivot all sit at top-left (y = 1 is the top edge), so a y measured downwards has
  // to be negated: y = 64 becomes -64.
  node->SetAnchors({0, 1}, {0, 1});
  node->SetPivot({0, 1});
  node->SetAnchoredPosition({x, -y});
  node->SetSizeDelta({w, h});
  return node;
}

Image* Picture(Node* node, SpriteRef sprite, Color color = {1, 1, 1, 1}) {
  auto* image = node->AddComponent<Image>();
  image->SetSprite(std::move(sprite));
  image->SetColor(color);
  image->SetRaycastTarget(false);
  return image;
}

Text* Label(Node* node, std::string text, float size, Alignment align = Alignment::MiddleCenter) {
  auto* label = node->AddComponent<Text>();
  label->SetText(std::move(text));
  label->SetFontSize(size);
  label->SetColor(kLabel);
  label->SetAlignment(align);
  return label;
}

// The page's root: a pixel-unit canvas with a plain ground and a title line.
Node* Page(World& world, std::string_view page, const std::string& title) {
  // The root is named after scene and page, for example "ArtGallery/faces/0".
  Node* root = world.CreateNode(std::string(ArtGalleryScene::kSceneName) + "/" + std::string(page));
  root->AddComponent<Canvas>();
  Node* ground = root->AddChild("Ground");
  ground->Stretch();
  auto* fill = ground->AddComponent<Image>();
  fill->SetColor(kGround);
  fill->SetRaycastTarget(false);
  const Vec2 screen = world.ScreenSize();
  Label(Place(root, "Title", kGap, 0, screen.x - 2 * kGap, kTitleHeight), title, 30, Alignment::MiddleLeft);
  return root;
}

// The size of a w × h picture fitted into a box, never enlarged.
Vec2 Fit(float w, float h, float boxW, float boxH) {
  // Guards the divisions below; a picture without a size becomes 0 × 0.
  if (w <= 0 || h <= 0) return {0, 0};
  // The tighter side decides and 1 caps the scale: 200 × 100 in a 100 × 100 box gives k = 0.5, so
  // 100 × 50.
  const float k = std::min({1.0f, boxW / w, boxH / h});
  return {std::floor(w * k), std::floor(h * k)};
}

Vec2 SizeOf(const SpriteRef& s) {
  return s && s->bitmap ? Vec2{float(s->bitmap->width), float(s->bitmap->height)} : Vec2{};
}

// A picture fitted and centred in a cell, its name right below it.
void Cell(Node* parent, const ArtCatalogue& art, const std::string& name, float x, float y, float w, float h,
          bool labelled = true) {
  SpriteRef sprite = art.Find(name);
  const float boxH = labelled ? h - kLabelHeight : h;
  // Without a sprite this stays at the middle of the picture box, so the "missing" label shows
  // there instead of leaving a silent gap.
  float bottom = y + boxH / 2;
  if (sprite) {
    Vec2 size = SizeOf(sprite);
    // Any non-zero slice border marks a nine-slice picture.
    const bool sliced = sprite->sliceLeft + sprite->sliceRight + sprite->sliceTop + sprite->sliceBottom > 0;
    // Nine-slice pictures are shown stretched, which is how they are used.
    if (sliced) size = {std::min(w, size.x * 1.6f), std::min(boxH, size.y * 1.2f)};
    const Vec2 fitted = sliced ? size : Fit(size.x, size.y, w, boxH);
    const float top = y + std::floor((boxH - fitted.y) / 2);
    // Offsets are floored so that centring does not add half pixels to the cell's position.
    Picture(Place(parent, name, x + std::floor((w - fitted.x) / 2), top, fitted.x, fitted.y), sprite);
    bottom = top + fitted.y;
  }
  if (labelled)
    Label(Place(parent, name + "#label", x, bottom, w, kLabelHeight), sprite ? name : "missing " + name, 14);
}

// `set` indexes the face sets unchecked here; BuildPage has already tested its range.
Node* FacesPage(World& world, const ArtCatalogue& art, int set, std::string_view page) {
  const CardFaceSet& g = art.FaceSets()[std::size_t(set)];
  Node* root = Page(world, page, "Face set " + std::to_string(set) + (g.nameGroup.empty() ? "" : ": " + g.nameGroup));
  const Vec2 screen = world.ScreenSize();
  constexpr int kColumns = 7;
  // Cards at their own size when seven fit across, else all shrunk evenly.
  const float cw = float(g.cardWidth), ch = float(g.cardHeight);
  // 52 cards in seven columns fill seven rows and three slots of an eighth, which leaves four
  // slots for the preview.
  const float rows = 8;
  // The gaps are taken off before dividing, one more gap than cards. On a 1080 × 1920 screen with
  // 150 × 210 cards the width gives (1080 - 56) / 1050 = 0.975 and the height 1793 / 1680, above
  // 1, so k is 0.975.
  const float k = std::min({1.0f, (screen.x - (kColumns + 1) * kGap) / (kColumns * cw),
                            (screen.y - kTitleHeight - (rows + 1) * kGap) / (rows * ch)});
  Node* table = Place(root, "Cards", 0, kTitleHeight, screen.x, screen.y - kTitleHeight);
  // Everything under the table is scaled by k, so cards are placed at their own size and the gaps
  // are written as kGap / k, which comes out as kGap on screen.
  table->SetLocalScale({k, k});
  int slot = 0;
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 0; rank < 13; ++rank, ++slot) {
      const float x = kGap / k + float(slot % kColumns) * (cw + kGap / k);
      const float y = float(slot / kColumns) * (ch + kGap / k);
      ArtGalleryScene::BuildFace(table, art, set, suit, rank, x, y);
    }
  }
  // The preview in the free slots of the last row.
  const float px = kGap / k + float(slot % kColumns) * (cw + kGap / k);
  const float py = float(slot / kColumns) * (ch + kGap / k);
  // slot is 52 here, so 52 % 7 = 3 columns are taken: the width is that of four cards with the
  // three gaps between them.
  const float freeW = float(kColumns - slot % kColumns) * (cw + kGap / k) - kGap / k;
  Cell(table, art, g.preview.empty() ? ArtNames::FacePreview(set) : g.preview, px, py, freeW, ch);
  return root;
}

Node* BacksPage(World& world, const ArtCatalogue& art, std::string_view page) {
  Node* root = Page(world, page, "Card backs, pile holders, stock");
  const Vec2 screen = world.ScreenSize();
  std::vector<std::string> names;
  for (int i = 0; i < art.BackCount(); ++i) names.push_back(ArtNames::Back(i));
  names.push_back(ArtNames::FoundationHolder(-1));
  for (int suit = 0; suit < 4; ++suit) names.push_back(ArtNames::FoundationHolder(suit));
  for (auto n : {ArtNames::kHolderEmpty, ArtNames::kStockRefresh, ArtNames::kStockLock}) names.emplace_back(n);
  const ArtSizeClass& size = art.Size();
  constexpr int kColumns = 4;
  const float cellW = std::floor((screen.x - (kColumns + 1) * kGap) / kColumns);
  const float cellH = float(size.cardHeight) * 1.3f + kLabelHeight;
  std::size_t i = 0;
  // Hands out the next grid cell, left to right and then down. The counter is shared by both loops
  // below, so the shadow and the glow carry on right after the last named picture.
  auto next = [&](float& x, float& y) {
    x = kGap + float(i % kColumns) * (cellW + kGap);
    y = kTitleHeight + float(i / kColumns) * (cellH + kGap);
    ++i;
  };
  float x = 0, y = 0;
  for (const std::string& name : names) {
    next(x, y);
    Cell(root, art, name, x, y, cellW, cellH);
  }
  // The shadow and the hint glow reach a margin beyond the card: shown around a card as the table uses them.
  const float cw = float(size.cardWidth), ch = float(size.cardHeight);
  // A card 100 wide gets a margin of 9, and the shadow below then drops by round(3.6) = 4. Narrow
  // cards keep at least 4.
  const float margin = std::max(4.0f, std::round(cw * 0.09f));
  for (auto name : {ArtNames::kCardShadow, ArtNames::kCardHighlight}) {
    next(x, y);
    const float cx = x + std::floor((cellW - cw) / 2), cy = y + std::floor((cellH - kLabelHeight - ch) / 2);
    const bool shadow = name == ArtNames::kCardShadow;
    // The shadow falls a little below the card; the glow surrounds it evenly.
    const float drop = shadow ? std::round(margin * 0.4f) : 0;
    Picture(Place(root, std::string(name), cx - margin, cy - margin + drop, cw + 2 * margin, ch + 2 * margin),
            art.Find(name));
    // Added after the shadow or glow so that the card covers its middle and only the margin shows.
    Picture(Place(root, std::string(name) + "#card", cx, cy, cw, ch), art.Find(ArtNames::Back(0)));
    Label(Place(root, std::string(name) + "#label", x, y + cellH - kLabelHeight, cellW, kLabelHeight),
          std::string(name), 14);
  }
  return root;
}

// The orientation changes the title, the column count and which backgrounds are fetched; the
// preview row is the same on both pages.
Node* BackgroundsPage(World& world, const ArtCatalogue& art, bool portrait, std::string_view page) {
  Node* root = Page(world, page, std::string(portrait ? "Portrait" : "Landscape") + " table backgrounds and previews");
  const Vec2 screen = world.ScreenSize();
  const int count = art.BackgroundCount();
  const int columns = portrait ? 3 : 2;
  // Rounds up: five backgrounds take two rows of three or three rows of two. With none, rows is 0,
  // but the cell height computed from it is then never used.
  const int rows = (count + columns - 1) / columns;
  // Backgrounds take the upper part of the page, the previews a row below.
  const float previewH = std::floor(screen.y * 0.12f);
  const float areaH = screen.y - kTitleHeight - previewH - 3 * kGap;
  const float cellW = std::floor((screen.x - float(columns + 1) * kGap) / float(columns));
  // Each row's share includes its gap, which keeps the grid above the previews. At 1920 high,
  // previewH is 230 and areaH 1605, so two rows get cells of 795.
  const float cellH = std::floor(areaH / float(rows) - kGap);
  for (int i = 0; i < count; ++i) {
    const float x = kGap + float(i % columns) * (cellW + kGap);
    const float y = kTitleHeight + float(i / columns) * (cellH + kGap);
    Cell(root, art, ArtNames::Background(portrait, i), x, y, cellW, cellH);
  }
  // The previews share one row whatever their number; max keeps an empty catalogue from dividing
  // by zero.
  const float previewW = std::floor((screen.x - float(count + 1) * kGap) / float(std::max(1, count)));
  for (int i = 0; i < count; ++i)
    Cell(root, art, ArtNames::BackgroundPreview(i), kGap + float(i) * (previewW + kGap), screen.y - previewH - kGap,
         previewW, previewH);
  return root;
}

// The pictures the other pages do not show.
bool SheetPicture(const std::string& name) {
  // rfind with position 0 tests for a prefix. A picture under any other prefix lands on the
  // interface pages, so a new kind of picture shows up there by default.
  for (const char* shown : {"face/", "back/", "background/", "holder/", "stock/", "card/"})
    if (name.rfind(shown, 0) == 0) return false;
  return true;
}

// The interface pictures, flowed in rows of cells, split into pages: page n's names.
std::vector<std::vector<std::string>> InterfaceSheets(const ArtCatalogue& art, Vec2 screen) {
  // Starts with one empty sheet, so there is an interface page 0 even when no picture qualifies.
  std::vector<std::vector<std::string>> sheets(1);
  constexpr int kColumns = 4;
  const float cellH = std::max(120.0f, screen.y / 11);
  // At 1920 high a cell is about 174.5, so 1856 / 181.5 gives 10 rows and 40 pictures a page. At
  // least one row is kept, or a very low screen would give pages that hold nothing.
  const int rowsPerPage = std::max(1, int((screen.y - kTitleHeight) / (cellH + kGap)));
  for (const std::string& name : art.Names()) {
    if (!SheetPicture(name)) continue;
    // A page is opened only when another picture needs it, so exactly 40 pictures leave no empty
    // second page.
    if (int(sheets.back().size()) == kColumns * rowsPerPage) sheets.emplace_back();
    sheets.back().push_back(name);
  }
  return sheets;
}

Node* InterfacePage(World& world, const ArtCatalogue& art, std::size_t index, std::string_view page) {
  const Vec2 screen = world.ScreenSize();
  auto sheets = InterfaceSheets(art, screen);
  // Tested before the root is created, so an index past the end leaves the world unchanged.
  if (index >= sheets.size()) return nullptr;
  Node* root = Page(world, page,
                    "Interface pictures, page " + std::to_string(index + 1) + " of " + std::to_string(sheets.size()));
  // Columns and cell height must stay equal to those in InterfaceSheets, which decided how many
  // names fit on a page.
  constexpr int kColumns = 4;
  const float cellW = std::floor((screen.x - (kColumns + 1) * kGap) / kColumns);
  const float cellH = std::max(120.0f, screen.y / 11);
  const auto& names = sheets[index];
  for (std::size_t i = 0; i < names.size(); ++i) {
    const float x = kGap + float(i % kColumns) * (cellW + kGap);
    const float y = kTitleHeight + float(i / kColumns) * (cellH + kGap);
    Cell(root, art, names[i], x, y, cellW, cellH);
  }
  return root;
}

bool ParseIndex(std::string_view text, std::size_t& value) {
  // Four digits at most, so the value cannot overflow. Leading zeros pass: "0007" reads as 7. On
  // failure `value` may hold a partial number, so use it only after true.
  if (text.empty() || text.size() > 4) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + std::size_t(c - '0');
  }
  return true;
}

}  // namespace

std::vector<std::string> ArtGalleryScene::Pages(const ArtCatalogue& art, Vec2 screen) {
  std::vector<std::string> pages;
  for (std::size_t set = 0; set < art.FaceSets().size(); ++set) pages.push_back("faces/" + std::to_string(set));
  pages.push_back("backs");
  pages.push_back("backgrounds/portrait");
  pages.push_back("backgrounds/landscape");
  const std::size_t sheets = InterfaceSheets(art, screen).size();
  for (std::size_t i = 0; i < sheets; ++i) pages.push_back("interface/" + std::to_string(i));
  return pages;
}

Node* ArtGalleryScene::BuildPage(World& world, const ArtCatalogue& art, std::string_view page) {
  std::size_t index = 0;
  // The numbers passed to substr are the prefix lengths, 6 for "faces/" and 10 below for
  // "interface/". A bad or too large index matches none of the later tests and ends in nullptr.
  if (page.rfind("faces/", 0) == 0 && ParseIndex(page.substr(6), index) && index < art.FaceSets().size())
    return FacesPage(world, art, int(index), page);
  if (page == "backs") return BacksPage(world, art, page);
  if (page == "backgrounds/portrait") return BackgroundsPage(world, art, true, page);
  if (page == "backgrounds/landscape") return BackgroundsPage(world, art, false, page);
  if (page.rfind("interface/", 0) == 0 && ParseIndex(page.substr(10), index))
    return InterfacePage(world, art, index, page);
  return nullptr;
}

Node* ArtGalleryScene::BuildFace(Node* parent, const ArtCatalogue& art, int set, int suit, int rank, float x, float y) {
  // These bounds protect the per-suit and per-rank lookups below.
  if (set < 0 || std::size_t(set) >= art.FaceSets().size() || suit < 0 || suit > 3 || rank < 0 || rank > 12)
    return nullptr;
  const CardFaceSet& g = art.FaceSets()[std::size_t(set)];
  // Suits 0 and 1 are red, 2 and 3 black; this picks the rank's colour or picture and the optional
  // court tint.
  const bool red = suit < 2;
  Node* card = Place(parent, "Card " + std::to_string(suit) + "/" + std::to_string(rank), x, y, float(g.cardWidth),
                     float(g.cardHeight));
  // Adds one layer at a rectangle measured from the card's top-left corner; later calls lie on top
  // of earlier ones.
  auto layer = [&](const char* name, const std::string& picture, const ArtRect& r, Color color = {1, 1, 1, 1}) {
    Picture(Place(card, name, float(r.x), float(r.y), float(r.width), float(r.height)), art.Find(picture), color);
  };
  // Bottom to top, as the card objects stack them.
  layer("blankCard", g.blankCard, {0, 0, g.cardWidth, g.cardHeight});
  // Ranks count from 0, so 10, 11 and 12 map to court pictures 0, 1 and 2. A rank with neither
  // court picture nor pips shows the large suit sign.
  if (g.HasIcon(rank) && rank >= 10)
    layer("cardJQK", g.courtPictures[suit][rank - 10], g.courtRect,
          g.useIconColor ? (red ? g.colorRed : g.colorBlack) : Color{1, 1, 1, 1});
  else if (g.HasPips(rank))
    layer("pips", g.pipPictures[suit][rank], {0, 0, g.cardWidth, g.cardHeight});
  else
    layer("suitMain", g.suitLarge[suit], g.LargeSignRect(suit));
  layer("iconSuit", g.suitSmall[suit], g.iconRect);
  if (g.useImageTextNumber) {
    layer("suitName", (red ? g.numbersRed : g.numbersBlack)[rank], g.rankRect);
  } else {
    const ArtRect& r = g.rankRect;
    // A set without a font size uses the height of the rank's rectangle. Label sets the gallery's
    // label colour, so the suit colour has to be set afterwards.
    Text* rankText = Label(Place(card, "numberRank", float(r.x), float(r.y), float(r.width), float(r.height)),
                           CardFaceSet::RankText(rank), g.fontSize > 0 ? g.fontSize : float(r.height));
    rankText->SetColor(red ? g.colorRed : g.colorBlack);
    rankText->SetFont(g.font);
  }
  return card;
}

}  // namespace solitaire
