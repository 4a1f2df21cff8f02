#pragma once
// The names pictures are catalogued under. Indexes are decimal; suits 0 diamonds, 1 hearts, 2 clubs,
// 3 spades; ranks 0-based (0 ace … 12 king), as the face-set record indexes them.
//
//   face/<s>/blank                      face background of face set s, card size
//   face/<s>/suitLarge/<suit>           large suit sign, sized to the card minus the set's insets
//   face/<s>/suitSmall/<suit>           corner suit sign, sized to the set's icon rectangle
//   face/<s>/numbersRed/<rank>          rank picture for suits 0, 1 (sets that draw ranks as pictures)
//   face/<s>/numbersBlack/<rank>        rank picture for suits 2, 3
//   face/<s>/court/<suit>/<k>           jack (k 0), queen (1), king (2) of a suit, sized to the court
//                                       rectangle (the classic set: the whole card, framed figure and
//                                       the turned index in the bottom corner)
//   face/<s>/pips/<suit>/<rank>         card-size pip layer of an ace or number card (sets that have
//                                       pips), with the turned index in the bottom corner
//   face/<s>/preview                    the set's thumbnail for the card-face picker
//   back/<i>                            card back i, card size
//   background/portrait/<i>             table background i, portrait screen size
//   background/landscape/<i>            table background i, landscape screen size
//   background/preview/<i>              its thumbnail for the background picker
//   medal/None|Bronze|Silver|Gold       medal of a month of daily challenges
//   button/<c>, button/<c>/pressed      button skin of colour index c (0 blue, 1 green, 2 orange), nine-slice
//   holder/foundation, …/<suit>         foundation holder with a faint "A" / a faint suit sign, card size
//   salute/<suit>                       glowing suit sign for the burst at a foundation
//   icon/<name>                         white interface icons (see the constants below)
// and the single pictures named by the constants below.

#include <string>
#include <string_view>

namespace solitaire {

class ArtNames {
 public:
  static std::string FaceBlank(int set);
  static std::string FaceSuitLarge(int set, int suit);
  static std::string FaceSuitSmall(int set, int suit);
  static std::string FaceNumber(int set, bool red, int rank);
  static std::string FaceCourt(int set, int suit, int court);
  static std::string FacePips(int set, int suit, int rank);
  static std::string FacePreview(int set);
  static std::string Back(int index);
  static std::string Background(bool portrait, int index);
  static std::string BackgroundPreview(int index);
  // Medal picture of a MedalType value (0 None … 3 Gold); other values give the None picture.
  static std::string Medal(int medalType);
  static std::string Button(int colorIndex, bool pressed = false);
  // Faint foundation holder showing the suit; suit -1 gives the one with an "A".
  static std::string FoundationHolder(int suit);
  // Small glowing suit sign for the burst when a card reaches a foundation.
  static std::string Salute(int suit);

  // Table.
  static constexpr std::string_view kHolderEmpty = "holder/empty";      // empty tableau pile, card size
  static constexpr std::string_view kStockRefresh = "stock/refresh";    // stock can be turned over
  static constexpr std::string_view kStockLock = "stock/lock";          // stock cannot be turned over
  static constexpr std::string_view kCardShadow = "card/shadow";        // soft shadow, nine-slice, card + margins
  static constexpr std::string_view kCardHighlight = "card/highlight";  // hint glow, nine-slice, card + margins
  static constexpr std::string_view kParticleStar = "particle/star";
  static constexpr std::string_view kParticleSpark = "particle/spark";
  // Windows and controls (nine-slice where it says so in the catalogue).
  static constexpr std::string_view kPanelWindow = "panel/window";        // light window body
  static constexpr std::string_view kPanelHeader = "panel/header";        // coloured heading band
  static constexpr std::string_view kPanelRow = "panel/row";              // one line of a result list
  static constexpr std::string_view kPanelMenu = "panel/menu";            // dark menu over the table
  static constexpr std::string_view kPanelBar = "panel/bar";              // HUD bar behind counters and buttons
  static constexpr std::string_view kPanelToast = "panel/toast";          // short notice
  static constexpr std::string_view kPanelThumbnail = "panel/thumbnail";  // picker thumbnail frame
  static constexpr std::string_view kMarkSelected = "mark/selected";      // picker selection frame
  static constexpr std::string_view kMarkCheck = "mark/check";            // picker check mark
  static constexpr std::string_view kMarkCup = "mark/cup";                // cup of a result line
  static constexpr std::string_view kRadioOn = "radio/on";
  static constexpr std::string_view kRadioOff = "radio/off";
  static constexpr std::string_view kSwitchOn = "switch/on";
  static constexpr std::string_view kSwitchOff = "switch/off";
  static constexpr std::string_view kSwitchKnob = "switch/knob";
  static constexpr std::string_view kBarBack = "bar/back";        // progress bar trough
  static constexpr std::string_view kBarFill = "bar/fill";        // progress bar fill (horizontal fill)
  static constexpr std::string_view kPixelWhite = "pixel/white";  // plain white, for tinted fills
  // Calendar.
  static constexpr std::string_view kCalendarCell = "calendar/cell";                  // boardCurrent
  static constexpr std::string_view kCalendarCellComplete = "calendar/cellComplete";  // boardComplete
  static constexpr std::string_view kCalendarHalo = "calendar/halo";                  // selection halo
  // Icons, white on transparent, square.
  static constexpr std::string_view kIconNewGame = "icon/newGame";
  static constexpr std::string_view kIconHint = "icon/hint";
  static constexpr std::string_view kIconUndo = "icon/undo";
  static constexpr std::string_view kIconSolution = "icon/solution";
  static constexpr std::string_view kIconOptions = "icon/options";
  static constexpr std::string_view kIconBack = "icon/back";
  static constexpr std::string_view kIconAutoComplete = "icon/autoComplete";
  static constexpr std::string_view kIconPause = "icon/pause";
  static constexpr std::string_view kIconPlay = "icon/play";
  static constexpr std::string_view kIconSpeed2 = "icon/speed2";
  static constexpr std::string_view kIconSpeed3 = "icon/speed3";
  static constexpr std::string_view kIconClose = "icon/close";
  static constexpr std::string_view kIconStats = "icon/stats";
  static constexpr std::string_view kIconCalendar = "icon/calendar";
  static constexpr std::string_view kIconHelp = "icon/help";
  static constexpr std::string_view kIconPrev = "icon/prev";  // calendar's previous-month arrow
  static constexpr std::string_view kIconNext = "icon/next";  // calendar's next-month arrow
};

}  // namespace solitaire
