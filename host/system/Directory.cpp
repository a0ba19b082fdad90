#include "Directory.h"

#include "Failure.h"

#include <filesystem>
#include <system_error>

namespace kevhost {

// The standard library's folders serve both systems alike.
void MakeDirectory(const std::string& path) {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::u8path(path);
  if (std::filesystem::is_directory(folder, error)) return;
  if (std::filesystem::exists(folder, error))
    throw Failure(kTrouble, path, "", "cannot make the folder: a file of that name is there");
  std::filesystem::create_directories(folder, error);
  if (error) throw Failure(kTrouble, path, "", "cannot make the folder: " + error.message());
}

}  // namespace kevhost
