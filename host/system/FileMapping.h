// A regular file's bytes mapped into memory, read-only, instead of copied:
// a large scene is read once, by the reader, from the system's own cache.
#ifndef FileMapping_h
#define FileMapping_h

#include <cstddef>
#include <optional>
#include <string>

namespace kevhost {

struct FileMapping {
  const char* data;
  size_t size;
};

// The whole of the regular, non-empty file at `path` (UTF-8), its pages
// brought in at once; none when it cannot be mapped (nothing else to say:
// the caller reads the file instead, and says why that fails).
std::optional<FileMapping> MapFile(const std::string& path);
void Unmap(const FileMapping& mapping);

}  // namespace kevhost

#endif
