// What the tests ask of the operating system, each in one place: the
// process environment, loading a library and forking a process. posix/ and windows/ hold the
// two sides; the build compiles the one of its system.
#ifndef KEVTestSystem_h
#define KEVTestSystem_h

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kevtest {

// Sets a variable of this process's environment, or removes it given null.
void SetEnvironment(const char* name, const char* value);

// Whether a variable can be set to the empty text. The C runtime of Windows
// removes a variable set so, as its command shells do: a test of an empty
// value has nothing to test there.
bool EmptyEnvironmentValuesKept();

// Loads the library at a path (UTF-8) and keeps it loaded for the rest of
// the process; null on failure, with the system's reason in `error`.
void* LoadLibraryForever(const std::string& path, std::string& error);

// The address of an exported name of a loaded library, null when absent.
void* LibrarySymbol(void* library, const char* name);

// Whether this system forks a process from another as it is (Windows does not).
bool ForksProcesses();
// Runs `work` in a child process forked from this one as it is, and answers
// what the work handed back; none when the child did not end well or this
// system forks no process.
std::optional<std::string> InForkedChild(const std::function<std::string()>& work);

// Writes the bytes on standard output's descriptor itself, past the C stream
// and its buffer, as a module calling the system would.
void WriteStandardOutputDescriptor(std::string_view bytes);

}  // namespace kevtest

#endif
