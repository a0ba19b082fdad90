#include "Module.h"

#include "Library.h"
#include "ModuleLocation.h"

#include <optional>

namespace kevhost {
namespace {

std::optional<Library> module, markup;

// A function the module exports, through which the markup code's own link
// to the module is told apart from another copy of it.
constexpr const char* kModuleWitness = "CreateBOAQORI3DMTooltipItemQOR3DMTooltipItemDmtDoc";

const Library& Markup(const Failure& failure) {
  if (markup) return *markup;
  if (!module) throw failure.Because("the module is not loaded");
  // The markup code links the module by its library name: loaded already,
  // it is the same module, unless the one loaded goes by another name.
  const std::string path = MarkupPath();
  Library loaded = Library::Load(path, failure.Because("cannot load the markup code " + path));
  if (loaded.FindLinked(kModuleWitness) != module->Find(kModuleWitness)) {
    loaded.Close();
    throw failure.Because("the markup code " + path + " links another module than the one loaded");
  }
  return markup.emplace(loaded);
}

}  // namespace

void LoadModule(const std::string& path) {
  if (!module) module = Library::Load(path, Failure(kTrouble, "cannot load the module " + path));
}

void* MarkupFunction(const char* name, const Failure& failure) {
  void* function = Markup(failure).Find(name);
  if (!function) throw failure.Because("the markup code exports no " + std::string(name));
  return function;
}

}  // namespace kevhost
