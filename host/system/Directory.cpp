/*
 * Checks that nothing but a folder stands at a path, then creates what is missing of it, throwing
 * a Failure of that path when either step fails.
 */
#include "Directory.h"

#include "Failure.h"

#include <filesystem>
#include <system_error>

namespace kevhost {

// The standard library's folders serve both systems alike.
void CheckDirectory(const std::string& path) {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::u8path(path);
  // A missing path passes: is_directory is false for it, but so is exists.
  if (!std::filesystem::is_directory(folder, error) && std::filesystem::exists(folder, error))
    throw Failure(kTrouble, path, "", "cannot make the folder: a file of that name is there");
}

void MakeDirectory(const std::string& path) {
  CheckDirectory(path);
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::u8path(path);
  if (std::filesystem::is_directory(folder, error)) return;
  std::filesystem::create_directories(folder, error);
  if (error) throw Failure(kTrouble, path, "", "cannot make the folder: " + error.message());
}

}  // namespace kevhost
