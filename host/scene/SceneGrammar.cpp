#include "SceneGrammar.h"

#include "ReadNumber.h"
#include "ReadString.h"

#include <cstring>

namespace kevhost {

bool GrammarWalker::Fail(ReadFaultKind kind) {
  // A NUL byte is told as one, whatever was due where it is.
  const bool nul = _p < _end && *_p == '\0';
  _fault = {nul ? ReadFaultKind::Nul : kind, static_cast<size_t>(_p - _begin)};
  return false;
}

bool GrammarWalker::Document() {
  // A byte-order mark may open the text.
  if (_end - _p >= 3 && std::memcmp(_p, "\xEF\xBB\xBF", 3) == 0) _p += 3;
  SkipBlank();
  if (!Value(0, 0)) return false;
  SkipBlank();
  return _p == _end || Fail(ReadFaultKind::TextEnd);
}

Stopped GrammarWalker::Elements(const char* boundary, int depth) {
  uint32_t count = 0;
  for (;;) {
    const TapeBuilder::Mark mark = _out.Here();
    const char* const element = _p;
    if (!Value(0, depth + 1)) {
      if (!_out.Crossed()) return {Stop::Fault, count};
      // The element that would have passed the room is let go, so that the
      // reading in order takes it up from its start.
      _p = element;
      _out.BackTo(mark);
      return {Stop::PastBoundary, count};
    }
    ++count;
    if (!Next(',')) {
      if (Next(']')) return {Stop::Closed, count};
      Fail(ReadFaultKind::ElementEnd);
      return {Stop::Fault, count};
    }
    SkipBlank();
    if (boundary && _p >= boundary)
      return {_p == boundary ? Stop::AtBoundary : Stop::PastBoundary, count};
  }
}

bool GrammarWalker::Value(uint32_t key, int depth) {
  if (_p == _end) return Fail(ReadFaultKind::Value);
  switch (*_p) {
    case '{':
      return Object(key, depth);
    case '[':
      return Array(key, depth);
    case '"':
      return String(key);
    case 't':
      return Literal("true", ValueType::Bool, key, true);
    case 'f':
      return Literal("false", ValueType::Bool, key, false);
    case 'n':
      return Literal("null", ValueType::Null, key, false);
    default:
      return Number(key);
  }
}

bool GrammarWalker::String(uint32_t key) {
  const char* const start = _p;
  std::string_view text;
  if (const ReadFaultKind fault = ReadString(_p, _end, _buffer, text); fault != ReadFaultKind::None)
    return Fail(fault);
  if (_out.String(key, text)) return true;
  _p = start;
  return Refused();
}

bool GrammarWalker::Literal(std::string_view word, ValueType type, uint32_t key, bool flag) {
  if (static_cast<size_t>(_end - _p) < word.size() || std::memcmp(_p, word.data(), word.size()))
    return Fail(ReadFaultKind::Literal);
  if (!_out.Put(type, key, 0, flag)) return Refused();
  _p += word.size();
  return true;
}

bool GrammarWalker::Number(uint32_t key) {
  const char* const start = _p;
  NumberRead number;
  if (const ReadFaultKind fault = ReadNumber(_p, _end, number); fault != ReadFaultKind::None)
    return Fail(fault);
  if (_out.Put(number.type, key, number.payload)) return true;
  _p = start;
  return Refused();
}

bool GrammarWalker::Array(uint32_t key, int depth) {
  if (depth == kMaxSceneDepth) return Fail(ReadFaultKind::Depth);
  const uint32_t at = _out.Open(ValueType::Array, key);
  if (at == SceneTape::kNone) return Refused();
  ++_p;
  if (_large && _large->Takes(static_cast<size_t>(_end - _p), depth))
    return _large->Read(*this, at, depth);
  uint32_t count = 0;
  if (!Next(']')) {
    do {
      SkipBlank();
      if (!Value(0, depth + 1)) return false;
      ++count;
    } while (Next(','));
    if (!Next(']')) return Fail(ReadFaultKind::ElementEnd);
  }
  return CloseArray(at, count);
}

bool GrammarWalker::Object(uint32_t key, int depth) {
  if (depth == kMaxSceneDepth) return Fail(ReadFaultKind::Depth);
  const uint32_t at = _out.Open(ValueType::Object, key);
  if (at == SceneTape::kNone) return Refused();
  ++_p;
  OpenKeys::Object object = _open.Open();
  uint32_t count = 0;
  bool read = true;
  if (!Next('}')) {
    do {
      SkipBlank();
      read = Member(object, count, depth);
      ++count;
    } while (read && Next(','));
    read = read && (Next('}') || Fail(ReadFaultKind::MemberEnd));
  }
  _open.Close(object);
  if (read) _out.Close(at, count);
  return read;
}

bool GrammarWalker::Member(OpenKeys::Object& object, uint32_t count, int depth) {
  if (_p == _end || *_p != '"') return Fail(ReadFaultKind::Key);
  const char* const start = _p;
  std::string_view text;
  if (const ReadFaultKind fault = ReadString(_p, _end, _buffer, text); fault != ReadFaultKind::None)
    return Fail(fault);
  const uint32_t name = _keys.Number(text, depth, count);
  if (!_open.Add(object, name, count)) {
    _p = start;
    return Fail(ReadFaultKind::DuplicateKey);
  }
  if (!Next(':')) return Fail(ReadFaultKind::Colon);
  SkipBlank();
  return Value(name, depth + 1);
}

}  // namespace kevhost
