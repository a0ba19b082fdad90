// Writing a file the command line names (a picture, a page), whole or not
// at all. The rule:
// - a target that is absent or a regular file is written to a new file of a
//   unique name in the target's folder, flushed to disk and renamed over it,
//   so that it appears whole or not at all, and nothing of another name is
//   touched; on POSIX a regular file keeps its permissions, on Windows the
//   new file has those its folder gives new files. A signal that would end
//   the process meanwhile (^C, SIGTERM, the file size limit...) waits until
//   the new file is renamed or deleted: once it comes, the writing is given
//   up, and the target stays as it was;
// - a regular file that is read-only (no write permission for anyone, or
//   the read-only attribute) is refused on both systems, root or not, as a
//   copy or an editor refuses to write over it: its owner meant it kept; so
//   is one this user may not write (the system says why);
// - a symbolic link (on Windows a junction too) is followed, and the rule
//   applies to what it leads to (the link stays a link); on POSIX what it
//   leads to is made when it is missing, and a device behind it
//   (/dev/stdout) is written through it;
// - a character device or a named pipe (/dev/null, a terminal, a FIFO; NUL,
//   CON, a pipe) is written in place, as it is never replaced;
// - anything else (a directory, a block device, a socket; on Windows a link
//   to nothing) is refused.
#ifndef OutputFile_h
#define OutputFile_h

#include <string>

namespace kevhost {

// Throws Failure (trouble) of the file `path`, "cannot write: why", when
// the text could not be written.
void WriteOutputFile(const std::string& path, const std::string& text);

// Whether two paths lead to one file (through links too); false when either is missing.
bool SameFile(const std::string& a, const std::string& b);
// Whether the path leads to the file or pipe that is standard output
// (/dev/stdout, or the file it was sent to), which is written there and
// never replaced.
bool IsStandardOutput(const std::string& path);

}  // namespace kevhost

#endif
