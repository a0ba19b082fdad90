#include "InputFile.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>

namespace kevhost {
namespace {

std::string ReadAll(std::istream& in, const Failure& failure) {
  std::string text;
  char block[1 << 16];
  while (in.read(block, sizeof block) || in.gcount() > 0)
    text.append(block, static_cast<size_t>(in.gcount()));
  if (in.bad()) throw failure.Because(std::strerror(errno));
  return text;
}

}  // namespace

std::string ReadInputFile(const std::string& path, const Failure& failure) {
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) throw failure.Because(std::strerror(errno));
  return ReadAll(in, failure);
}

std::string ReadStandardInput(const Failure& failure) {
  if (StandardInputClosed()) throw failure.Because("standard input is closed");
  return ReadAll(std::cin, failure);
}

bool StandardInputClosed() {
  static const bool closed = [] {
    if (fcntl(STDIN_FILENO, F_GETFD) != -1 || errno != EBADF) return false;
    const int placeholder = open("/dev/null", O_RDONLY);
    if (placeholder >= 0 && placeholder != STDIN_FILENO) close(placeholder);
    return true;
  }();
  return closed;
}

}  // namespace kevhost
