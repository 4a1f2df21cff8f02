#pragma once
// Small recording implementations of the two interfaces the commands talk to. Both write into one
// shared log as short lines ("engine.Move AH->-101", "view.TurnCard 2S open"), so order assertions
// are one line each. The manager can also forward the engine operations to a real engine facade.

#include "commands/ICommand.h"
#include "commands/IManagerBaseCommands.h"
#include "commands/IViewBaseCommands.h"
#include "engine/Solitaire.h"

#include <functional>
#include <string>
#include <vector>

namespace solitaire::test {

using Log = std::vector<std::string>;
using Namer = std::function<std::string(int)>;  // card id to a short name; holders stay numbers

inline std::string NameOf(const Namer& namer, int id) { return namer && id > 0 ? namer(id) : std::to_string(id); }

class RecordingView final : public IViewBaseCommands {
 public:
  RecordingView(Log& sink, Namer cardNamer = nullptr) : log(&sink), namer(std::move(cardNamer)) {}

  void Init(int, int, const std::array<int, 4>&, const std::array<int, 7>&, const CardList&,
            const DealContract&) override {
    Add("view.Init");
  }
  void Restart(const std::vector<int>&, std::function<void()>) override { Add("view.Restart"); }
  void MoveCard(int id, int destination_id, bool animation, bool move_back_to_parent) override {
    Add("view.MoveCard " + N(id) + "->" + N(destination_id) + (animation ? " anim" : "") +
        (move_back_to_parent ? " back" : ""));
  }
  void TurnCard(int id, bool isOpen) override { Add("view.TurnCard " + N(id) + (isOpen ? " open" : " closed")); }
  void ShakeCard(int id) override { Add("view.ShakeCard " + N(id)); }
  void BlinkCard(int id) override { Add("view.BlinkCard " + N(id)); }
  void UnblinkAll() override { Add("view.UnblinkAll"); }
  int ShiftDeck(bool forward) override {
    Add(std::string("view.ShiftDeck ") + (forward ? "fwd" : "back"));
    return 0;
  }
  void TurnDeck(bool forward) override { Add(std::string("view.TurnDeck ") + (forward ? "fwd" : "back")); }

 private:
  void Add(std::string line) { log->push_back(std::move(line)); }
  std::string N(int id) const { return NameOf(namer, id); }
  Log* log;
  Namer namer;
};

class RecordingManager final : public IManagerBaseCommands {
 public:
  // With an `engine`, the engine operations are also carried out on it, as the game controller does.
  RecordingManager(Log& sink, Solitaire* facade = nullptr, Namer cardNamer = nullptr)
      : log(&sink), engine(facade), namer(std::move(cardNamer)) {}

  void Move(int idFrom, int idTo) override {
    Add("engine.Move " + N(idFrom) + "->" + N(idTo));
    if (engine) engine->Move(idFrom, idTo);
  }
  void TurnCard(int id) override {
    Add("engine.TurnCard " + N(id));
    if (engine) engine->TurnCard(id);
  }
  void ShiftDeck() override {
    Add("engine.ShiftDeck");
    if (engine) engine->ShiftDeck();
  }
  void UndoShiftDeck() override {
    Add("engine.UndoShiftDeck");
    if (engine) engine->UndoShiftDeck();
  }
  void ReverseDeck(bool isOpenCard) override {
    Add(std::string("engine.ReverseDeck ") + (isOpenCard ? "true" : "false"));
    if (engine) engine->ReverseDeck(isOpenCard);
  }
  void Score(int value) override {
    Add("engine.Score " + std::string(value >= 0 ? "+" : "") + std::to_string(value));
    score += value;
  }
  void SetThronCardMove(int id, bool isMoved) override {
    Add("engine.SetThron " + N(id) + (isMoved ? " true" : " false"));
    if (engine) engine->SetThronCardMove(id, isMoved);
  }
  void SetCommunityCardMove(int id, bool isMoved) override {
    Add("engine.SetCommunity " + N(id) + (isMoved ? " true" : " false"));
    if (engine) engine->SetCommunityCardMove(id, isMoved);
  }

  int score = 0;  // sum of every Score call

 private:
  void Add(std::string line) { log->push_back(std::move(line)); }
  std::string N(int id) const { return NameOf(namer, id); }
  Log* log;
  Solitaire* engine;
  Namer namer;
};

// A command that only writes "<name>.execute" / "<name>.unexecute" into the log.
class ProbeCommand final : public ICommand {
 public:
  ProbeCommand(Log& sink, std::string probeName) : log(&sink), name(std::move(probeName)) {}
  void execute() override { log->push_back(name + ".execute"); }
  void unexecute() override { log->push_back(name + ".unexecute"); }

 private:
  Log* log;
  std::string name;
};

inline CommandPtr Probe(Log& log, std::string name) { return std::make_shared<ProbeCommand>(log, std::move(name)); }

// Runs `action` and returns the log lines it added.
template <typename Action>
Log LinesOf(Log& log, Action&& action) {
  std::size_t before = log.size();
  action();
  return Log(log.begin() + static_cast<std::ptrdiff_t>(before), log.end());
}

}  // namespace solitaire::test
