// Shows a document's file in the editor that fits it.
#ifndef QORImmDocViewerServices_h
#define QORImmDocViewerServices_h

#include "QORUnicodeString.h"

class QOR_PLATFORM_API QORImmDocViewerServices {
 public:
  // Opens the file at `path`.
  static void OpenFileInEditor(const QORUnicodeString& path);
};

#endif
