#pragma once
// Raised by the deal parsers for malformed text. Names the piece (card or step, counting from 1) and
// the field (counting from 1, 0 when the whole piece is at fault) so a caller can point at it.

#include <stdexcept>
#include <string>

namespace solitaire {

class FormatError : public std::runtime_error {
 public:
  FormatError(const std::string& message, int piece, int field)
      : std::runtime_error(message), pieceNumber_(piece), fieldNumber_(field) {}

  int Piece() const { return pieceNumber_; }  // card or step number from 1; 0 for the whole line
  int Field() const { return fieldNumber_; }  // field number from 1; 0 for the whole piece

 private:
  int pieceNumber_;
  int fieldNumber_;
};

}  // namespace solitaire
