// Files the commands read besides scenes: expected output.
#include "Command.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <istream>

namespace kevhost::cli {

// Replaces whatever text held and reads to the end of the stream, answering false only when the
// stream itself broke.
bool ReadAll(std::istream& in, std::string& text) {
  text.clear();
  char block[1 << 16];
  // A short last block makes read() fail though gcount() still counts its bytes: 70000 bytes
  // arrive as 65536, then 4464, and a third pass finds 0 and stops.
  while (in.read(block, sizeof block) || in.gcount() > 0)
    text.append(block, static_cast<size_t>(in.gcount()));
  return !in.bad();
}

bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (in.is_open() && ReadAll(in, text)) return true;
  SayAbout(Printable(path), std::string("cannot read: ") + std::strerror(errno));
  return false;
}

}  // namespace kevhost::cli
