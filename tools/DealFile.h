#pragma once
// Reads a deal asset strictly: pairs of card line and solution line, LF between lines, CR LF ending
// every line, a final line break. Parses every deal and names the line and field of the first fault.

#include "engine/Card.h"
#include "engine/ContractCommand.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace solitaire {

class DealFile {
 public:
  // Malformed input, with a one-line message naming where ("line 7, card 3, field 2: …").
  class Error : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  struct Deal {
    int number = 0;                         // deal number, from 1
    int line = 0;                           // line number of its card line, from 1
    CardList cards;                         // the 52 cards, checked to be a full deal
    std::vector<ContractCommand> solution;  // the steps, every action number known
  };

  // Parses a whole asset; throws Error at the first fault.
  static std::vector<Deal> Parse(std::string_view text);
  // Parses one card line (a full deal) and one solution line; `where` prefixes the messages
  // ("line 7", "--deal"). Throws Error.
  static CardList ParseCards(std::string_view line, const std::string& where);
  static std::vector<ContractCommand> ParseSolution(std::string_view line, const std::string& where);
};

}  // namespace solitaire
