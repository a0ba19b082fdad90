// The platform's implementation of QORIDftContextualMenuInfos with default
// answers; extensions derive from it and replace the answers they own.
#ifndef QORDftContextualMenuInfosAdapt_h
#define QORDftContextualMenuInfosAdapt_h

#include "QORIDftContextualMenuInfos.h"

class QOR_PLATFORM_API QORDftContextualMenuInfosAdapt : public QORIDftContextualMenuInfos {
 public:
  QORDftContextualMenuInfosAdapt();
  ~QORDftContextualMenuInfosAdapt() override;

#define QOR_MENU_COMMAND(name, parameters) HRESULT name parameters override;
#include "QORDftContextualMenuCommands.def"

 protected:
  // The platform's general rule for aligning a view text.
  HRESULT AllowViewTextAlignmentGeneric();
};

#endif
