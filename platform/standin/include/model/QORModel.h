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

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QORStandInStateWriter;
namespace QORStandIn {
class KeyEntry;
}

struct QOR_PLATFORM_API QORModelData {
  virtual ~QORModelData();
  // Hands the checks' digest of the world what the platform's operations
  // change in this data; data that only its maker sets describes nothing.
  virtual void Describe(QORStandInStateWriter& state) const;
};

class QOR_PLATFORM_API QORModelObject final : public QORBaseUnknown {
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
    if (T* data = DataAtHand<T>()) return *data;
    return FindOrMakeData<T>();
  }
  // What a platform interface reads most, in a few instructions: the data of
  // kind T when it is the object's first and the change of the object is
  // noted already; else null, and Data or FindData answer.
  template <class T>
  T* DataAtHand() const {
    if (!_changeNoted || _slots[0].key != SlotKey<T>()) return nullptr;
    return static_cast<T*>(_slots[0].data.get());
  }
  // Whether the object holds data of one kind at most.
  bool HoldsOneKind() const { return !_slots[1].key && !_rare; }
  // Hands the object data of kind T made beforehand, of a kind it holds none
  // of yet: the object owns it from now on, where it lies.
  template <class T>
  void Adopt(std::unique_ptr<T> data) {
    NoteChange();
    AddSlotOf<T>(std::move(data));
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

  static QORStandIn::KeyEntry* LateTypeNamed(const char* lateType);
  // What the late type's table answers for the component's own interfaces.
  static IUnknown* AnswerItself(QORModelObject& model);
  [[gnu::noinline, gnu::cold]] HRESULT QueryRarely(const IID& iid, void** out);
  HRESULT QueryTable(const IID& iid, void** out);
  QORModelObject(QORStandIn::KeyEntry* type, const char* id);
  // Slots are read at nearly every platform call, so they are found by a key
  // rather than by their name's text: a hash of the name, known as the code
  // is compiled and so the same in every library, with nothing to look up
  // first. Two names of one hash stop the program as the second is named.
  static constexpr uint64_t HashSlotName(const char* name) {
    uint64_t hash = 1469598103934665603ull;  // FNV-1a
    for (; *name; ++name) hash = (hash ^ static_cast<unsigned char>(*name)) * 1099511628211ull;
    return hash | 1;  // never 0, the key of a free slot
  }
  template <class T>
  static uint64_t SlotKey() {
    constexpr uint64_t key = HashSlotName(T::kSlot);
    return key;
  }
  // Data() found elsewhere than at hand, and made on first use, apart from
  // the reads that every later call makes, which need nothing of it.
  template <class T>
  [[gnu::noinline]] T& FindOrMakeData() {
    NoteChange();
    if (QORModelData* slot = FindSlot(SlotKey<T>())) return static_cast<T&>(*slot);
    return MakeData<T>();
  }
  template <class T>
  [[gnu::noinline, gnu::cold]] T& MakeData() {
    auto made = std::make_unique<T>();
    T& ref = *made;
    AddSlotOf<T>(std::move(made));
    return ref;
  }
  static bool NameSlot(uint64_t key, const char* name);
  static const std::string& SlotName(uint64_t key);
  QORModelData* FindSlot(uint64_t key) const {
    for (const Slot& slot : _slots)
      if (slot.key == key) return slot.data.get();
    return _rare ? FindMoreSlot(key) : nullptr;
  }
  QORModelData* FindMoreSlot(uint64_t key) const;
  void AddSlot(uint64_t key, std::unique_ptr<QORModelData> data);
  // A new slot of kind T, the kind's name filed once for each library that
  // makes the kind, made or adopted (the digest names a slot by it).
  template <class T>
  void AddSlotOf(std::unique_ptr<T> data) {
    [[maybe_unused]] static const bool named = NameSlot(SlotKey<T>(), T::kSlot);
    AddSlot(SlotKey<T>(), std::move(data));
  }
  void FreeData();

  struct Slot {
    uint64_t key = 0;  // 0: free
    std::unique_ptr<QORModelData> data;
  };
  // What few components have: denied interfaces, and data of more kinds than
  // the component's own slots hold.
  struct Rare {
    std::vector<IID> withheld;
    std::vector<Slot> more;
  };
  Rare& MakeRare();

  // What a request reads comes first, beside the base's reference count: the
  // late type's table, which holds the component's own interfaces beside its
  // extensions and names its meta object; whether it has anything rare.
  QORStandIn::KeyEntry* _type;
  std::unique_ptr<Rare> _rare;
  mutable bool _changeNoted = false;
  // An object has a kind or two of data: their slots are in the object
  // itself, so that its data is one step away, and any further ones among
  // the rare. Slots are filled in the order the data was made.
  Slot _slots[2];
  std::string _id;
};

// The model object behind any interface of a component, or null.
QOR_PLATFORM_API QORModelObject* QORModelOf(QORBaseUnknown* object);

#endif
