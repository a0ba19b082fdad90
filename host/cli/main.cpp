// kevhost: loads the module as the platform does, puts a scene's annotation
// objects and tooltip items in front of it, asks what the drafting
// application and the markup code ask, and shows the answers.
#include "CommandLine.h"
#include "Memory.h"

int main(int argc, char** argv) {
  kevhost::ShareOneHeap();
  return kevhost::cli::Main(argc, argv);
}
