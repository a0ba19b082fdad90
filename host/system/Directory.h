// A folder the command line names for files of its own (the findings of
// kevhost explore): made, with the folders it lies in, when it is missing.
#ifndef Directory_h
#define Directory_h

#include <string>

namespace kevhost {

// Throws Failure (trouble) of `path` when it is not a folder and cannot be made one.
void MakeDirectory(const std::string& path);
// The same, without making it: throws when something else than a folder is there.
void CheckDirectory(const std::string& path);

}  // namespace kevhost

#endif
