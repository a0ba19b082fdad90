// What the tests ask of the operating system, each in one place: the
// process environment and loading a library. posix/ and windows/ hold the
// two sides; the build compiles the one of its system.
#ifndef KEVTestSystem_h
#define KEVTestSystem_h

#include <string>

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

}  // namespace kevtest

#endif
