#pragma once
// The scratch folder of a fuzz entry: one per process and purpose under the system's temporary
// folder, emptied for every input; the logging of expected warnings is kept off stderr.

#include <filesystem>
#include <string>

namespace solitaire::fuzz {

// The folder, emptied and made again. Also turns the log's stderr copy off.
std::filesystem::path FreshFuzzFolder(const std::string& purpose);

}  // namespace solitaire::fuzz
