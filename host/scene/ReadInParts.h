// The elements of a large array of the root read in parts side by side:
// the parts are guessed at elements about evenly apart inside the array,
// each read by a walker of its own on a thread of its own, into a tape of
// its own, its strings written only where its own text lies. A part's
// reading is kept once the part before ended where it begins; from the
// first part that did not, the rest is read in order. The values and the
// fault are those of a reading in order.
#ifndef ReadInParts_h
#define ReadInParts_h

#include "SceneGrammar.h"

#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

namespace kevhost {

class PartsReader : public LargeArrays {
 public:
  // Arrays of the root with at least `partedFrom` bytes of text after them,
  // read by `threads` threads at once.
  PartsReader(std::string_view text, SceneStrings& strings, size_t partedFrom, unsigned threads);
  ~PartsReader() override;

  bool Takes(size_t bytes, int depth) const override;
  bool Read(GrammarWalker& walker, uint32_t at, int depth) override;

  // The parts guessed in the text's arrays, and those whose reading held.
  unsigned Guessed() const { return _guessed; }
  unsigned Kept() const { return _kept; }

 private:
  struct Part;
  using Parts = std::vector<std::unique_ptr<Part>>;
  Parts Guess(const char* first, uint32_t at) const;
  Stopped ReadWithParts(GrammarWalker& walker, Parts& parts, int depth);
  void ReadPart(Part& part, const char* boundary, int depth, SharedRoom& room);
  size_t Offset(const char* p) const { return static_cast<size_t>(p - _text.data()); }

  std::string_view _text;
  SceneStrings& _strings;
  size_t _partedFrom;
  unsigned _threads;
  std::mutex _keys;  // a key is numbered under it while parts are read
  unsigned _guessed = 0, _kept = 0;
};

}  // namespace kevhost

#endif
