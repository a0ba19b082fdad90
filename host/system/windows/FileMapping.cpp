#include "FileMapping.h"

namespace kevhost {

// Windows reads its scenes: a mapping there would save a copy, not the parse.
std::optional<FileMapping> MapFile(const std::string&) { return std::nullopt; }
void Unmap(const FileMapping&) {}

}  // namespace kevhost
