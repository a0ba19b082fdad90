// The component base class of the object modeler.
//
// Every component, extension and tie derives from QORBaseUnknown. The order of
// the virtual operations below is part of the platform's binary contract: other
// modules call them by table slot, so it must never change.
#ifndef QORBaseUnknown_h
#define QORBaseUnknown_h

#include "IUnknown.h"

class QORMetaClass;

extern "C" QOR_PLATFORM_API const CLSID CLSID_QORBaseUnknown;
extern "C" QOR_PLATFORM_API const CLSID CLSID_QORMetaClass;

class QOR_PLATFORM_API QORBaseUnknown : public IUnknown {
 public:
  QORBaseUnknown();

  // Objects are allocated from the platform's heap. Allocation answers null
  // on failure instead of throwing.
  static void* operator new(size_t size) noexcept;
  static void operator delete(void* p, size_t size);

  HRESULT QueryInterface(const IID& iid, void** out) override;
  ULONG AddRef() override;
  ULONG Release() override;
  virtual HRESULT GetTypeInfoCount(unsigned int* count);
  virtual HRESULT GetTypeInfo(unsigned int index, unsigned long locale, void** info);
  virtual HRESULT GetIDsOfNames(const IID& iid, char** names, unsigned int count,
                                unsigned long locale, long* ids);
  virtual HRESULT Invoke(long id, const IID& iid, unsigned long locale, unsigned short flags,
                         void* params, void* result, void* exception, unsigned int* argError);
  // Queries by interface name; answers a new reference or null.
  virtual QORBaseUnknown* QueryInterface(const char* interfaceName);
  virtual ~QORBaseUnknown();
  virtual QORMetaClass* GetMetaObject() const;
  virtual const char* IsA() const;
  virtual int IsAKindOf(const char* className) const;
  // The object that an extension or tie extends; the object itself otherwise.
  // The answer is borrowed: no reference is added.
  virtual QORBaseUnknown* GetImpl(int level = 0) const;
  virtual void SetImpl(QORBaseUnknown* impl, int level = 0);
  virtual int IsNull() const;
  virtual int IsEqual(const QORBaseUnknown* other) const;
  virtual HRESULT ChangeComponentState(int from, int to, int propagate);

  static QORMetaClass* MetaObject();
  static const char* ClassName();

 protected:
  // Answers an interface that the object implements itself, or through its
  // component; extension classes of the platform override nothing here.
  HRESULT QueryOwnInterface(const IID& iid, void** out);

  QORBaseUnknown* _impl = nullptr;    // extended object (strong reference), or a tie's item
  int32_t _refCount = 1;              // a new object belongs to whoever made it
  QORBaseUnknown* _second = nullptr;  // second object of a tie
};

#endif
