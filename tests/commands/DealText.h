#pragma once
// A deal written as short text, for tests: the seven tableau piles bottom card first, separated by
// "|", then ";" and the stock in drawing order. Cards are rank A 2-9 T J Q K and suit D H C S
// ("QC" queen of clubs). Ids are given in text order from 1, all cards face down (the engine turns
// the tableau tops up), so a deal may hold fewer than 52 cards:
//   "KH | 2S AH | 3S 4S QC | 5S 6S 7S JD | 8S 9S TS 2C 3D | JS QS KS 4C 5C 6C | 7C 8C 9C TC JC KC AD ; 2H"

#include "engine/Card.h"

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace solitaire::test {

class DealText {
 public:
  explicit DealText(std::string_view text) {
    std::size_t semicolon = text.find(';');
    std::string_view tableau = text.substr(0, semicolon);
    std::string_view stock = semicolon == std::string_view::npos ? std::string_view{} : text.substr(semicolon + 1);
    int pile = 0;
    int inPile = 0;
    ForEachWord(tableau, [&](std::string_view word) {
      if (word == "|") {
        if (inPile != pile + 1)
          throw std::invalid_argument("tableau pile " + std::to_string(pile) + " has the wrong size");
        ++pile;
        inPile = 0;
        return;
      }
      AddCard(word);
      ++inPile;
    });
    if (pile != 6 || inPile != 7) throw std::invalid_argument("a deal needs seven tableau piles of 1 ... 7 cards");
    ForEachWord(stock, [&](std::string_view word) { AddCard(word); });
  }

  const CardList& Cards() const { return cards; }
  // The id of a named card (std::out_of_range for a card the deal does not hold).
  int Id(const std::string& name) const { return ids.at(name); }
  std::string Name(int id) const {
    return id >= 1 && id <= static_cast<int>(cards.size()) ? names.at(id) : std::to_string(id);
  }

 private:
  template <typename F>
  static void ForEachWord(std::string_view text, F&& f) {
    std::size_t i = 0;
    while (i < text.size()) {
      while (i < text.size() && text[i] == ' ') ++i;
      std::size_t start = i;
      while (i < text.size() && text[i] != ' ') ++i;
      if (i > start) f(text.substr(start, i - start));
    }
  }

  void AddCard(std::string_view word) {
    static constexpr std::string_view RANKS = "A23456789TJQK";
    static constexpr std::string_view SUITS = "DHCS";
    std::size_t rank = word.size() == 2 ? RANKS.find(word[0]) : std::string_view::npos;
    std::size_t suit = word.size() == 2 ? SUITS.find(word[1]) : std::string_view::npos;
    if (rank == std::string_view::npos || suit == std::string_view::npos) {
      throw std::invalid_argument("bad card name: " + std::string(word));
    }
    std::string name(word);
    if (ids.count(name)) throw std::invalid_argument("card twice: " + name);
    int id = static_cast<int>(cards.size()) + 1;
    cards.push_back(MakeCard(id, static_cast<int>(rank) + 1, static_cast<int>(suit)));
    ids[name] = id;
    names[id] = name;
  }

  CardList cards;
  std::map<std::string, int> ids;
  std::map<int, std::string> names;
};

}  // namespace solitaire::test
