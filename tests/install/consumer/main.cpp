// A platform team's first request to the installed module: load it, make a
// component of the annotation-view late type from the contracts alone, ask
// it for its contextual-menu answers through the object modeler, release.
#include "QORBaseUnknown.h"
#include "QORIDftContextualMenuInfos.h"
#include "QORMetaClass.h"

#include <cstdio>

// Loads the module (a UTF-8 path) as the platform does, or says why not:
// LoadModule.cpp, apart, as the system's headers and the platform's types
// do not mix.
bool LoadModule(const char* path);

namespace {

class AnnotationView : public QORBaseUnknown {
 public:
  QORMetaClass* GetMetaObject() const override {
    static QORMetaClass* meta = new QORMetaClass(
        nullptr, "QORTPSView", QORBaseUnknown::MetaObject(), nullptr, QOR_TYPE_IMPLEMENTATION);
    return meta;
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s MODULE\n", argv[0]);
    return 2;
  }
  if (!LoadModule(argv[1])) return 1;
  auto* view = new AnnotationView;
  void* answer = nullptr;
  const HRESULT found = view->QueryInterface(IID_QORIDftContextualMenuInfos, &answer);
  if (found != S_OK || !answer) {
    std::fprintf(stderr, "no QORIDftContextualMenuInfos: 0x%08X\n", static_cast<unsigned>(found));
    view->Release();
    return 1;
  }
  auto* menu = static_cast<QORIDftContextualMenuInfos*>(answer);
  // A view without a name gives no answer of its own.
  const HRESULT allowed = menu->AllowAddViewText();
  menu->Release();
  view->Release();
  std::printf("AllowAddViewText: 0x%08X\n", static_cast<unsigned>(allowed));
  return allowed == E_NOTIMPL ? 0 : 1;
}
