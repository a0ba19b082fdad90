// The scenes that the host's benchmarks generate: annotation views, each
// with an extent, a plane and a placement, and one ComputeViewBox request
// for each; framed, each view has a frame around its box too, side by side
// with the others on a sheet that holds them all, so that most labels find
// room. The text is written a block at a time, so that a scene of a million
// views needs no more memory than one of ten.
#ifndef GeneratedScene_h
#define GeneratedScene_h

#include <algorithm>
#include <charconv>
#include <cmath>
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

// Framed views lie in cells of this size, `columns` to a row.
constexpr double kFramedCell[2] = {60, 24};

inline void GeneratedView(std::string& out, int i, int columns) {
  // The cell's corner: where a framed view's box and frame are.
  const double x = columns ? kFramedCell[0] * (i % columns) + 20 : 0;
  const double y = columns ? kFramedCell[1] * (i / columns) + 12 : 0;
  const double low[2] = {x - 1.0 - i % 7, y - 0.5 - i % 5},
               high[2] = {x + 1.0 + i % 11, y + 0.5 + i % 3};
  out += "{\"id\": \"view-" + std::to_string(i) + "\", \"type\": \"QORTPSView\", ";
  if (columns) {
    out += "\"frame\": ";
    GeneratedNumbers(out, {low[0] - 2, high[0] + 2, low[1] - 2, high[1] + 2});
    out += ", ";
  }
  out += "\"data\": {\"QORITPSView\": {\"low\": ";
  GeneratedNumbers(out, {low[0], low[1]});
  out += ", \"high\": ";
  GeneratedNumbers(out, {high[0], high[1]});
  out += ", \"plane\": {\"origin\": ";
  GeneratedNumbers(out, {i * 0.5, 0.25 * (i % 13), 0.0});
  out += ", \"u\": [1, 0, 0], \"v\": [0, 1, 0]}}, \"QORIView\": {\"position\": [" +
         std::to_string(i % 297) + ", " + std::to_string(i % 210) + "]}}}";
}

inline void GeneratedRequest(std::string& out, int i, int) {
  out += "{\"object\": \"view-" + std::to_string(i) +
         "\", \"interface\": \"QORIDbsContextSpecific\", \"operation\": \"ComputeViewBox\", "
         "\"args\": {\"flags\": 1}}";
}

// Writes the scene of `objects` views, framed or not, and as many requests
// at `path`; false when it could not.
inline bool WriteGeneratedScene(const std::string& path, int objects, bool framed = false) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  // Framed views in a square of cells; the others on a sheet of the default size.
  const int columns = framed ? std::max(1, static_cast<int>(std::ceil(std::sqrt(objects)))) : 0;
  std::string text = "{\"sheet\": {\"size\": ";
  if (framed)
    GeneratedNumbers(text, {kFramedCell[0] * columns,
                            kFramedCell[1] * std::max(1, (objects + columns - 1) / columns)});
  else
    text += "[297, 210]";
  text += "}, \"objects\": [";
  bool ok = true;
  const auto list = [&](void (*element)(std::string&, int, int)) {
    for (int i = 0; i < objects; ++i) {
      if (i) text += ", ";
      element(text, i, columns);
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
