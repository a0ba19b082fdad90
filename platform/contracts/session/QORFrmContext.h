// The session's frame context: the workshop (the application the user works
// in) and workbench (the tool set shown in it) that are current.
#ifndef QORFrmContext_h
#define QORFrmContext_h

#include "QORUnicodeString.h"

class QOR_PLATFORM_API QORFrmContext {
 public:
  // The current context, or null outside any. Not a new reference.
  static QORFrmContext* GetContext();
  QORString GetWorkshopName();
  QORString GetWorkbenchName();

 private:
  friend struct QORFrmContextWorld;
  QORString _workshop, _workbench;
};

#endif
