// Writing the picture to the file the command line names. The rule:
// - a target that is absent or a regular file is written to a new file of a
//   unique name in the target's folder, flushed to disk and renamed over it,
//   so that it appears whole or not at all, and nothing of another name is
//   touched (a regular file keeps its permissions);
// - a symbolic link is followed, and the rule applies to what it leads to,
//   made when it is missing (the link stays a link); a device behind it
//   (/dev/stdout) is written through it;
// - a character device or a named pipe (/dev/null, a terminal, a FIFO) is
//   written in place, as it is never replaced;
// - anything else (a directory, a block device, a socket) is refused.
#ifndef PictureFile_h
#define PictureFile_h

#include <string>

namespace kevhost::cli {

// Answers an empty string once the text is written, else why it was not
// ("No such file or directory").
std::string WritePicture(const std::string& path, const std::string& text);

struct Context;

// Writes the text a command made to the file `output` names, or to standard
// output ("-", or a path that leads there); answers `status`, or kTrouble
// (said) when it could not be written.
int WriteOutput(Context& context, const std::string& output, const std::string& text, int status);
// Whether the output would replace the scene (said, as a bad command line).
bool OutputIsScene(const std::string& output, const std::string& scene);

// Whether two paths lead to one file (through links too); false when either is missing.
bool SameFile(const std::string& a, const std::string& b);
// Whether the path leads to the file or pipe that is standard output
// (/dev/stdout, or the file it was sent to): written there, not replaced.
bool IsStandardOutput(const std::string& path);

}  // namespace kevhost::cli

#endif
