#pragma once
// The HUD's and the windows' additions to the headless driver:
//   tap-text TEXT        tap the visible, usable button whose label is TEXT (HUD buttons, menu
//                        entries, dialog and result-window buttons)
//   shortcut NAME        a desktop shortcut: undo, hint, new, draw (what the keys would do)
// and the dump sections "hud" (texts, and which buttons are shown and usable), "windows" (the
// pop-up stack, bottom to top), "dialog" (head, info, buttons; null when no dialog is open),
// "result" (the result windows' rows and buttons while one is open) and "dance" (the win
// celebration: playing, phase, figure, nextFigure, cardsShown, phaseTime).

namespace platform {
class Driver;
class Node;
class App;
}  // namespace platform

namespace solitaire {

void RegisterHudDriverExtensions(platform::Driver& driver);

// The button node labelled `text` that a tap at its centre reaches, or null.
platform::Node* FindButtonByLabel(platform::App& app, const char* text);

}  // namespace solitaire
