#pragma once
// Where the text fonts (the DejaVu files) are read from: the system's font folder on a desktop, the
// folder the page's file system holds them in for the web build. One place for every reader (the
// text renderer and the art's letters).

namespace platform {

// The folder, ending in '/'.
const char* FontFolder();

}  // namespace platform
