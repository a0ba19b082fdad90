#include "Arguments.h"

#include "WindowsText.h"

#include <windows.h>

#include <shellapi.h>

namespace kevhost {

// main's argv is in the ANSI code page, which cannot hold every file name;
// the command line read wide and split as main's is holds them all.
std::vector<std::string> ProgramArguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!wide) return {argv, argv + argc};
  std::vector<std::string> arguments;
  for (int i = 0; i < count; ++i) arguments.push_back(Utf8(wide[i]));
  LocalFree(wide);
  return arguments;
}

}  // namespace kevhost
