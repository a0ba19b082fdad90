#include "InputFile.h"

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

std::string ReadStandardInput(const Failure& failure) { return ReadAll(std::cin, failure); }

}  // namespace kevhost
