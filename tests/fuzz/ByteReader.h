#pragma once
// Takes typed values off the front of a fuzz input, so one input can describe several values; an
// exhausted input gives zeros and empty strings.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace solitaire::fuzz {

class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t Byte() { return size_ ? (--size_, *data_++) : 0; }
  // Up to `length` bytes (fewer when the input ends).
  std::string Bytes(std::size_t length) {
    length = length < size_ ? length : size_;
    std::string bytes(reinterpret_cast<const char*>(data_), length);
    data_ += length;
    size_ -= length;
    return bytes;
  }
  // A string of the length given by the next byte.
  std::string Short() { return Bytes(Byte()); }
  template <class T>
  T Raw() {
    T value{};
    std::string bytes = Bytes(sizeof(T));
    std::memcpy(&value, bytes.data(), bytes.size());
    return value;
  }
  // Everything left.
  std::string_view Rest() const { return {reinterpret_cast<const char*>(data_), size_}; }
  bool Empty() const { return size_ == 0; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

}  // namespace solitaire::fuzz
