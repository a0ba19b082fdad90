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
  // Each text is preceded by its length, so that "ab", "c" differs from "a", "bc".
  void Add(std::string_view text) {
    Add(text.size());
    Bytes(text.data(), text.size());
  }
  void Add(const char* text) { Add(std::string_view(text ? text : "")); }
  template <class T, std::enable_if_t<std::is_integral_v<T> || std::is_enum_v<T>, int> = 0>
  void Add(T number) {
    const auto wide = static_cast<long long>(number);
    Bytes(&wide, sizeof wide);
  }
  void Add(double number) { Bytes(&number, sizeof number); }
  // An object as a later call tells it from another: the model's component
  // by its late type and id, anything else by its class; "null" for none.
  void AddObject(const QORBaseUnknown* object);
  // What another writer folded, as one item (an element of an unordered set
  // is written to a writer of its own, and the set as the sum of their values).
  void AddValue(uint64_t value) { Bytes(&value, sizeof value); }

  uint64_t Value() const { return _hash; }

 private:
  void Bytes(const void* data, size_t size) {
    // FNV-1a, 64 bits.
    const auto* byte = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) _hash = (_hash ^ byte[i]) * 0x100000001b3ull;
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
