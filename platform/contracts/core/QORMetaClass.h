// Meta objects: one per class and per interface, never freed.
#ifndef QORMetaClass_h
#define QORMetaClass_h

#include "QORPlatformTypes.h"

#include <string>

class QORBaseUnknown;

class QOR_PLATFORM_API QORMetaClass {
 public:
  static void* operator new(size_t size);
  static void operator delete(void* p);

  QORMetaClass(const IID* id, const char* name, QORMetaClass* base, QORMetaClass* second,
               int typeOfClass);
  QORMetaClass(const QORMetaClass&) = delete;
  QORMetaClass& operator=(const QORMetaClass&) = delete;

  const IID& GetClassId() const { return *_id; }
  const char* GetName() const { return _name.c_str(); }
  int GetTypeOfClass() const { return _typeOfClass; }
  QORMetaClass* GetBase() const { return _base; }
  QORMetaClass* GetSecond() const { return _second; }
  // Nonzero when this class, or one it derives from, carries the name.
  int IsAKindOf(const char* name) const;
  // True when the class or one of its bases is the interface with this identifier.
  bool Implements(const IID& iid) const;

  void SetFWname(const char* framework) { _framework = framework ? framework : ""; }
  const char* GetFWname() const { return _framework.c_str(); }

  // Data extensions: the late type they extend. Other classes: empty.
  const char* GetLateType() const { return _lateType.c_str(); }
  size_t GetInstanceSize() const { return _instanceSize; }

  // The key under which the dictionary files extensions for objects of this
  // class: the extended late type for a data extension, else the class name.
  const void* DictionaryKey() const { return _dictionaryKey; }

  // Platform use: records what fct_RetrieveMetaObject was told about the class.
  void SetLateType(const char* lateType, size_t instanceSize);

 private:
  const IID* _id;
  IID _ownId{};  // identifier derived from the name, for classes registered by name
  std::string _name;
  QORMetaClass* _base;
  QORMetaClass* _second;
  int _typeOfClass;
  std::string _framework;
  std::string _lateType;
  size_t _instanceSize = 0;
  const void* _dictionaryKey = nullptr;
};

// Answers the meta object of a class registered by name, creating it on first
// use; later calls with the same class name answer the same object.
QOR_PLATFORM_API QORMetaClass* fct_RetrieveMetaObject(const char* className, int typeOfClass,
                                                      QORMetaClass* interfaceMeta,
                                                      const char* lateType, const char* framework,
                                                      size_t instanceSize);

// Answers the object itself when it is of the class (or derives from it), else null.
QOR_PLATFORM_API QORBaseUnknown* QORSysDynamicCast(QORMetaClass* meta, QORBaseUnknown* object);

#endif
