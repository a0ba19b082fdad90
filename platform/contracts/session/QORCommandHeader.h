// Command headers: the named entries that start the platform's commands.
#ifndef QORCommandHeader_h
#define QORCommandHeader_h

#include "QORUnicodeString.h"
#include "QORVar.h"

// Whether a header's command can be started.
enum QORFrmState { QORFrmUnavailable = 0, QORFrmAvailable = 1 };

class QOR_PLATFORM_API QORCommandHeader : public QORBaseUnknown {
 public:
  QORCommandHeader(const QORString& id, const QORString& module, const QORString& command,
                   void* argument, const QORString& resources, const QORString& framework,
                   QORFrmState state);
  ~QORCommandHeader() override;

  static QORMetaClass* MetaObject();
  QORMetaClass* GetMetaObject() const override;

  // The header known under `id`, or null. Borrowed: the platform keeps it
  // until the session ends.
  static QORBaseUnknown* GetHeaderFromList(const QORString& id, int scope);

  // Starts the header's command on the current selection.
  virtual HRESULT StartCommand();

  const QORString& GetID() const { return _id; }

 private:
  QORString _id;
};

// Makes a header of `command` in `module`, known under `id` from then on
// (replacing any other), and answers a new reference to it, released by the
// caller; null when none could be made.
QOR_PLATFORM_API QORBaseUnknown* CreateCmdHdrArgs(const QORString& id, const QORString& module,
                                                  const QORString& command, void* argument,
                                                  const QORString& resources,
                                                  const QORString& framework, QORFrmState state);

#endif
