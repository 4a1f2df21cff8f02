#pragma once
// The desktop window and its SDL renderer: a resizable, high-DPI aware window sized to the asked
// proportions and scaled down evenly to fit the desktop, an accelerated renderer where there is one
// and SDL's software renderer otherwise. Internal to the window back end (it includes SDL headers).

#include <SDL.h>

#include <string>

#include "platform/sdl/WindowOptions.h"

namespace platform {

class SdlWindow {
 public:
  SdlWindow() = default;
  ~SdlWindow();  // destroys the renderer and the window and stops the video subsystem
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Starts SDL's video and makes the window and its renderer; false, with the reason in Error(), when
  // there is no display (SDL's dummy driver counts as none unless the options allow it) or no renderer.
  bool Open(const WindowOptions& options);
  bool IsOpen() const { return renderer_ != nullptr; }
  const std::string& Error() const { return error_; }

  SDL_Window* Window() const { return window_; }
  SDL_Renderer* Renderer() const { return renderer_; }
  // "opengl", "software" …, and whether it is the software fallback.
  const std::string& RendererName() const { return rendererName_; }
  bool Accelerated() const { return accelerated_; }

  // The window's size in points (what mouse positions are given in) and in pixels (what is drawn).
  void PointSize(int& width, int& height) const;
  void PixelSize(int& width, int& height) const;
  // Pixels per point (2 on a high-DPI display, else 1).
  float PixelRatio() const;

  // Resizes the window so that its proportions are width : height, as large as asked and fitted to the
  // desktop (for an orientation lock).
  void ResizeTo(int width, int height);
  void Minimize();

  // The size in points that shows width × height whole on the desktop, shrunk evenly when needed.
  static void FitToDesktop(int width, int height, int desktopWidth, int desktopHeight, int& outWidth, int& outHeight);

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool videoStarted_ = false;
  bool accelerated_ = false;
  std::string rendererName_;
  std::string error_;
};

}  // namespace platform
