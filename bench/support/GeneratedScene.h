// The scenes that the host's benchmarks generate: annotation views, each
// with an extent, a plane and a placement, and one ComputeViewBox request
// for each. The text is written a block at a time, so that a scene of a
// million views needs no more memory than one of ten.
#ifndef GeneratedScene_h
#define GeneratedScene_h

#include <charconv>
#include <cstdio>
#include <initializer_list>
#include <string>

namespace kevbench {

// A number as a JSON writer writes a double: the shortest fixed form that
// reads back, with ".0" where that is a whole number.
inline void GeneratedNumber(std::string& out, double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
  out.append(text, end);
  if (std::string(text, end).find('.') == std::string::npos) out += ".0";
}

inline void GeneratedNumbers(std::string& out, std::initializer_list<double> values) {
  out += '[';
  for (double v : values) {
    if (out.back() != '[') out += ", ";
    GeneratedNumber(out, v);
  }
  out += ']';
}

inline void GeneratedView(std::string& out, int i) {
  out += "{\"id\": \"view-" + std::to_string(i) +
         "\", \"type\": \"QORTPSView\", \"data\": {\"QORITPSView\": {\"low\": ";
  GeneratedNumbers(out, {-1.0 - i % 7, -0.5 - i % 5});
  out += ", \"high\": ";
  GeneratedNumbers(out, {1.0 + i % 11, 0.5 + i % 3});
  out += ", \"plane\": {\"origin\": ";
  GeneratedNumbers(out, {i * 0.5, 0.25 * (i % 13), 0.0});
  out += ", \"u\": [1, 0, 0], \"v\": [0, 1, 0]}}, \"QORIView\": {\"position\": [" +
         std::to_string(i % 297) + ", " + std::to_string(i % 210) + "]}}}";
}

inline void GeneratedRequest(std::string& out, int i) {
  out += "{\"object\": \"view-" + std::to_string(i) +
         "\", \"interface\": \"QORIDbsContextSpecific\", \"operation\": \"ComputeViewBox\", "
         "\"args\": {\"flags\": 1}}";
}

// Writes the scene of `objects` views and as many requests at `path`;
// false when it could not.
inline bool WriteGeneratedScene(const std::string& path, int objects) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  std::string text = "{\"sheet\": {\"size\": [297, 210]}, \"objects\": [";
  bool ok = true;
  const auto list = [&](void (*element)(std::string&, int)) {
    for (int i = 0; i < objects; ++i) {
      if (i) text += ", ";
      element(text, i);
      if (text.size() > (1 << 20)) {
        ok = ok && std::fwrite(text.data(), 1, text.size(), file) == text.size();
        text.clear();
      }
    }
  };
  list(GeneratedView);
  text += "], \"requests\": [";
  list(GeneratedRequest);
  text += "]}\n";
  ok = ok && std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && ok;
}

}  // namespace kevbench

#endif
