// The scenes that the host's benchmarks generate: annotation views, each
// with an extent, a plane and a placement, and one ComputeViewBox request
// for each.
#ifndef GeneratedScene_h
#define GeneratedScene_h

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace kevbench {

inline nlohmann::json GeneratedView(int i) {
  using nlohmann::json;
  const json plane = {
      {"origin", {i * 0.5, 0.25 * (i % 13), 0.0}}, {"u", {1, 0, 0}}, {"v", {0, 1, 0}}};
  return {{"id", "view-" + std::to_string(i)},
          {"type", "QORTPSView"},
          {"data",
           {{"QORITPSView",
             {{"low", {-1.0 - i % 7, -0.5 - i % 5}},
              {"high", {1.0 + i % 11, 0.5 + i % 3}},
              {"plane", plane}}},
            {"QORIView", {{"position", {i % 297, i % 210}}}}}}};
}

// A scene of `objects` views and as many requests.
inline nlohmann::json GeneratedScene(int objects) {
  nlohmann::json scene = {{"sheet", {{"size", {297, 210}}}},
                          {"objects", nlohmann::json::array()},
                          {"requests", nlohmann::json::array()}};
  for (int i = 0; i < objects; ++i) {
    scene["objects"].push_back(GeneratedView(i));
    scene["requests"].push_back({{"object", "view-" + std::to_string(i)},
                                 {"interface", "QORIDbsContextSpecific"},
                                 {"operation", "ComputeViewBox"},
                                 {"args", {{"flags", 1}}}});
  }
  return scene;
}

// Writes the scene of `objects` views at `path`; false when it could not.
inline bool WriteGeneratedScene(const std::string& path, int objects) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << GeneratedScene(objects).dump() << '\n';
  return static_cast<bool>(out.flush());
}

}  // namespace kevbench

#endif
