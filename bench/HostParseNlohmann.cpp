// kevbench_parse_nlohmann SCENE: reads a scene file and parses it into a
// document of the JSON library the host read scenes with before, and
// nothing more; the benchmark shows it beside the fastest parse.
#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: kevbench_parse_nlohmann SCENE\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "kevbench_parse_nlohmann: cannot read " << argv[1] << '\n';
    return 1;
  }
  std::string text;
  char block[1 << 16];
  while (in.read(block, sizeof block) || in.gcount() > 0)
    text.append(block, static_cast<size_t>(in.gcount()));
  const nlohmann::json scene = nlohmann::json::parse(text, nullptr, false);
  // The answer depends on the whole parse, so none of it can be left out.
  return scene.is_discarded() ? 1 : 0;
}
