// Files the commands read besides scenes: expected output.
#include "Command.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace kevhost::cli {

bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in.bad() && in.is_open()) return true;
  Say("cannot read " + path + ": " + std::strerror(errno));
  return false;
}

}  // namespace kevhost::cli
