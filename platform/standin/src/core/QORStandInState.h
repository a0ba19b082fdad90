// The state that the stand-in keeps for the session, as its checks' digest
// of the world reads it (QORStandIn::DigestWorld): every service whose state
// a later platform call can see registers a describer, and every kind of
// model data that an operation changes describes what it changes
// (QORModelData::Describe). A describer hands its state to a writer, which
// folds it into a number. Nothing described may be an address, so that the
// digest is the same in every process forked from the same start.
#ifndef QORStandInState_h
#define QORStandInState_h

#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class QORBaseUnknown;

class QORStandInStateWriter {
 public:
  // Each text is preceded by its length, so that "ab", "c" differs from "a", "bc"
  // (which also keeps a short text's zero padding apart from its zero bytes).
  void Add(std::string_view text) {
    Add(text.size());
    Bytes(text.data(), text.size());
  }
  void Add(const char* text) { Add(std::string_view(text ? text : "")); }
  // A name that lives as long as the process (a class, a late type, a kind
  // of data): the same as Add(name), its text folded once and kept by address.
  void AddName(const char* name) { Word(NameValue(name)); }
  template <class T, std::enable_if_t<std::is_integral_v<T> || std::is_enum_v<T>, int> = 0>
  void Add(T number) {
    Word(static_cast<uint64_t>(static_cast<long long>(number)));
  }
  void Add(double number) {
    uint64_t bits;
    std::memcpy(&bits, &number, sizeof bits);
    Word(bits);
  }
  // An object as a later call tells it from another: the model's component
  // by its late type and id, anything else by its class; "null" for none.
  void AddObject(const QORBaseUnknown* object);
  // What another writer folded, as one item (an element of an unordered set
  // is written to a writer of its own, and the set as the sum of their values).
  void AddValue(uint64_t value) { Word(value); }

  uint64_t Value() const { return _hash; }

 private:
  static uint64_t NameValue(const char* name);
  // Eight bytes at a time, each word multiplied in and its high half folded down.
  void Bytes(const void* data, size_t size) {
    const auto* byte = static_cast<const unsigned char*>(data);
    for (; size >= 8; size -= 8, byte += 8) {
      uint64_t word;
      std::memcpy(&word, byte, 8);
      Word(word);
    }
    if (size == 0) return;
    uint64_t tail = 0;
    std::memcpy(&tail, byte, size);
    Word(tail);
  }
  void Word(uint64_t word) {
    _hash = (_hash ^ word) * 0x9e3779b97f4a7c15ull;
    _hash ^= _hash >> 29;
  }
  uint64_t _hash = 0xcbf29ce484222325ull;
};

using QORStandInDescribe = void (*)(QORStandInStateWriter& state);

// Registers a describer of a service's state at load time, under a name:
//   const QORStandInStateDescriber kDescribeEditor{"editor", &DescribeEditor};
struct QORStandInStateDescriber {
  QORStandInStateDescriber(const char* name, QORStandInDescribe describe);
};

// The describers, in the order registered (the same in every process of a build).
const std::vector<std::pair<const char*, QORStandInDescribe>>& QORStandInStateDescribers();

#endif
