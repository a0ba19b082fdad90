#ifndef QORIDftContextualMenuInfos_h
#define QORIDftContextualMenuInfos_h

#include "QORVar.h"

class QORDftViewLinkPositioningInfos;
extern "C" QOR_PLATFORM_API const IID IID_QORIDftContextualMenuInfos;

class QOR_PLATFORM_API QORIDftContextualMenuInfos : public QORBaseUnknown {
 public:
  static const IID& InterfaceId() { return IID_QORIDftContextualMenuInfos; }
  static QORMetaClass* MetaObject();
  ~QORIDftContextualMenuInfos() override;

  // The commands of QORDftContextualMenuCommands.def, in its order.
#define QOR_MENU_COMMAND(name, parameters) virtual HRESULT name parameters = 0;
#include "QORDftContextualMenuCommands.def"
};
using QORIDftContextualMenuInfos_var = QORTypedVar<QORIDftContextualMenuInfos>;

#endif
