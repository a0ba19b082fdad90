#include "StdoutCapture.h"

namespace kevhost {

StdoutCapture::~StdoutCapture() { Restore(); }

std::vector<std::string> StdoutCapture::Lines() {
  Restore();
  std::vector<std::string> lines;
  if (!_file) return lines;
  std::rewind(_file);
  std::string line;
  for (int c; (c = std::fgetc(_file)) != EOF;) {
    if (c != '\n') {
      line += static_cast<char>(c);
    } else {
      lines.push_back(line);
      line.clear();
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace kevhost
