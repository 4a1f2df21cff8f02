#pragma once
// Resources registered by name at start-up and loaded by name later: typed records (settings,
// appearance data), sprites, and templates that build a subtree of nodes (windows, the HUD, card
// templates). A value may be given directly or by a loader that runs on the first load; loaded
// values are shared and kept.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace platform {

class Node;
class World;

class Resources {
 public:
  // Builds the template's nodes under `parent` (nullptr: a new root) and returns its top node.
  using NodeFactory = std::function<Node*(World& world, Node* parent)>;

  // Registers `value` as the T called `name`, replacing an earlier one.
  template <class T>
  void Register(std::string name, std::shared_ptr<const T> value);
  // Registers a loader for the T called `name`; it runs on the first Load.
  template <class T>
  void RegisterLoader(std::string name, std::function<std::shared_ptr<const T>()> loader);
  // The T called `name`, or nullptr when there is none (or its loader failed, which is logged).
  template <class T>
  std::shared_ptr<const T> Load(std::string_view name) const;
  template <class T>
  bool Has(std::string_view name) const {
    return entries_.count(Key{typeid(T), std::string(name)}) > 0;
  }

  void RegisterTemplate(std::string name, NodeFactory factory);
  bool HasTemplate(std::string_view name) const;
  // Builds the template called `name`; nullptr (with a warning) when there is no such template or
  // it failed (logged as an error).
  Node* Instantiate(std::string_view name, World& world, Node* parent = nullptr) const;

 private:
  using Key = std::pair<std::type_index, std::string>;
  struct Entry {
    mutable std::shared_ptr<const void> value;
    std::function<std::shared_ptr<const void>()> loader;
  };
  std::shared_ptr<const void> LoadErased(const Key& key) const;

  std::map<Key, Entry> entries_;
  std::map<std::string, NodeFactory, std::less<>> templates_;
};

template <class T>
void Resources::Register(std::string name, std::shared_ptr<const T> value) {
  Entry entry;
  entry.value = std::move(value);
  entries_[Key{typeid(T), std::move(name)}] = std::move(entry);
}

template <class T>
void Resources::RegisterLoader(std::string name, std::function<std::shared_ptr<const T>()> loader) {
  Entry entry;
  entry.loader = [loader = std::move(loader)]() -> std::shared_ptr<const void> { return loader(); };
  entries_[Key{typeid(T), std::move(name)}] = std::move(entry);
}

template <class T>
std::shared_ptr<const T> Resources::Load(std::string_view name) const {
  return std::static_pointer_cast<const T>(LoadErased(Key{typeid(T), std::string(name)}));
}

}  // namespace platform
