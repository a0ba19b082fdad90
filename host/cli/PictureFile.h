// Writing the picture to the file the command line names. The rule:
// - a target that is absent or a regular file is written to a new file of a
//   unique name in the target's folder, flushed to disk and renamed over it,
//   so that it appears whole or not at all, and nothing of another name is
//   touched (a regular file keeps its permissions);
// - a symbolic link is followed, and the rule applies to what it leads to
//   (the link stays a link);
// - a character device or a named pipe (/dev/null, a terminal, a FIFO) is
//   written in place, as it is never replaced;
// - anything else (a directory, a block device, a socket, a link to
//   nothing) is refused.
#ifndef PictureFile_h
#define PictureFile_h

#include <string>

namespace kevhost::cli {

// Answers an empty string once the text is written, else why it was not.
std::string WritePicture(const std::string& path, const std::string& text);

}  // namespace kevhost::cli

#endif
