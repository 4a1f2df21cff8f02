#pragma once
// A component that writes every life-cycle call it gets into a shared journal ("A.Awake"), and
// runs an optional action on Update, for tests of order and of changes made during walks.

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace testing_support {

using Journal = std::vector<std::string>;

class Recorder : public platform::Component {
 public:
  Recorder(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

  std::function<void()> onUpdate;
  std::function<void()> onDestroy;
  std::function<void()> onDisable;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate();
  }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void OnDisable() override {
    Note("OnDisable");
    if (onDisable) onDisable();
  }
  void OnDestroy() override {
    Note("OnDestroy");
    if (onDestroy) onDestroy();
  }

 private:
  void Note(const char* what) { journal_.push_back(name_ + "." + what); }

  Journal& journal_;
  std::string name_;
};

// The journal's lines joined by spaces, and cleared.
inline std::string Take(Journal& journal) {
  std::string text;
  for (const auto& line : journal) {
    if (!text.empty()) text += ' ';
    text += line;
  }
  journal.clear();
  return text;
}

}  // namespace testing_support
