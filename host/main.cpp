// kevhost: loads the module as the platform does and drives it.
#include "ModuleLoader.h"
#include "Registrations.h"

#include <cstring>
#include <iostream>
#include <string>

namespace {

int Usage() {
  std::cerr << "usage: kevhost registrations\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  std::string error;
  if (command == "registrations" && argc == 2) {
    if (!kevhost::LoadModule(kevhost::ModulePath(), error)) {
      std::cerr << "kevhost: " << error << '\n';
      return 1;
    }
    kevhost::PrintRegistrations(std::cout);
    return 0;
  }
  return Usage();
}
