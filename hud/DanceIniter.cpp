/*
 * Chooses a dance figure, turns it into track data and hands it to the DanceManager, which moves
 * the cards. Show takes the figure number from the stored counter, looks up its tracks by name in
 * the AnimationSettings, and starts the manager only if the resulting data is valid. A small flag
 * shared with the manager's end callback lets Hide and Stop silence the caller's callback.
 * BuildDance assembles the nodes and both components, and has to connect the manager before Show
 * can start anything.
 */
#include "hud/DanceIniter.h"

#include <string>

#include "art/ArtNames.h"
#include "hud/DanceManager.h"
#include "platform/app/App.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "settings/AnimationSettings.h"
#include "settings/GameSettings.h"
#include "widgets/WindowKit.h"

namespace solitaire {

// The card counts of each figure add up to 52, one for every dance card: figure 5 has 19 + 14 + 11
// + 8. Keep that sum when changing a row. The names are lookup keys for AnimationSettings::Track,
// so their spelling must match the record exactly.
std::vector<DanceIniter::TrackUse> DanceIniter::FigureTracks(int figure) {
  switch (figure) {
    case 0: return {{"Star", 52, 5}};
    case 1: return {{"LeftArrow", 13, 2}, {"RightArrow", 13, 2}, {"CenterCircl", 26, 4}};
    case 2: return {{"Perimetre", 52, 12}};
    case 3: return {{"TriangleUp", 26, 7}, {"TriangleDown", 26, 12}};
    case 4: return {{"Star", 30, 5}, {"Perimetre", 22, 12}};
    case 5: return {{"Perimetre", 19, 6}, {"Perimetre2", 14, 10}, {"Perimetre3", 11, 8}, {"Perimetre4", 8, 12}};
    case 6: return {{"PerTraingles1", 26, 6}, {"PerTraingles2", 26, 6}};
    case 7:
      return {{"PerTraingles1", 13, 6}, {"PerTraingles2", 13, 6}, {"PerTraingles3", 13, 6}, {"PerTraingles4", 13, 6}};
    case 8: return {{"ScheduleTraingles1", 26, 12}, {"ScheduleTraingles2", 26, 12}};
    case 9:
      return {{"ScheduleTraingles1", 13, 12},
              {"ScheduleTraingles2", 13, 12},
              {"ScheduleTraingles3", 13, 12},
              {"ScheduleTraingles4", 13, 12}};
    case 10: return {{"ScheduleUp", 26, 9}, {"ScheduleDown", 26, 9}};
    case 11: return {{"OECDCircl", 26, 12}, {"OECDArrow1", 13, 8}, {"OECDArrow2", 13, 8}};
    case 12: return {{"VerLine", 26, 8}, {"HorLine", 26, 8}};
    case 13: return {{"MountUp", 26, 10}, {"MountDown", 26, 10}};
    case 14: return {{"Fountain", 52, 8}};
    case 15:
      return {{"MalteseCross1", 13, 6}, {"MalteseCross2", 13, 6}, {"MalteseCross3", 13, 6}, {"MalteseCross4", 13, 6}};
    case 16:
      return {{"BigMalCross1", 13, 4}, {"BigMalCross2", 13, 4}, {"BigMalCross3", 13, 4}, {"BigMalCross4", 13, 4}};
    case 17: return {{"CirclVerHor1", 26, 6}, {"CirclVer2", 13, 12}, {"CirclHor3", 13, 12}};
    case 18: return {{"LiliyaLeft1", 13, 6}, {"LiliyaRight2", 13, 6}, {"LiliyaCentr3", 16, 6}, {"LiliyaHor4", 10, 4}};
    case 19:
      // One track of 12 cards and eight of 5: 12 + 40 = 52.
      return {{"CirclLines1", 12, 8}, {"CirclLines2", 5, 4}, {"CirclLines3", 5, 4},
              {"CirclLines4", 5, 4},  {"CirclLines5", 5, 4}, {"CirclLines6", 5, 4},
              {"CirclLines7", 5, 4},  {"CirclLines8", 5, 4}, {"CirclLines9", 5, 4}};
    case 20: return {{"Atom1", 13, 8}, {"Atom2", 13, 8}, {"Atom3", 13, 8}, {"Atom4", 13, 8}};
    case 21: return {{"Triquctrum1", 25, 9}, {"Triquctrum2", 9, 10}, {"Triquctrum3", 9, 10}, {"Triquctrum4", 9, 10}};
    case 22: return {{"Circulation", 52, 26}};
    case 23: return {{"FourSquare1", 13, 8}, {"FourSquare2", 13, 8}, {"FourSquare3", 13, 8}, {"FourSquare4", 13, 8}};
    case 24: return {{"QuadroStar1", 26, 10}, {"QuadroStar2", 13, 10}, {"QuadroStar3", 13, 10}};
    case 25: return {{"Labirint1", 26, 13}, {"Labirint2", 26, 13}};
    case 26: return {{"Magendovid1", 26, 9}, {"Magendovid2", 26, 9}};
    case 27: return {{"Hurt1", 26, 13}, {"Hurt2", 26, 13}};
    case 28: return {{"Peak1", 39, 6}, {"Peak2", 13, 10}};
    case 29: return {{"Cross1", 13, 8}, {"Cross2", 13, 6}, {"Cross3", 13, 6}, {"Cross4", 13, 6}};
    case 30: return {{"ThreeCross", 52, 12}};
    default: return {};
  }
}

DancerData DanceIniter::BuildFigure(int figure, const AnimationSettings* tracks) {
  DancerData data;
  for (const TrackUse& use : FigureTracks(figure)) {
    const DanceTrack* track = tracks ? tracks->Track(use.name) : nullptr;
    // A track that is not found is still added, with no points, so the gap shows up in the data
    // instead of the figure quietly losing some of its cards.
    data.Add(track ? track->points : DancerData::Track{}, use.cards, use.seconds);
  }
  return data;
}

DanceIniter* DanceIniter::instance(platform::App& app) { return app.Instances().Find<DanceIniter>(); }

// A second dance in the scene (a gallery, a test) works on its own but is not the scene's.
void DanceIniter::Awake() { GetApp().Instances().Claim(this); }

// Pairs with the Claim in Awake, so instance does not go on handing out a destroyed dance.
void DanceIniter::OnDestroy() { GetApp().Instances().Release(this); }

DancerData DanceIniter::GetNextDanceTrack() {
  GameSettings& settings = GameSettings::Instance(GetApp());
  // Kept before the counter moves on, so LastFigureNumber names the figure built here and not the
  // next one.
  lastFigure_ = settings.danceCurrentCounter;
  DancerData data = BuildFigure(lastFigure_, AnimationSettings::Instance(GetApp()));
  settings.danceCurrentCounter += 1;
  // With a total of 31, a counter of 30 builds figure 30, becomes 31 and wraps to 0. The counter
  // advances whether or not the figure turns out valid, so one bad figure cannot block the cycle.
  if (settings.danceCurrentCounter == settings.danceTotalCounter) settings.danceCurrentCounter = 0;
  // A stored counter past the cycle (a damaged record) plays the empty figure once, then restarts.
  if (settings.danceCurrentCounter > settings.danceTotalCounter || settings.danceCurrentCounter < 0)
    settings.danceCurrentCounter = 0;
  return data;
}

bool DanceIniter::Show(platform::Rect diamondRT, platform::Rect heartRT, platform::Rect clubRT, platform::Rect spadeRT,
                       std::function<void()> callback) {
  // Stored before the checks below, so LastFigure returns this figure even when Show gives false.
  // The counter has moved on by then too.
  dancerData_ = GetNextDanceTrack();
  if (!dancerData_.Init() || !manager_) return false;
  // The rectangles go in suit order: diamonds, hearts, clubs, spades. SUITS in BuildDance uses the
  // same order.
  manager_->Init({diamondRT, heartRT, clubRT, spadeRT}, dancerData_);
  // Each dance gets a flag of its own, so hiding one dance does not mute the next. The end
  // callback shares ownership and does not capture this, so it can read the flag even after the
  // initer is gone.
  auto hidden = std::make_shared<bool>(false);
  hidden_ = hidden;
  manager_->Run([hidden, callback = std::move(callback)] {
    if (!*hidden && callback) callback();
  });
  return true;
}

void DanceIniter::Hide() {
  // Set before the manager is told to stop, so the end callback stays silent whether it runs
  // during DanceStop or later, when the cards have flown out. Stop keeps the same order.
  if (hidden_) *hidden_ = true;
  if (manager_) manager_->DanceStop();
}

void DanceIniter::Stop() {
  if (hidden_) *hidden_ = true;
  if (manager_) manager_->Abort();
}

bool DanceIniter::Playing() const { return manager_ && manager_->IsAnimate(); }

DanceIniter& BuildDance(platform::Node& parent, std::function<void(platform::Node&, int, int)> setFace) {
  platform::Node* area = parent.AddChild("DanceArea");
  area->Stretch();
  area->SetPivot({0, 0});
  std::vector<platform::Node*> cards;
  // Static, so the face function below can use both tables without capturing them and still after
  // BuildDance has returned.
  static constexpr const char* RANKS[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  static constexpr const char* SUITS[4] = {"\u2666", "\u2665", "\u2663", "\u2660"};
  for (int i = 0; i < DanceManager::CARD_COUNT; ++i) {
    platform::Node* card = area->AddChild("DanceCard" + std::to_string(i));
    // Both anchors sit at the area's (0, 0) corner, so a card's position is measured from there,
    // and the pivot below makes it the position of the card's middle.
    card->SetAnchors({0, 0}, {0, 0});
    card->SetPivot({0.5f, 0.5f});
    card->SetSizeDelta({120, 170});
    // Only the built-in face needs this image and label. A caller's setFace gets a bare node and
    // has to add what it draws with.
    if (!setFace) {
      auto* image = card->AddComponent<platform::Image>();
      image->SetRaycastTarget(false);
      platform::Node* label = card->AddChild("Face");
      label->Stretch();
      label->AddComponent<platform::Text>();
    }
    card->SetActive(false);
    cards.push_back(card);
  }
  // Without the view's faces: the face background of the default set with the rank and suit on it.
  platform::App* app = parent.GetWorld().GetApp();
  // Without an app there is no sprite; the built-in face then leaves the image as it is and still
  // writes rank and suit.
  platform::SpriteRef blank = app ? WindowKit::Picture(*app, solitaire::ArtNames::FaceBlank(1)) : nullptr;
  auto face = setFace ? setFace : [blank](platform::Node& card, int suit, int rank) {
    if (auto* image = card.GetComponent<platform::Image>(); image && blank) image->SetSprite(blank);
    platform::Node* label = card.Find("Face");
    if (auto* text = label ? label->GetComponent<platform::Text>() : nullptr) {
      // Rank and suit count from 0 and index the tables directly, so they must stay within 0 to 12
      // and 0 to 3. Rank 9 with suit 1 gives the 10 of hearts.
      text->SetText(std::string(RANKS[rank]) + SUITS[suit]);
      // Follows the card's height: 170 gives a font size of 51.
      text->SetFontSize(card.SizeDelta().y * 0.3f);
      // Suits 0 and 1 are diamonds and hearts, hence red; this depends on the order of SUITS.
      text->SetColor(suit < 2 ? platform::Color{0.8f, 0.1f, 0.1f, 1} : platform::Color{0.1f, 0.1f, 0.1f, 1});
    }
  };
  auto* manager = area->AddComponent<DanceManager>();
  manager->SetParts(area, cards, face);
  auto* initer = area->AddComponent<DanceIniter>();
  // The initer keeps a plain pointer to the manager; both components sit on the same area node.
  // Until this call Show returns false and Playing reports no dance.
  initer->SetManager(manager);
  return *initer;
}

}  // namespace solitaire
