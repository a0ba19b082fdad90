// The stand-in's annotation model: components of the annotation late types
// (QORTPSView, QORTPSExtractionView, QORTPSSet, QORTPSText, and any other late
// type a test needs), the data that the platform's interfaces answer from,
// and the interfaces each component is denied.
//
// A platform interface of the model is an extension class of the stand-in,
// filed in the dictionary for the late types that have it; it reads the
// component's data slot of its own kind (a struct deriving from
// QORModelData with a kSlot name). Adding one is local: the interface
// header, its data struct, its extension class, one registration.
#ifndef QORModel_h
#define QORModel_h

#include "QORBaseUnknown.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QORStandInStateWriter;

struct QOR_PLATFORM_API QORModelData {
  virtual ~QORModelData();
  // Hands the checks' digest of the world what the platform's operations
  // change in this data; data that only its maker sets describes nothing.
  virtual void Describe(QORStandInStateWriter& state) const;
};

class QOR_PLATFORM_API QORModelObject : public QORBaseUnknown {
 public:
  // A new component of the late type; the caller holds its one reference.
  static QORModelObject* Create(const char* lateType, const char* id = "");

  HRESULT QueryInterface(const IID& iid, void** out) override;
  using QORBaseUnknown::QueryInterface;
  QORMetaClass* GetMetaObject() const override;

  const std::string& Id() const { return _id; }
  const char* LateType() const;

  // A denied interface is answered by nothing, the object's own extensions included.
  void Withhold(const IID& iid);
  void Grant(const IID& iid);
  bool IsWithheld(const IID& iid) const;

  // Hands the checks' digest of the world the object's id, late type and
  // denied interfaces, and which kinds of data it holds with what the
  // platform's operations changed in them.
  void Describe(QORStandInStateWriter& state) const;

  // The data slot of kind T, made on first use.
  template <class T>
  T& Data() {
    NoteChange();
    if (QORModelData* slot = FindSlot(SlotKey<T>())) return static_cast<T&>(*slot);
    auto made = std::make_unique<T>();
    T& ref = *made;
    AddSlot(SlotKey<T>(), std::move(made));
    return ref;
  }
  // Hands the object data of kind T made beforehand, of a kind it holds none
  // of yet: the object owns it from now on, where it lies.
  template <class T>
  void Adopt(std::unique_ptr<T> data) {
    NoteChange();
    AddSlot(SlotKey<T>(), std::move(data));
  }
  // Lets go of all the object's data and the references it holds: a world
  // taken down so breaks the cycles its objects' data may make.
  void DropData();

  // The data slot of kind T, or null when the object has none.
  template <class T>
  T* FindData() const {
    NoteChange();
    return static_cast<T*>(FindSlot(SlotKey<T>()));
  }

 protected:
  ~QORModelObject() override;

 private:
  // Whoever reaches the data may change it: the checks' digest of the world
  // describes the component again (and Describe lets the next change be
  // noted again). Once per description, so that a request reading the data
  // over and over pays for a flag.
  void NoteChange() const {
    if (!_changeNoted) NoteFirstChange();
  }
  void NoteFirstChange() const;

  struct LateTypeEntry;
  static const LateTypeEntry* LateTypeNamed(const char* lateType);
  QORModelObject(const LateTypeEntry* type, const char* id);
  // Slots are read at nearly every platform call, so they are found by a key
  // rather than by their name's text: the name interned once for the whole
  // process, the same in every library, and kept by each kind where it is used.
  static const void* InternSlotName(const char* name);
  static const std::string& SlotName(const void* key);
  template <class T>
  static const void* SlotKey() {
    static const void* const key = InternSlotName(T::kSlot);
    return key;
  }
  QORModelData* FindSlot(const void* key) const {
    for (const Slot& slot : _data)
      if (slot.key == key) return slot.data.get();
    return nullptr;
  }
  void AddSlot(const void* key, std::unique_ptr<QORModelData> data);

  // What a request reads comes first, beside the base's reference count.
  // The late type: shared by the late type's components, and all that a
  // query of the component reads besides the denied interfaces.
  const LateTypeEntry* _type;
  std::vector<IID> _withheld;
  // An object has a few slots: a short array scanned in order.
  struct Slot {
    const void* key;
    std::unique_ptr<QORModelData> data;
  };
  std::vector<Slot> _data;
  std::string _id;
  mutable bool _changeNoted = false;
};

// The model object behind any interface of a component, or null.
QOR_PLATFORM_API QORModelObject* QORModelOf(QORBaseUnknown* object);

#endif
