#pragma once
// Opens web pages for the consent dialogs' links. The app's desktop run installs the system browser
// (UseSystemBrowser); tests install a recorder. Until one is installed a link is only logged, so a
// headless run never starts a browser.

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Takes the address; returns false when the page could not be opened.
using UrlOpener = std::function<bool(const std::string& url)>;

// Replaces the opener (an empty one goes back to logging only).
void SetUrlOpener(UrlOpener opener);
// Opens the page through the installed opener; logs "Open URL: <url>" and, on failure, a warning.
bool OpenUrl(const std::string& url);
// Installs the system browser (SDL_OpenURL) as the opener.
void UseSystemBrowser();

// The text escaped for a URL query value: letters, digits and "-._~" stay, every other
// byte of the UTF-8 text becomes %XX (so a space is "%20", "&" is "%26").
std::string EscapeForUrl(std::string_view text);

}  // namespace platform
