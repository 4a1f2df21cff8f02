/*
 * Typed values become rows of a StoreDatabase and come back as typed values, sealed by a cipher on
 * the way when one is set to do so. A setter builds a Row and passes it to Put, which stores it
 * directly or encodes and seals it. A getter goes through Read to ReadLocked, which opens sealed
 * rows and turns whatever it may not accept into a missing value, so the getter returns its
 * fallback. One recursive mutex guards the database, the cipher and the set of keys already warned
 * about.
 */
#include "platform/storage/KeyValueStore.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/core/Log.h"

namespace platform {
namespace {

using Kind = StoreDatabase::Kind;
using Row = StoreDatabase::Row;

// A float's bits and back (std::bit_cast, which the web build's C++ library lacks).
std::uint32_t BitsOf(float value) {
  std::uint32_t bits = 0;
  // Copying the bytes is well defined, whereas reading the float through an integer pointer would
  // break the aliasing rules.
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}
float FloatOf(std::uint32_t bits) {
  float value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// The bytes sealed for each kind: ints and floats as 4 bytes, low byte first; bools as one byte.
std::string Encode(const Row& row) {
  std::uint32_t bits = 0;
  switch (row.kind) {
    case Kind::String: return row.bytes;
    case Kind::Bool: return std::string(1, row.integer ? '\1' : '\0');
    // The signed value keeps its two's complement pattern: -2 becomes 0xFFFFFFFE and is sealed as
    // the bytes FE FF FF FF.
    case Kind::Int: bits = static_cast<std::uint32_t>(static_cast<std::int32_t>(row.integer)); break;
    case Kind::Float: bits = BitsOf(static_cast<float>(row.real)); break;
    default: return {};
  }
  std::string out(4, '\0');
  for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((bits >> (8 * i)) & 0xff);
  return out;
}

// Reverses Encode. The size checks keep the byte reads in bounds, and a kind that Encode has no
// form for, Sealed included, gives nothing, so seals do not nest.
std::optional<Row> Decode(int kind, const std::string& bytes) {
  Row row;
  row.kind = static_cast<Kind>(kind);
  std::uint32_t bits = 0;
  switch (row.kind) {
    case Kind::String: row.bytes = bytes; return row;
    case Kind::Bool:
      if (bytes.size() != 1) return std::nullopt;
      row.integer = bytes[0] != 0;
      return row;
    case Kind::Int:
    case Kind::Float:
      if (bytes.size() != 4) return std::nullopt;
      // Without the unsigned char step, a byte of 0x80 or more could sign-extend and set all the
      // higher bits. The bytes 2C 01 00 00 give 44 + 256 = 300.
      for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
      if (row.kind == Kind::Int)
        row.integer = static_cast<std::int32_t>(bits);
      else
        row.real = FloatOf(bits);
      return row;
    default: return std::nullopt;
  }
}

}  // namespace

KeyValueStore::KeyValueStore(const std::filesystem::path& file) : db_(std::make_unique<StoreDatabase>(file)) {}

KeyValueStore::KeyValueStore() : KeyValueStore(std::filesystem::path()) {}

KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  Row row;
  row.kind = Kind::String;
  row.bytes.assign(value);
  Put(key, std::move(row));
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
  auto row = Read(key, Kind::String);
  return row ? row->bytes : std::string(fallback);
}

void KeyValueStore::SetInt(std::string_view key, int value) {
  Row row;
  row.kind = Kind::Int;
  row.integer = value;
  Put(key, std::move(row));
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
  auto row = Read(key, Kind::Int);
  // A value edited on disk to something an int cannot hold reads as missing.
  if (!row || row->integer < std::numeric_limits<int>::min() || row->integer > std::numeric_limits<int>::max())
    return fallback;
  return static_cast<int>(row->integer);
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
  Row row;
  row.kind = Kind::Float;
  row.real = value;
  Put(key, std::move(row));
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
  auto row = Read(key, Kind::Float);
  return row ? static_cast<float>(row->real) : fallback;
}

bool KeyValueStore::HasKey(std::string_view key) const {
  std::lock_guard lock(mutex_);
  return ReadLocked(key).has_value();
}

void KeyValueStore::DeleteKey(std::string_view key) {
  std::lock_guard lock(mutex_);
  db_->Delete(key);
  // The erase goes through the iterator because the set's transparent comparison lets find take a
  // string_view without building a string.
  if (auto it = warned_.find(key); it != warned_.end()) warned_.erase(it);
}

void KeyValueStore::DeleteAll() {
  std::lock_guard lock(mutex_);
  db_->DeleteAll();
  warned_.clear();
}

bool KeyValueStore::Save() {
  std::lock_guard lock(mutex_);
  return db_->Save();
}

// Needs no lock: neither db_ nor the path inside it changes after construction.
const std::filesystem::path& KeyValueStore::File() const { return db_->File(); }

bool KeyValueStore::IsPersistent() const {
  std::lock_guard lock(mutex_);
  return db_->IsPersistent();
}

bool KeyValueStore::Put(std::string_view key, Row row) {
  std::lock_guard lock(mutex_);
  bool ok;
  if (sealWrites_ && cipher_) {
    Row sealed;
    sealed.kind = Kind::Sealed;
    // The row itself will only say Sealed, so the real kind has to travel inside the seal for
    // Decode to get it back.
    sealed.bytes = cipher_->Seal(key, static_cast<int>(row.kind), Encode(row));
    ok = db_->Put(key, sealed);
  } else {
    ok = db_->Put(key, row);
  }
  if (auto it = warned_.find(key); it != warned_.end()) warned_.erase(it);
  return ok;
}

bool KeyValueStore::WriteFailed() const {
  std::lock_guard lock(mutex_);
  return db_->WriteFailed();
}

// The lock is taken before Begin and held until the object is destroyed, even after an early
// Commit. The mutex is recursive so that setters called on this thread can lock it again.
KeyValueStore::Transaction::Transaction(KeyValueStore& store) : store_(store), lock_(store.mutex_) {
  store_.db_->Begin();
}

KeyValueStore::Transaction::~Transaction() {
  if (!done_) Commit();
}

bool KeyValueStore::Transaction::Commit() {
  // A second call must not reach the database: in a nested group it would take the depth from 1 to
  // 0 and commit the outer group early.
  if (done_) return false;
  done_ = true;
  return store_.db_->Commit();
}

std::optional<KeyValueStore::Row> KeyValueStore::Read(std::string_view key) const {
  std::lock_guard lock(mutex_);
  return ReadLocked(key);
}

std::optional<KeyValueStore::Row> KeyValueStore::Read(std::string_view key, Kind kind) const {
  auto row = Read(key);
  if (!row || row->kind != kind) return std::nullopt;
  return row;
}

// The caller must hold mutex_.
std::optional<KeyValueStore::Row> KeyValueStore::ReadLocked(std::string_view key) const {
  auto row = db_->Get(key);
  if (!row) return std::nullopt;
  if (row->kind == Kind::Sealed) {
    if (!cipher_) {
      WarnOnce(key, "is encrypted and the store has no key; reading it as missing");
      return std::nullopt;
    }
    auto opened = cipher_->Open(key, row->bytes);
    std::optional<Row> decoded = opened ? Decode(opened->kind, opened->value) : std::nullopt;
    if (!decoded) {
      WarnOnce(key, "cannot be decrypted (another key, or damaged); reading it as missing");
      return std::nullopt;
    }
    return decoded;
  }
  if (sealWrites_) {
    // With encryption on, a value in the clear was not written by us: it may have been edited in.
    WarnOnce(key, "is stored in the clear although the store is encrypted; reading it as missing");
    return std::nullopt;
  }
  return row;
}

void KeyValueStore::SetCipher(std::optional<ValueCipher> cipher, bool sealWrites) {
  std::lock_guard lock(mutex_);
  cipher_ = std::move(cipher);
  // Without a cipher sealing stays off; otherwise ReadLocked would reject every value in the
  // clear. Rows already stored are not rewritten here.
  sealWrites_ = sealWrites && cipher_.has_value();
  // Another cipher or mode changes which values are readable, so each key may warn afresh.
  warned_.clear();
}

bool KeyValueStore::SealsWrites() const {
  std::lock_guard lock(mutex_);
  return sealWrites_;
}

void KeyValueStore::WarnOnce(std::string_view key, const std::string& text) const {
  if (warned_.count(key)) return;
  warned_.emplace(key);
  Log::Warning("store " + db_->File().string() + ": the value of \"" + std::string(key) + "\" " + text);
}

}  // namespace platform
